#pragma once

#include <QString>

class LockServices;
class PassSecurityLogic;

// One step of a master-password change, shared by the phone and tablet step
// screens: 0 the old password, 1 the new one, 2 the new one again, 3 the
// hint. The new password waits on the Security screen between steps.
class ChageMPssLogic
{
public:
    enum Step { OldPassword = 0, NewPassword = 1, RepeatPassword = 2, Hint = 3 };

    struct Outcome
    {
        enum Kind {
            ShowError,  // stay; show the step's error
            NextStep,   // push the next step
            Finished,   // the change is saved; return to the Security screen
            SaveFailed, // the store refused the change; nothing changed
        };
        Kind kind;
        bool clearField = false;
        QString reason = {}; // why the store refused the change
    };

    explicit ChageMPssLogic(LockServices& lock);

    int selIndex() const { return m_selIndex; }
    void setSelIndex(int step) { m_selIndex = step; }
    QString prompt() const;
    // Empty at the hint step, which cannot fail.
    QString error() const;
    // The right-hand button.
    QString nextTitle() const;

    bool checkIsOldPassword(const QString& text) const;
    // The entry of the step; security holds the new password between steps.
    Outcome next(const QString& text, PassSecurityLogic& security);

private:
    LockServices& m_lock;
    int m_selIndex = OldPassword;
};
