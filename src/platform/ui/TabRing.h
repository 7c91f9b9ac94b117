#pragma once

#include <QList>

class QWidget;

// The ring the keyboard goes round in a view's controls with Tab and
// Shift+Tab: top to bottom, then left to right, back to the first after the
// last.
namespace platform::TabRing {

// Puts controls in the ring's order by where they lie in view.
void sortByPlace(QList<QWidget*>& controls, const QWidget* view);
// Where Tab (next) or Shift+Tab goes from current: the first or the last
// control when current is not in the ring; none when the ring is empty.
QWidget* step(const QList<QWidget*>& ring, const QWidget* current, bool next);

} // namespace platform::TabRing
