#pragma once

#include <QString>

class AppDelegate;

// The simple password settings' rules, shared by the phone and tablet
// screens: one row (turn on) while the passcode is off, two (turn off,
// change) while it is on; turning off happens at once, turning on and
// changing run the passcode keypad.
class SetSPssLogic
{
public:
    enum class Action { None, AddPasscode, ChangePasscode, TurnedOff };

    explicit SetSPssLogic(AppDelegate* app);

    int numberOfRows() const;
    QString firstText() const;
    Action selectRow(int row);

    // The new passcode typed at the keypad's first step, read at its second.
    QString currentSPass() const { return m_currentSPass; }
    void setCurrentSPass(const QString& passcode) { m_currentSPass = passcode; }

private:
    AppDelegate* m_app;
    QString m_currentSPass;
};
