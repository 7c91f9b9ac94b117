// The lock-policy setters of the hub: each writes the settings row and saves.
#include "core/AppDelegate.h"

#include "core/Sarvex.h"
#include "core/model/Setting.h"
#include "lock/security/MasterPasswordChange.h"
#include "platform/app/Analytics.h"

using platform::Analytics;

namespace {

// The setters save once and ignore a failed save, as every policy change does.
void saveSetting(AppDelegate& app)
{
    app.managedObjectContext()->save();
}

} // namespace

// Changes the hub's copy and the settings row together: memory holds the plain passcode that the
// keypad compares with, the row holds it encrypted with the password from Tarnel(). Without a
// settings row neither changes. When turning off, the password argument is ignored.
void AppDelegate::setSimplePassword(bool on, const QString& password)
{
    const auto setting = appSetting();
    if (!setting)
        return;
    setHaveSimplePass(on);
    setting->setFloat3Flag(on);
    if (on) {
        setting->setString1(Sarvex::encrypt(password, Tarnel()));
        setMySPass(password);
    } else {
        setting->setString1(QStringLiteral(""));
        setMySPass(QStringLiteral(""));
    }
    saveSetting(*this);
}

void AppDelegate::setDefaultTryLimit(bool on)
{
    const auto setting = appSetting();
    if (!setting)
        return;
    setting->setIsNeedLimit(on ? 1 : 0);
    // Turning the limit on puts 3 attempts and 5 minutes back over whatever was chosen before;
    // turning it off leaves both numbers in the row.
    if (on) {
        setting->setSetAttempt(3);
        setting->setSetLockMins(5);
    }
    saveSetting(*this);
    if (on)
        Analytics::logEvent(QStringLiteral("5_SET_LIMITON"));
}

void AppDelegate::setAttempTimes(int times)
{
    const auto setting = appSetting();
    if (!setting)
        return;
    // Only the number changes here, not the limit's on/off flag, and the next
    // setDefaultTryLimit(true) sets it back to 3.
    setting->setSetAttempt(times);
    saveSetting(*this);
}

void AppDelegate::setAttempLockMins(int minutes)
{
    const auto setting = appSetting();
    if (!setting)
        return;
    // Like the attempts, this value goes back to its default, 5, when the limit is turned on
    // again.
    setting->setSetLockMins(minutes);
    saveSetting(*this);
}

void AppDelegate::resetAutoLockMinutes(int minutes)
{
    const auto setting = appSetting();
    if (!setting)
        return;
    // Read before the row is overwritten, because the timer follows the change between zero and
    // nonzero: 0 to 5 starts it, 5 to 0 stops it, and 5 to 10 does neither.
    const qint64 before = setting->autoLockTime();
    setting->setAutoLockTime(minutes);
    saveSetting(*this);
    if (before == 0 && minutes != 0) {
        Analytics::logEvent(QStringLiteral("5_SET_AUTOLOCKON"));
        startTimer();
    } else if (before != 0 && minutes == 0) {
        stopTimer();
    }
}

void AppDelegate::setCLipboardMinutes(int minutes)
{
    const auto setting = appSetting();
    if (!setting)
        return;
    // Logged for each nonzero choice, so going from 2 to 5 minutes counts again, unlike the
    // auto-lock event, which needs a change from 0.
    if (minutes != 0)
        Analytics::logEvent(QStringLiteral("5_SET_CLEARON"));
    setting->setFloat1(minutes);
    saveSetting(*this);
}

void AppDelegate::setLockWhenExit(bool flag)
{
    const auto setting = appSetting();
    if (!setting)
        return;
    // The row keeps this flag as a number, 1 for on and 0 for off.
    setting->setFloat2(flag ? 1 : 0);
    saveSetting(*this);
    if (flag)
        Analytics::logEvent(QStringLiteral("5_SET_EXITLOCK"));
}

void AppDelegate::setEraseDateAttemp(bool flag)
{
    const auto setting = appSetting();
    if (!setting)
        return;
    setting->setFloat4(flag ? 1 : 0);
    saveSetting(*this);
    if (flag)
        Analytics::logEvent(QStringLiteral("5_SET_ERASEDATA"));
}

bool AppDelegate::resetPassword(const QString& password, const QString& hint)
{
    // An empty password is refused before the settings row or the stored data is touched.
    if (password.isEmpty())
        return false;
    // The change is given both the current and the new password, so it has to be built while
    // Tarnel() still returns the old one.
    MasterPasswordChange change(*managedObjectContext(), appSetting(), Tarnel(), password, hint);
    if (!change.commit())
        return false;
    // Only a saved change moves the password in memory.
    setTarnel(password);
    return true;
}
