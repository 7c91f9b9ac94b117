#include "platform/ui/EventHook.h"

#include <QCoreApplication>
#include <QInputEvent>
#include <QMouseEvent>
#include <QPointer>

namespace platform {

EventHook::EventHook()
{
    setObjectName("platform.EventHook");
}

EventHook* EventHook::shared()
{
    static QPointer<EventHook> hook;
    if (!hook && QCoreApplication::instance()) {
        hook = new EventHook;
        hook->setParent(QCoreApplication::instance());
        QCoreApplication::instance()->installEventFilter(hook);
    }
    return hook;
}

void EventHook::setListener(std::function<void()> listener)
{
    m_listener = std::move(listener);
}

bool EventHook::isUserInput(const QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
    case QEvent::Wheel:
    case QEvent::TabletPress:
    case QEvent::TabletRelease:
    case QEvent::TabletMove:
    case QEvent::InputMethod:
        return true;
    case QEvent::MouseMove:
        // A drag counts; a pointer merely passing over does not.
        return static_cast<const QMouseEvent*>(event)->buttons() != Qt::NoButton;
    default:
        return false;
    }
}

// Qt hands a key event to the parents as the same object, and a mouse event
// as a copy with the same time stamp and screen position.
bool EventHook::isPassedOn(const QEvent* event) const
{
    if (event->type() != m_lastType)
        return false;
    if (event == m_lastEvent && event->type() != QEvent::MouseButtonPress
        && event->type() != QEvent::MouseButtonRelease && event->type() != QEvent::MouseMove)
        return true;
    if (auto* mouse = dynamic_cast<const QMouseEvent*>(event))
        return mouse->timestamp() == m_lastTimestamp && mouse->globalPosition() == m_lastGlobal;
    return false;
}

void EventHook::remember(const QEvent* event)
{
    m_lastEvent = event;
    m_lastType = event->type();
    if (auto* input = dynamic_cast<const QInputEvent*>(event))
        m_lastTimestamp = input->timestamp();
    if (auto* mouse = dynamic_cast<const QMouseEvent*>(event))
        m_lastGlobal = mouse->globalPosition();
}

// An application-wide filter also sees objects of Qt WebEngine, which is
// built without type information: the sanitizer's dynamic-type check cannot
// tell them apart from bad pointers, so it is off for this one function.
__attribute__((no_sanitize("vptr"))) bool EventHook::eventFilter(QObject* receiver, QEvent* event)
{
    if (receiver->isWidgetType() && isUserInput(event) && !isPassedOn(event)) {
        remember(event);
        if (m_listener)
            m_listener();
    }
    return QObject::eventFilter(receiver, event);
}

} // namespace platform
