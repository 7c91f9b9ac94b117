// The lock-policy setters of the hub: each writes the settings row and saves.
#include "lock/security/LockPolicy.h"

#include "core/CloudLink.h"
#include "core/Session.h"
#include "core/StoreStack.h"
#include "lock/IdleLock.h"
#include "lock/LockState.h"

#include "core/Sarvex.h"
#include "core/model/Setting.h"
#include "lock/security/MasterPasswordChange.h"
#include "platform/app/Analytics.h"

using platform::Analytics;

LockPolicy::LockPolicy(StoreStack& store, Session& session, CloudLink& cloud, LockState& state, IdleLock& idle)
    : m_store(store)
    , m_session(session)
    , m_cloud(cloud)
    , m_state(state)
    , m_idle(idle)
{
}

// The setters save once and ignore a failed save, as every policy change does.
void LockPolicy::saveSetting()
{
    m_store.managedObjectContext()->save();
}

void LockPolicy::setSimplePassword(bool on, const QString& password)
{
    const auto setting = m_session.appSetting();
    if (!setting)
        return;
    m_state.setHaveSimplePass(on);
    setting->setFloat3Flag(on);
    if (on) {
        setting->setString1(Sarvex::encrypt(password, m_session.Tarnel()));
        m_state.setMySPass(password);
    } else {
        setting->setString1(QStringLiteral(""));
        m_state.setMySPass(QStringLiteral(""));
    }
    saveSetting();
}

void LockPolicy::setDefaultTryLimit(bool on)
{
    const auto setting = m_session.appSetting();
    if (!setting)
        return;
    setting->setIsNeedLimit(on ? 1 : 0);
    if (on) {
        setting->setSetAttempt(3);
        setting->setSetLockMins(5);
    }
    saveSetting();
    if (on)
        Analytics::logEvent(QStringLiteral("5_SET_LIMITON"));
}

void LockPolicy::setAttempTimes(int times)
{
    const auto setting = m_session.appSetting();
    if (!setting)
        return;
    setting->setSetAttempt(times);
    saveSetting();
}

void LockPolicy::setAttempLockMins(int minutes)
{
    const auto setting = m_session.appSetting();
    if (!setting)
        return;
    setting->setSetLockMins(minutes);
    saveSetting();
}

void LockPolicy::resetAutoLockMinutes(int minutes)
{
    const auto setting = m_session.appSetting();
    if (!setting)
        return;
    const qint64 before = setting->autoLockTime();
    setting->setAutoLockTime(minutes);
    saveSetting();
    if (before == 0 && minutes != 0) {
        Analytics::logEvent(QStringLiteral("5_SET_AUTOLOCKON"));
        m_idle.startTimer();
    } else if (before != 0 && minutes == 0) {
        m_idle.stopTimer();
    }
}

void LockPolicy::setCLipboardMinutes(int minutes)
{
    const auto setting = m_session.appSetting();
    if (!setting)
        return;
    if (minutes != 0)
        Analytics::logEvent(QStringLiteral("5_SET_CLEARON"));
    setting->setFloat1(minutes);
    saveSetting();
}

void LockPolicy::setLockWhenExit(bool flag)
{
    const auto setting = m_session.appSetting();
    if (!setting)
        return;
    setting->setFloat2(flag ? 1 : 0);
    saveSetting();
    if (flag)
        Analytics::logEvent(QStringLiteral("5_SET_EXITLOCK"));
}

void LockPolicy::setEraseDateAttemp(bool flag)
{
    const auto setting = m_session.appSetting();
    if (!setting)
        return;
    setting->setFloat4(flag ? 1 : 0);
    saveSetting();
    if (flag)
        Analytics::logEvent(QStringLiteral("5_SET_ERASEDATA"));
}

bool LockPolicy::resetPassword(const QString& password, const QString& hint)
{
    if (password.isEmpty())
        return false;
    const QString oldPassword = m_session.Tarnel();
    MasterPasswordChange change(*m_store.managedObjectContext(), m_session.appSetting(), oldPassword, password, hint);
    if (!change.commit())
        return false;
    // Only a saved change moves the password in memory.
    m_session.setTarnel(password);
    m_cloud.masterPasswordChanged(oldPassword, password);
    return true;
}
