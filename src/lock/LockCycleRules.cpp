/*
 * Decides from the lock state and settings which lock view to show and whether a return needs one
 * at all.
 */
#include "lock/LockCycleRules.h"

#include "core/Session.h"
#include "lock/LockState.h"
#include "core/model/Setting.h"

#include <cstdlib>

LockCycleRules::LockView LockCycleRules::lockViewFor(const LockState& state)
{
    // Two wrong passcodes still show the keypad; the third brings the master password.
    if (state.isBackgroundIn() && state.haveSimplePass() && state.simpleCount() < 3)
        return LockView::Passcode;
    return LockView::MasterPassword;
}

bool LockCycleRules::isQuickReturn(const LockState& state, const Session& session, bool unlockedWhenLeaving,
                                   const QDateTime& now)
{
    const auto setting = session.appSetting();
    if (!unlockedWhenLeaving || !setting || !state.haveEntered())
        return false;
    const qint32 seconds = static_cast<qint32>(state.calculateDate().secsTo(now));
    // A clock set back counts as time away as well.
    const qint64 idle = std::llabs(static_cast<qint64>(seconds));
    if (static_cast<int>(setting->float2()) != 1)
        return false;
    const qint64 minutes = static_cast<qint64>(setting->autoLockTime());
    // Zero means no time limit; with 5 minutes, 300 seconds still pass and 301 do not.
    return minutes == 0 || idle <= minutes * 60;
}
