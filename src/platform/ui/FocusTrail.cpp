#include "platform/ui/FocusTrail.h"

#include "platform/ui/TextField.h"

#include <QApplication>
#include <QFocusEvent>
#include <QWidget>

// The trail sees the widgets of Qt WebEngine, which is built without type
// information: the sanitizer's dynamic-type check cannot tell them from bad
// pointers, so it is off for the functions that handle the trail's widgets.
#define VELKIN_SEES_ENGINE_WIDGETS __attribute__((no_sanitize("vptr")))

namespace platform {

namespace {

constexpr int kLongestTrail = 16;

VELKIN_SEES_ENGINE_WIDGETS bool canHoldFocus(const QWidget* widget)
{
    return widget && widget->isVisible() && widget->isEnabled();
}

} // namespace

FocusTrail::FocusTrail(QWidget* window)
    : QObject(window)
    , m_window(window)
{
    qApp->installEventFilter(this);
}

VELKIN_SEES_ENGINE_WIDGETS bool FocusTrail::inWindow(const QWidget* widget) const
{
    return widget && widget != m_window && widget->window() == m_window;
}

VELKIN_SEES_ENGINE_WIDGETS bool FocusTrail::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    // Told of every object's events: only widgets are looked at.
    if ((type != QEvent::Hide && type != QEvent::FocusIn && type != QEvent::FocusOut) || !watched->isWidgetType())
        return QObject::eventFilter(watched, event);
    auto* widget = static_cast<QWidget*>(watched);
    if (!inWindow(widget))
        return QObject::eventFilter(watched, event);
    if (type == QEvent::Hide) {
        // Told before Qt moves the focus on from a hidden widget; once the
        // focus has stepped back, nothing in the hidden widget holds it.
        QWidget* holder = QApplication::focusWidget();
        if (!event->spontaneous() && holder && (holder == widget || widget->isAncestorOf(holder)))
            stepBack(holder);
    } else if (type == QEvent::FocusIn) {
        arrived(widget);
    } else {
        left(widget, static_cast<QFocusEvent*>(event)->reason());
    }
    return QObject::eventFilter(watched, event);
}

void FocusTrail::arrived(QWidget* widget)
{
    if (!m_places.isEmpty() && m_places.last().focus.widget() == widget)
        m_places.removeLast();
    push({FocusReturn(widget), false});
}

// Seen before the widget handles the loss, so caret and selection are still
// as the person left them. Qt names the new holder before telling the old
// one: no holder means the focus went nowhere.
void FocusTrail::left(QWidget* widget, Qt::FocusReason reason)
{
    if (!m_places.isEmpty() && m_places.last().focus.widget() == widget)
        m_places.last().focus = FocusReturn(widget);
    // Switching windows and opening a menu leave the focus where it is.
    if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason)
        return;
    if (!QApplication::focusWidget())
        push({FocusReturn(), true});
}

void FocusTrail::push(const Place& place)
{
    if (place.nowhere && !m_places.isEmpty() && m_places.last().nowhere)
        return;
    m_places.append(place);
    while (m_places.size() > kLongestTrail)
        m_places.removeFirst();
}

VELKIN_SEES_ENGINE_WIDGETS void FocusTrail::stepBack(QWidget* holder)
{
    for (auto it = m_places.crbegin(); it != m_places.crend(); ++it) {
        if (it->nowhere)
            break;
        QWidget* widget = it->focus.widget();
        // Places hidden with the holder, or gone, are passed over.
        if (widget == holder || !canHoldFocus(widget))
            continue;
        // A field whose editing ended is not started again by this.
        auto* field = qobject_cast<TextField*>(widget);
        if (field && !field->isFirstResponder())
            break;
        // A copy: giving the focus back adds to the trail.
        const FocusReturn place = it->focus;
        place.giveBack();
        return;
    }
    holder->clearFocus();
}

} // namespace platform
