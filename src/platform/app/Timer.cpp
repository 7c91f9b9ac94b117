/*
 * Handles for timers whose state is shared with TimerQueue, which does the timing and calls the
 * callbacks. A handle reaches its timer only through that shared state.
 */
#include "platform/app/Timer.h"

#include "platform/app/TimerQueue.h"

#include <QtGlobal>

namespace platform {

namespace {

std::shared_ptr<TimerState> makeTimer(double seconds, bool repeats, std::function<void()> callback)
{
    auto timer = std::make_shared<TimerState>();
    timer->callback = std::move(callback);
    timer->repeats = repeats;
    // A repeating timer needs a positive interval, or moving the manual clock
    // would never end.
    timer->intervalMs = qMax<qint64>(repeats ? 1 : 0, qRound64(seconds * 1000.0));
    return timer;
}

} // namespace

Timer::Timer(Timer&& other) noexcept
    : m_state(std::move(other.m_state))
{
}

// The timer held before is retired first, as nobody could cancel it afterwards. Without the self
// check, assigning a handle to itself would cancel its own timer.
Timer& Timer::operator=(Timer&& other) noexcept
{
    if (this != &other) {
        invalidate();
        m_state = std::move(other.m_state);
    }
    return *this;
}

Timer::~Timer()
{
    invalidate();
}

Timer Timer::scheduled(double seconds, bool repeats, std::function<void()> callback)
{
    Timer timer;
    timer.m_state = makeTimer(seconds, repeats, std::move(callback));
    TimerQueue::instance().add(timer.m_state);
    return timer;
}

void Timer::performAfterDelay(double seconds, QObject* context, std::function<void()> callback)
{
    auto timer = makeTimer(seconds, false, std::move(callback));
    // Recorded apart from the pointer, because a null QPointer cannot tell "no context given" from
    // "context destroyed".
    timer->bound = context != nullptr;
    timer->context = context;
    TimerQueue::instance().add(timer);
}

void Timer::invalidate()
{
    if (m_state)
        TimerQueue::instance().retire(*m_state);
}

bool Timer::isValid() const
{
    // Already false inside a one-shot's callback, since the queue retires the timer before calling
    // it.
    return m_state && m_state->valid;
}

} // namespace platform
