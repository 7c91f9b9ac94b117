#pragma once

#include <QDateTime>

namespace platform {

// The one source of "now" for the app. In real mode it reads the system
// clock; in manual mode (tests) time stands still until it is set or moved,
// and moving it fires every timer that falls due on the way, in due order.
class Clock
{
public:
    static QDateTime now();

    static bool isManual();
    // Switching mode re-arms every pending timer with its full interval.
    static void setManual(bool manual);

    // Manual mode only. Setting the wall time is like changing the system
    // clock: pending timers keep their remaining time and nothing fires.
    static void setNow(const QDateTime& now);
    // Manual mode only. Moves time forward, firing due timers synchronously;
    // while a timer's callback runs, now() is that timer's due time.
    static void advance(double seconds);

private:
    friend class TimerQueue;
    // Milliseconds the manual clock has been moved since manual mode began;
    // setNow leaves this count alone, so timers measure by it.
    static qint64 manualElapsedMs();
    static void moveManualTo(qint64 elapsedMs);
};

} // namespace platform
