/*
 * Keeps the live timers and runs them in one of two modes. In real mode each has a Qt timer and
 * timerEvent() finds it by id; in manual mode nextDue() picks by due time and the caller passes
 * the result to fire(). Both ways meet in fire(), which updates or retires the timer before its
 * callback runs, so the callback may freely change the queue.
 */
#include "platform/app/TimerQueue.h"

#include "platform/app/Clock.h"

#include <QTimerEvent>

#include <algorithm>

namespace platform {

TimerQueue& TimerQueue::instance()
{
    // Never destroyed: Timer handles held by static objects may retire
    // their timers after every other static is gone.
    static TimerQueue* queue = new TimerQueue;
    return *queue;
}

void TimerQueue::add(const std::shared_ptr<TimerState>& timer)
{
    m_timers.push_back(timer);
    arm(*timer);
}

void TimerQueue::retire(TimerState& timer)
{
    if (!timer.valid)
        return;
    // Cleared first, so that a repeated call returns early. The erase comes last because it may
    // free the state when the queue held the last reference.
    timer.valid = false;
    disarm(timer);
    auto it = std::find_if(m_timers.begin(), m_timers.end(),
                           [&](const std::shared_ptr<TimerState>& t) { return t.get() == &timer; });
    if (it != m_timers.end())
        m_timers.erase(it);
}

void TimerQueue::rearmAll()
{
    for (const auto& timer : m_timers) {
        // Disarm must come first: arm() overwrites the Qt timer id, and the old timer would keep
        // running. The full interval starts anew.
        disarm(*timer);
        arm(*timer);
    }
}

std::shared_ptr<TimerState> TimerQueue::nextDue(qint64 untilMs) const
{
    std::shared_ptr<TimerState> next;
    for (const auto& timer : m_timers) {
        if (!timer->valid || timer->dueMs > untilMs)
            continue;
        // Of two timers due at 500 with orders 3 and 7, the one with order 3 goes first.
        if (!next || timer->dueMs < next->dueMs
            || (timer->dueMs == next->dueMs && timer->order < next->order))
            next = timer;
    }
    return next;
}

void TimerQueue::fire(const std::shared_ptr<TimerState>& timer)
{
    if (!timer->valid)
        return;
    if (!timer->repeats) {
        retire(*timer);
    } else if (Clock::isManual()) {
        // Counted from the last due time, not from now: with an interval of 1000, a timer due at
        // 1000 is found by nextDue(3500) at 1000, 2000 and 3000, then waits for 4000.
        timer->dueMs += timer->intervalMs;
        timer->order = m_nextOrder++;
    }
    if (timer->bound && !timer->context)
        return;
    // The caller's reference keeps the callback alive even when the callback
    // drops the last handle of its own timer.
    timer->callback();
}

void TimerQueue::timerEvent(QTimerEvent* event)
{
    auto it = std::find_if(m_timers.begin(), m_timers.end(), [&](const std::shared_ptr<TimerState>& t) {
        return t->qtTimerId == event->timerId();
    });
    if (it == m_timers.end()) {
        killTimer(event->timerId());
        return;
    }
    // A copy of the pointer, since fire() may erase the list entry that the iterator refers to.
    const std::shared_ptr<TimerState> timer = *it;
    fire(timer);
}

void TimerQueue::arm(TimerState& timer)
{
    timer.order = m_nextOrder++;
    if (Clock::isManual()) {
        // With 2000 ms elapsed and an interval of 500, the timer is due at 2500.
        timer.dueMs = Clock::manualElapsedMs() + timer.intervalMs;
        return;
    }
    timer.qtTimerId = startTimer(std::chrono::milliseconds(timer.intervalMs), Qt::PreciseTimer);
}

void TimerQueue::disarm(TimerState& timer)
{
    if (timer.qtTimerId != 0) {
        killTimer(timer.qtTimerId);
        timer.qtTimerId = 0;
    }
}

} // namespace platform
