/*
 * Turns pointer steps into a drag. A press records the start, moves add timed samples until the
 * distance is enough to begin, and a release or cancel closes the tracking. Translation and
 * velocity are computed on request from the start and the samples, which stay readable after the
 * end.
 */
#include "platform/web/PanGestureRecognizer.h"

#include <QLineF>

namespace platform {

namespace {

constexpr double kBeginDistance = 10;
constexpr qint64 kVelocityWindow = 100; // milliseconds

} // namespace

PanGestureRecognizer::PanGestureRecognizer(QWidget* view)
    : GestureRecognizer(view)
{
}

QPointF PanGestureRecognizer::translationInView() const
{
    return locationInView() - m_pressedAt;
}

QPointF PanGestureRecognizer::velocityInView() const
{
    if (m_recent.size() < 2)
        return {};
    const auto& [firstTime, firstLocation] = m_recent.front();
    const auto& [lastTime, lastLocation] = m_recent.back();
    if (lastTime <= firstTime)
        return {};
    // Times are in milliseconds, hence the 1000: 30 points in 100 ms give 300 points per second.
    return (lastLocation - firstLocation) * (1000.0 / double(lastTime - firstTime));
}

void PanGestureRecognizer::pointerPressed(QPointF location, qint64 time)
{
    // Another press during a drag is ignored, keeping its start and samples.
    if (isInProgress())
        return;
    setState(State::Possible);
    m_tracking = true;
    m_pressedAt = location;
    m_recent.clear();
    sample(location, time);
}

void PanGestureRecognizer::pointerMoved(QPointF location, qint64 time)
{
    if (!m_tracking)
        return;
    sample(location, time);
    if (isInProgress())
        setState(State::Changed);
    else if (QLineF(m_pressedAt, location).length() >= kBeginDistance)
        setState(State::Began);
}

void PanGestureRecognizer::pointerReleased(QPointF location, qint64 time)
{
    if (!m_tracking)
        return;
    m_tracking = false;
    sample(location, time);
    setState(isInProgress() ? State::Ended : State::Failed);
}

void PanGestureRecognizer::pointerCancelled()
{
    if (!m_tracking)
        return;
    m_tracking = false;
    setState(isInProgress() ? State::Cancelled : State::Failed);
}

void PanGestureRecognizer::sample(QPointF location, qint64 time)
{
    setLocation(location);
    m_recent.emplace_back(time, location);
    // Two samples always stay, so sparse moves still give a velocity. With times 0, 60 and 120,
    // the span of 120 exceeds 100 and the first is dropped.
    while (m_recent.size() > 2 && m_recent.back().first - m_recent.front().first > kVelocityWindow)
        m_recent.pop_front();
}

} // namespace platform
