/*
 * Orders controls by their place in a view and steps through them as a ring.
 */
#include "platform/ui/TabRing.h"

#include <QWidget>

#include <algorithm>

namespace platform::TabRing {

void sortByPlace(QList<QWidget*>& controls, const QWidget* view)
{
    std::stable_sort(controls.begin(), controls.end(), [view](const QWidget* a, const QWidget* b) {
        // The view must be an ancestor of each control for mapTo() to work. Controls at the same
        // place keep their order.
        const QPoint pa = a->mapTo(view, QPoint(0, 0));
        const QPoint pb = b->mapTo(view, QPoint(0, 0));
        return std::pair(pa.y(), pa.x()) < std::pair(pb.y(), pb.x());
    });
}

QWidget* step(const QList<QWidget*>& ring, const QWidget* current, bool next)
{
    if (ring.isEmpty())
        return nullptr;
    const qsizetype count = ring.size();
    const qsizetype at = ring.indexOf(current);
    if (at < 0)
        return next ? ring.first() : ring.last();
    // Going back adds count - 1 so the sum never goes negative: from 0 of 3, (0 + 2) % 3 is 2, the
    // last.
    return ring.at((at + (next ? 1 : count - 1)) % count);
}

} // namespace platform::TabRing
