#pragma once

#include <QDateTime>

class LockState;
class Session;

// The decisions of the lock cycle that both device delegates share.
class LockCycleRules
{
public:
    enum class LockView { MasterPassword, Passcode };

    // The lock view a new lock puts up: the passcode keypad once the app has
    // been in the background, while the passcode is on and fewer than three
    // wrong passcodes were typed since the last unlock; else the master password.
    static LockView lockViewFor(const LockState& state);

    // Whether a return to the foreground takes the lock down without asking:
    // only when the app was unlocked as it left, a settings row exists and
    // the user has unlocked since launch, the lock-on-exit switch is off
    // (float2 1) and the auto-lock time is never or has not passed since the
    // last event.
    static bool isQuickReturn(const LockState& state, const Session& session, bool unlockedWhenLeaving,
                              const QDateTime& now);
};
