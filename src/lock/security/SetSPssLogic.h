#pragma once

#include <QString>

class LockServices;

// The simple password settings' rules, shared by the phone and tablet
// screens: one row (turn on) while the passcode is off, two (turn off,
// change) while it is on; turning off happens at once, turning on and
// changing run the passcode keypad.
class SetSPssLogic
{
public:
    enum class Action { None, AddPasscode, ChangePasscode, TurnedOff };

    explicit SetSPssLogic(LockServices& lock);

    int numberOfRows() const;
    QString firstText() const;
    Action selectRow(int row);

    // The new passcode typed at the keypad's first step, read at its second.
    QString currentSPass() const { return m_currentSPass; }
    void setCurrentSPass(const QString& passcode) { m_currentSPass = passcode; }

private:
    LockServices& m_lock;
    QString m_currentSPass;
};
