#include "lock/WizardView.h"

#include "lock/FocusMark.h"

#include <QAbstractButton>
#include <QLineEdit>

#include <algorithm>

namespace {

// Shown, enabled, and at its centre neither clipped by the views it lies in
// (the strip clips the pages beside the shown one) nor covered.
bool isInSight(QWidget* control, const QWidget* view)
{
    if (!control->isVisibleTo(view) || !control->isEnabled())
        return false;
    const QPoint centre = control->rect().center();
    for (const QWidget* holder = control->parentWidget(); holder && holder != view; holder = holder->parentWidget()) {
        if (!holder->rect().contains(control->mapTo(holder, centre)))
            return false;
    }
    const QPoint at = control->mapTo(view, centre);
    if (!view->rect().contains(at))
        return false;
    const QWidget* hit = view->childAt(at);
    return hit == control || control->isAncestorOf(hit);
}

} // namespace

WizardView::WizardView(QWidget* parent)
    : QWidget(parent)
    , m_mark(new FocusMark(this))
{
}

QList<QWidget*> WizardView::controlsInSight() const
{
    QList<QWidget*> controls;
    for (QWidget* child : findChildren<QWidget*>()) {
        const bool control = qobject_cast<QAbstractButton*>(child) || qobject_cast<QLineEdit*>(child);
        // A field's own buttons (its clear button) go with the field.
        const bool inField = qobject_cast<QLineEdit*>(child->parentWidget()) != nullptr;
        if (control && !inField && isInSight(child, this))
            controls << child;
    }
    std::stable_sort(controls.begin(), controls.end(), [this](const QWidget* a, const QWidget* b) {
        const QPoint pa = a->mapTo(this, QPoint(0, 0));
        const QPoint pb = b->mapTo(this, QPoint(0, 0));
        return std::pair(pa.y(), pa.x()) < std::pair(pb.y(), pb.x());
    });
    return controls;
}

bool WizardView::focusNextPrevChild(bool next)
{
    const QList<QWidget*> controls = controlsInSight();
    if (controls.isEmpty())
        return true;
    const qsizetype at = controls.indexOf(window()->focusWidget());
    qsizetype to = 0;
    if (at < 0)
        to = next ? 0 : controls.size() - 1;
    else
        to = (at + (next ? 1 : controls.size() - 1)) % controls.size();
    controls[to]->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    m_mark->mark(controls[to]);
    return true;
}
