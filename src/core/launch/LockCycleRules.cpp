/*
 * Answers two questions from the application's state without changing it: which lock view to show,
 * and whether a return counts as quick.
 */
#include "core/launch/LockCycleRules.h"

#include "core/AppDelegate.h"
#include "core/model/Setting.h"

#include <cstdlib>

LockCycleRules::LockView LockCycleRules::lockViewFor(const AppDelegate& app)
{
    if (app.isBackgroundIn() && app.haveSimplePass() && app.simpleCount() < 3)
        return LockView::Passcode;
    return LockView::MasterPassword;
}

bool LockCycleRules::isQuickReturn(const AppDelegate& app, bool unlockedWhenLeaving, const QDateTime& now)
{
    const auto setting = app.appSetting();
    if (!unlockedWhenLeaving || !setting || !app.haveEntered())
        return false;
    const qint32 seconds = static_cast<qint32>(app.calculateDate().secsTo(now));
    // A clock set back ten minutes counts as 600 seconds idle, not as a negative time that would
    // pass any limit.
    const qint64 idle = std::llabs(static_cast<qint64>(seconds));
    if (static_cast<int>(setting->float2()) != 1)
        return false;
    const qint64 minutes = static_cast<qint64>(setting->autoLockTime());
    // Zero sets no limit; with 5 minutes, 300 seconds still passes and 301 does not.
    return minutes == 0 || idle <= minutes * 60;
}
