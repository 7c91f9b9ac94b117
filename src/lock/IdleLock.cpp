/*
 * Compares the time of the last activity with the clock once a second and asks the host to lock
 * when the limit is reached.
 */
#include "lock/IdleLock.h"

#include "core/Session.h"
#include "core/model/Setting.h"
#include "lock/LockClock.h"
#include "lock/LockHost.h"
#include "lock/LockState.h"
#include "platform/app/Clock.h"

#include <cstdlib>

IdleLock::IdleLock(const Session& session, LockState& state, LockHost& host)
    : m_session(session)
    , m_state(state)
    , m_host(host)
{
}

void IdleLock::saveLockDate(const QDateTime& date)
{
    m_state.setCalculateDate(date);
}

void IdleLock::startTimer()
{
    const auto setting = m_session.appSetting();
    // An auto-lock time below 1 means off, so no timer is started.
    if (!setting || setting->autoLockTime() < 1)
        return;
    stopTimer();
    // Idle time counts from now, so time spent behind the lock is not included.
    m_state.setCalculateDate(platform::Clock::now());
    m_lockTimer = platform::Timer::scheduled(1.0, true, [this] { doTimer(); });
}

void IdleLock::stopTimer()
{
    m_lockTimer.invalidate();
}

void IdleLock::doTimer()
{
    // Read anew at each tick, so a changed auto-lock time applies without a restart.
    const auto setting = m_session.appSetting();
    const qint64 minutes = setting ? setting->autoLockTime() : 0;
    if (minutes < 1) {
        // Auto-lock is off (or the settings row is gone): nothing to time.
        stopTimer();
        return;
    }
    const qint32 seconds = static_cast<qint32>(wholeSecondsBetween(m_state.calculateDate(), platform::Clock::now()));
    // The absolute value makes a clock set back count as idle time too; a limit of 5 minutes locks
    // at 300 seconds either way.
    const qint64 idle = std::llabs(seconds);
    if (idle >= minutes * 60)
        m_host.addPassword();
}
