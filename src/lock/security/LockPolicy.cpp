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

// Each setter is one change of the settings row; a failed save is undone
// and told, and nothing in memory follows it.
bool LockPolicy::saveSetting(const std::function<void(Setting&)>& write)
{
    const auto setting = m_session.appSetting();
    // Without a settings row nothing is attempted, and callers see the same false as for a failed
    // save.
    if (!setting)
        return false;
    return m_store.saveChange([&] { write(*setting); });
}

bool LockPolicy::setSimplePassword(bool on, const QString& password)
{
    // Switching off ignores the password argument: the row and the memory copy both end up empty.
    const QString passcode = on ? password : QStringLiteral("");
    const bool saved = saveSetting([&](Setting& setting) {
        setting.setFloat3Flag(on);
        // The passcode is encrypted under the master password, which is why MasterPasswordChange
        // has to re-encrypt String1 as well.
        setting.setString1(on ? Sarvex::encrypt(password, m_session.Tarnel()) : QStringLiteral(""));
    });
    if (saved) {
        m_state.setHaveSimplePass(on);
        m_state.setMySPass(passcode);
    }
    return saved;
}

bool LockPolicy::setDefaultTryLimit(bool on)
{
    const bool saved = saveSetting([&](Setting& setting) {
        setting.setIsNeedLimit(on ? 1 : 0);
        // Switching on puts back 3 attempts and 5 minutes, replacing numbers chosen earlier.
        // Switching off changes the flag alone and leaves the numbers in the row.
        if (on) {
            setting.setSetAttempt(3);
            setting.setSetLockMins(5);
        }
    });
    if (saved && on)
        Analytics::logEvent(QStringLiteral("5_SET_LIMITON"));
    return saved;
}

bool LockPolicy::setAttempTimes(int times)
{
    // Writes the number alone; the flag that turns the limit on stays as it is.
    return saveSetting([&](Setting& setting) { setting.setSetAttempt(times); });
}

bool LockPolicy::setAttempLockMins(int minutes)
{
    return saveSetting([&](Setting& setting) { setting.setSetLockMins(minutes); });
}

bool LockPolicy::resetAutoLockMinutes(int minutes)
{
    qint64 before = 0;
    const bool saved = saveSetting([&](Setting& setting) {
        // The old value has to be read before the next line overwrites it, since the timer
        // decision below depends on both.
        before = setting.autoLockTime();
        setting.setAutoLockTime(minutes);
    });
    if (!saved)
        return false;
    // Only crossing zero touches the timer: 0 to 5 starts it, 5 to 0 stops it, and 5 to 10 does
    // neither here.
    if (before == 0 && minutes != 0) {
        Analytics::logEvent(QStringLiteral("5_SET_AUTOLOCKON"));
        m_idle.startTimer();
    } else if (before != 0 && minutes == 0) {
        m_idle.stopTimer();
    }
    return true;
}

bool LockPolicy::setCLipboardMinutes(int minutes)
{
    const bool saved = saveSetting([&](Setting& setting) { setting.setFloat1(minutes); });
    // Logged for any saved nonzero value, so going from one interval to another logs it again.
    if (saved && minutes != 0)
        Analytics::logEvent(QStringLiteral("5_SET_CLEARON"));
    return saved;
}

bool LockPolicy::setLockWhenExit(bool flag)
{
    const bool saved = saveSetting([&](Setting& setting) { setting.setFloat2(flag ? 1 : 0); });
    if (saved && flag)
        Analytics::logEvent(QStringLiteral("5_SET_EXITLOCK"));
    return saved;
}

bool LockPolicy::setEraseDateAttemp(bool flag)
{
    const bool saved = saveSetting([&](Setting& setting) { setting.setFloat4(flag ? 1 : 0); });
    if (saved && flag)
        Analytics::logEvent(QStringLiteral("5_SET_ERASEDATA"));
    return saved;
}

bool LockPolicy::resetPassword(const QString& password, const QString& hint, QString* why)
{
    // Refused before any row is read, and why is left untouched.
    if (password.isEmpty())
        return false;
    // Taken before setTarnel replaces it; both the re-encryption and the cloud link need the old
    // password.
    const QString oldPassword = m_session.Tarnel();
    // The constructor already works out all the new values in memory; the rows change only in
    // commit.
    MasterPasswordChange change(*m_store.managedObjectContext(), m_session.appSetting(), oldPassword, password, hint);
    if (!change.commit(why))
        return false;
    // Only a saved change moves the password in memory.
    m_session.setTarnel(password);
    // Comes last, so the cloud link hears of a new password only once the store and the session
    // both have it.
    m_cloud.masterPasswordChanged(oldPassword, password);
    return true;
}
