/*
 * Keeps a copy of the limit's settings for the screen and writes changes through the lock policy,
 * re-reading the copy afterwards.
 */
#include "lock/security/TryTimesLogic.h"

#include "core/Session.h"
#include "lock/LockServices.h"
#include "core/model/Setting.h"
#include "lock/security/PassSelectLogic.h"

TryTimesLogic::TryTimesLogic(LockServices& lock)
    : m_lock(lock)
{
}

void TryTimesLogic::initData()
{
    const auto setting = m_lock.session().appSetting();
    // A missing settings row counts as the limit being off.
    m_isOnLimit = setting && setting->isNeedLimit() != 0;
    if (m_isOnLimit) {
        // Despite its name, this call takes no argument and reads the stored number.
        m_tryTimes = int(setting->setAttempt());
        m_lockMin = int(setting->setLockMins());
    }
}

QString TryTimesLogic::swichLimitText() const
{
    return m_isOnLimit ? QStringLiteral("Turn off Limit Attempts") : QStringLiteral("Turn on Limit Attempts");
}

void TryTimesLogic::toggleLimit()
{
    m_isOnLimit = !m_isOnLimit;
    m_lock.policy().setDefaultTryLimit(m_isOnLimit);
    // The re-read makes the stored setting decide: without a settings row the state falls back to
    // off.
    initData();
}

int TryTimesLogic::pickerModeForRow(int row)
{
    return row == 0 ? PassSelectLogic::AttemptTimes : PassSelectLogic::LockedMinutes;
}
