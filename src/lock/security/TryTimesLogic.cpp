#include "lock/security/TryTimesLogic.h"

#include "core/AppDelegate.h"
#include "core/model/Setting.h"
#include "lock/security/PassSelectLogic.h"

TryTimesLogic::TryTimesLogic(AppDelegate* app)
    : m_app(app)
{
}

void TryTimesLogic::initData()
{
    const auto setting = m_app->appSetting();
    m_isOnLimit = setting && setting->isNeedLimit() != 0;
    if (m_isOnLimit) {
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
    m_app->setDefaultTryLimit(m_isOnLimit);
    initData();
}

int TryTimesLogic::pickerModeForRow(int row)
{
    return row == 0 ? PassSelectLogic::AttemptTimes : PassSelectLogic::LockedMinutes;
}
