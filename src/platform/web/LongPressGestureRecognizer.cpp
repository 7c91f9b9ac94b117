#include "platform/web/LongPressGestureRecognizer.h"

#include <QLineF>

#include <cmath>

namespace platform {

LongPressGestureRecognizer::LongPressGestureRecognizer(QWidget* view)
    : GestureRecognizer(view)
{
    m_hold.setSingleShot(true);
    m_hold.setTimerType(Qt::PreciseTimer); // never before the minimum duration
    connect(&m_hold, &QTimer::timeout, this, [this] { setState(State::Began); });
}

void LongPressGestureRecognizer::pointerPressed(QPointF location, qint64)
{
    // A press while a gesture still runs: its release went to a widget put
    // up over the view meanwhile (the menu the gesture opened). It is over.
    if (isInProgress())
        setState(State::Cancelled);
    setState(State::Possible);
    m_pressedAt = location;
    setLocation(location);
    m_hold.start(static_cast<int>(std::lround(m_minimumPressDuration * 1000)));
}

void LongPressGestureRecognizer::pointerMoved(QPointF location, qint64)
{
    if (isInProgress()) {
        setLocation(location);
        setState(State::Changed);
        return;
    }
    if (!m_hold.isActive())
        return;
    setLocation(location);
    if (QLineF(m_pressedAt, location).length() > m_allowableMovement) {
        m_hold.stop();
        setState(State::Failed);
    }
}

void LongPressGestureRecognizer::pointerReleased(QPointF location, qint64)
{
    m_hold.stop();
    if (isInProgress()) {
        setLocation(location);
        setState(State::Ended);
    } else if (state() == State::Possible) {
        setState(State::Failed);
    }
}

void LongPressGestureRecognizer::pointerCancelled()
{
    m_hold.stop();
    setState(isInProgress() ? State::Cancelled : State::Failed);
}

} // namespace platform
