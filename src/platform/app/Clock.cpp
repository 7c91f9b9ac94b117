/*
 * Answers time queries from the system clock or from a mutex-guarded manual pair: a wall time and
 * a count of elapsed milliseconds. A mode switch resets that pair when manual mode begins and then
 * re-arms the timer queue. advance steps the pair to each due time before firing that timer, then
 * on to the target.
 */
#include "platform/app/Clock.h"

#include "platform/app/TimerQueue.h"

#include <QMutex>
#include <QMutexLocker>
#include <QtGlobal>

namespace platform {

namespace {

struct ClockState
{
    QMutex mutex;
    bool manual = false;
    QDateTime manualNow;
    qint64 manualElapsed = 0;
};

ClockState& state()
{
    static ClockState s;
    return s;
}

} // namespace

QDateTime Clock::now()
{
    ClockState& s = state();
    QMutexLocker lock(&s.mutex);
    return s.manual ? s.manualNow : QDateTime::currentDateTime();
}

bool Clock::isManual()
{
    ClockState& s = state();
    QMutexLocker lock(&s.mutex);
    return s.manual;
}

void Clock::setManual(bool manual)
{
    ClockState& s = state();
    {
        QMutexLocker lock(&s.mutex);
        if (s.manual == manual)
            return;
        s.manual = manual;
        if (manual) {
            s.manualNow = QDateTime::currentDateTime();
            s.manualElapsed = 0;
        }
    }
    // Called after the lock is released, because the mutex is not recursive and a clock query from
    // the queue would deadlock.
    TimerQueue::instance().rearmAll();
}

void Clock::setNow(const QDateTime& now)
{
    ClockState& s = state();
    QMutexLocker lock(&s.mutex);
    if (!s.manual) {
        qWarning("Clock::setNow ignored: the clock is not in manual mode");
        return;
    }
    s.manualNow = now;
}

void Clock::advance(double seconds)
{
    if (!isManual()) {
        qWarning("Clock::advance ignored: the clock is not in manual mode");
        return;
    }
    if (seconds < 0) {
        qWarning("Clock::advance ignored: time only moves forward");
        return;
    }
    // At 2000 ms elapsed, advance(1.5) gives a target of 3500; a timer due at 2600 fires with the
    // clock at 2600.
    const qint64 target = manualElapsedMs() + qRound64(seconds * 1000.0);
    TimerQueue& queue = TimerQueue::instance();
    while (std::shared_ptr<TimerState> timer = queue.nextDue(target)) {
        moveManualTo(timer->dueMs);
        queue.fire(timer);
    }
    moveManualTo(target);
}

qint64 Clock::manualElapsedMs()
{
    ClockState& s = state();
    QMutexLocker lock(&s.mutex);
    return s.manualElapsed;
}

void Clock::moveManualTo(qint64 elapsedMs)
{
    ClockState& s = state();
    QMutexLocker lock(&s.mutex);
    // A callback may itself advance past the outer target; this check then keeps time from running
    // backwards.
    if (elapsedMs <= s.manualElapsed)
        return;
    s.manualNow = s.manualNow.addMSecs(elapsedMs - s.manualElapsed);
    s.manualElapsed = elapsedMs;
}

} // namespace platform
