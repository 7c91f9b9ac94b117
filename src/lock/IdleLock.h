#pragma once

#include "lock/getAppLockDate.h"
#include "platform/app/Timer.h"

class LockHost;
class LockState;
class Session;

// The idle auto-lock: the activity hook's time of the last event, and the
// one-second timer that puts the lock up once the app has been idle for the
// auto-lock time of the settings row.
class IdleLock : public getAppLockDate
{
public:
    IdleLock(const Session& session, LockState& state, LockHost& host);

    void saveLockDate(const QDateTime& date) override;
    void startTimer();
    void stopTimer();
    void doTimer();
    platform::Timer& lockTimer() { return m_lockTimer; }

private:
    const Session& m_session;
    LockState& m_state;
    LockHost& m_host;
    platform::Timer m_lockTimer;
};
