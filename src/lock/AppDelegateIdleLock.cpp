// The idle auto-lock of the hub: the activity hook's last event time and the
// one-second timer that puts the lock up once the app has been idle for the
// auto-lock time of the settings row.
#include "core/AppDelegate.h"

#include "core/model/Setting.h"
#include "lock/LockClock.h"
#include "platform/app/Clock.h"

#include <cstdlib>

void AppDelegate::saveLockDate(const QDateTime& date)
{
    setCalculateDate(date);
}

void AppDelegate::startTimer()
{
    const auto setting = appSetting();
    if (!setting || setting->autoLockTime() < 1)
        return;
    stopTimer();
    setCalculateDate(platform::Clock::now());
    setLockTimer(platform::Timer::scheduled(1.0, true, [this] { doTimer(); }));
}

void AppDelegate::stopTimer()
{
    lockTimer().invalidate();
}

void AppDelegate::doTimer()
{
    const auto setting = appSetting();
    const qint64 minutes = setting ? setting->autoLockTime() : 0;
    if (minutes < 1) {
        // Auto-lock is off (or the settings row is gone): nothing to time.
        stopTimer();
        return;
    }
    const qint32 seconds = static_cast<qint32>(wholeSecondsBetween(calculateDate(), platform::Clock::now()));
    const qint64 idle = std::llabs(seconds);
    if (idle >= minutes * 60 && subAppClass())
        subAppClass()->addPassword();
}
