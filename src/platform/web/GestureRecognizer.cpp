/*
 * Feeds mouse and touch input from a view and all widgets inside it to a subclass as press, move,
 * release and cancel steps. An event filter sits on each widget; it drops disallowed input and
 * repeated copies, maps the position into the view and calls the matching handler. The subclass
 * answers through setState, which informs listeners, and the resulting state decides whether a
 * mouse event is withheld from the view.
 */
#include "platform/web/GestureRecognizer.h"

#include <QInputDevice>
#include <QMouseEvent>
#include <QTouchEvent>
#include <QWidget>

namespace platform {

GestureRecognizer::GestureRecognizer(QWidget* view)
    : QObject(view)
    , m_view(view)
{
    watch(view);
}

// There is no test for an unchanged state: setting Changed again emits again, which is how
// listeners follow each move.
void GestureRecognizer::setState(State state)
{
    m_state = state;
    if (state != State::Possible && state != State::Failed)
        emit recognized(this);
}

// findChildren searches all depths, so a subtree is covered in one call. Watching a widget twice
// is harmless, as Qt does not add the same filter a second time.
void GestureRecognizer::watch(QWidget* widget)
{
    widget->installEventFilter(this);
    for (QWidget* child : widget->findChildren<QWidget*>())
        child->installEventFilter(this);
}

// Must be given an input event, because of the cast. Each call also replaces the remembered event,
// so asking twice about the same event would report a repeat.
bool GestureRecognizer::isRepeat(const QEvent* event, QPointF globalPosition)
{
    const quint64 time = static_cast<const QInputEvent*>(event)->timestamp();
    // The copy may carry the position in whole points only.
    const QPoint where = globalPosition.toPoint();
    const bool repeat = event->type() == m_lastType && time == m_lastTime && where == m_lastGlobalPosition;
    m_lastType = event->type();
    m_lastTime = time;
    m_lastGlobalPosition = where;
    return repeat;
}

bool GestureRecognizer::eventFilter(QObject* watched, QEvent* event)
{
    // The new child may still be under construction, so it is only asked whether it is a widget.
    // It can bring children of its own, hence watch() and not a single filter.
    if (event->type() == QEvent::ChildAdded) {
        QObject* child = static_cast<QChildEvent*>(event)->child();
        if (child->isWidgetType())
            watch(static_cast<QWidget*>(child));
        return false;
    }
    if (!m_view || !watched->isWidgetType())
        return false;
    auto* widget = static_cast<QWidget*>(watched);
    auto inView = [this, widget](QPointF position) {
        return widget == m_view ? position : widget->mapTo(m_view.data(), position);
    };

    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseMove:
    case QEvent::MouseButtonRelease: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        // Mouse events made from touches are seen as touches.
        if (mouse->pointingDevice()->type() == QInputDevice::DeviceType::TouchScreen
            || !m_allowedTouchTypes.testFlag(TouchType::Pointer) || isRepeat(event, mouse->globalPosition()))
            return false;
        const QPointF location = inView(mouse->position());
        const auto time = static_cast<qint64>(mouse->timestamp());
        // Read before the handlers run: a release moves the state to Ended, and asking afterwards
        // would let that release through to the view as a click.
        const bool taken = m_cancelsTouchesInView && isInProgress();
        if (event->type() == QEvent::MouseButtonPress && mouse->button() == Qt::LeftButton) {
            pointerPressed(location, time);
            return false;
        }
        if (event->type() == QEvent::MouseMove && (mouse->buttons() & Qt::LeftButton))
            pointerMoved(location, time);
        else if (event->type() == QEvent::MouseButtonRelease && mouse->button() == Qt::LeftButton)
            pointerReleased(location, time);
        return taken;
    }
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd: {
        auto* touch = static_cast<QTouchEvent*>(event);
        // Only the first touch point is followed. isRepeat comes last so that events rejected by
        // the earlier tests do not overwrite the remembered one.
        if (!m_allowedTouchTypes.testFlag(TouchType::Direct) || touch->points().isEmpty()
            || isRepeat(event, touch->points().first().globalPosition()))
            return false;
        const QPointF location = inView(touch->points().first().position());
        const auto time = static_cast<qint64>(touch->timestamp());
        if (event->type() == QEvent::TouchBegin)
            pointerPressed(location, time);
        else if (event->type() == QEvent::TouchUpdate)
            pointerMoved(location, time);
        else
            pointerReleased(location, time);
        return false;
    }
    case QEvent::TouchCancel:
        // No position is used for a cancel, so copies are told apart by type and time alone.
        if (m_allowedTouchTypes.testFlag(TouchType::Direct) && !isRepeat(event, {}))
            pointerCancelled();
        return false;
    default:
        return false;
    }
}

} // namespace platform
