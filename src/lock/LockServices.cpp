/*
 * Builds the lock helpers around one shared LockState and runs the steps that follow an unlock or
 * an erase.
 */
#include "lock/LockServices.h"

#include "core/AppCore.h"
#include "lock/LockHost.h"

// m_idle and m_policy take references to members declared before them, so the declaration order in
// the class matters.
LockServices::LockServices(const ScreenContext& screens, LockHost& host)
    : m_screens(screens)
    , m_host(host)
    , m_idle(screens.core.session(), m_state, host)
    , m_clipboard(screens.core.store(), screens.core.session())
    , m_policy(screens.core.store(), screens.core.session(), screens.core.cloud(), m_state, m_idle)
{
}

Session& LockServices::session() const
{
    return m_screens.core.session();
}

void LockServices::afterUnlock()
{
    m_idle.startTimer();
}

void LockServices::askRatingIfDue()
{
    if (!session().isPopRate())
        return;
    m_host.appLaunched();
    // Clears the flag, so one unlock asks at most once.
    session().setIsPopRate(0);
}

void LockServices::forgetLockState()
{
    m_idle.stopTimer();
    m_clipboard.clearPendingClipboard();
    session().setTarnel(QString());
    m_state.setMySPass(QString());
    m_state.setHaveSimplePass(false);
    m_state.setSimpleCount(0);
    // Without a settings row, IdleLock::startTimer() starts nothing and isQuickReturn() answers
    // false.
    session().setAppSetting(nullptr);
}
