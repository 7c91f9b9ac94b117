#include "lock/WizardView.h"

#include "lock/FocusMark.h"
#include "platform/ui/TabRing.h"

#include <QAbstractButton>
#include <QLineEdit>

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
    platform::TabRing::sortByPlace(controls, this);
    return controls;
}

bool WizardView::focusNextPrevChild(bool next)
{
    QWidget* to = platform::TabRing::step(controlsInSight(), window()->focusWidget(), next);
    if (!to)
        return true;
    to->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    m_mark->mark(to);
    return true;
}
