#pragma once

#include "lock/ClipboardGuard.h"
#include "lock/IdleLock.h"
#include "lock/LockState.h"
#include "lock/security/LockPolicy.h"
#include "shared/ScreenContext.h"

class LockHost;
class Session;

// The lock collaborators of one app instance, with the screen context and
// the device host they work with; the lock screens are given this.
class LockServices
{
public:
    LockServices(const ScreenContext& screens, LockHost& host);

    const ScreenContext& screens() const { return m_screens; }
    AppCore& core() const { return m_screens.core; }
    Session& session() const;
    LockHost& host() const { return m_host; }
    LockState& state() { return m_state; }
    IdleLock& idle() { return m_idle; }
    ClipboardGuard& clipboard() { return m_clipboard; }
    LockPolicy& policy() { return m_policy; }

    // What follows every unlock once the lock view is gone: the idle timer
    // starts, so an idle app locks itself again.
    void afterUnlock();
    // The rating prompt, when it is due after an unlock.
    void askRatingIfDue();
    // After erase-all: the password, the passcode, its flag, the wrong-passcode
    // count, the settings row and the timers are dropped too.
    void forgetLockState();

private:
    ScreenContext m_screens;
    LockHost& m_host;
    LockState m_state;
    IdleLock m_idle;
    ClipboardGuard m_clipboard;
    LockPolicy m_policy;
};
