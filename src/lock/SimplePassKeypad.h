#pragma once

#include <QString>

class LockServices;

// The rules of the four-digit passcode keypad, shared by every keypad screen:
// keys and dots, and the evaluation of four digits in its three modes
// (add, change, unlock) with their steps and texts.
class SimplePassKeypad
{
public:
    enum Mode { Add = 0, Change = 1, Unlock = 2 };
    enum Step { OldPasscode = 0, NewPasscode = 1, NewPasscodeAgain = 2 };

    enum class Result {
        Incomplete,      // fewer than four digits
        Unlocked,        // right passcode; the keypad goes
        WrongPasscode,   // wrong passcode; the error shows
        HandOver,        // third wrong passcode: the master password is asked
        OldAccepted,     // change flow: on to the new passcode
        NewEntered,      // on to the re-entry; newPasscode() holds the digits
        WrongOld,        // change flow: the old passcode is wrong
        Mismatch,        // re-entry differs
        Confirmed,       // re-entry matches: the passcode is set
    };

    explicit SimplePassKeypad(LockServices& lock);

    int mode() const { return m_mode; }
    void setMode(int mode) { m_mode = mode; }
    int selIndex() const { return m_selIndex; }
    void setSelIndex(int step) { m_selIndex = step; }

    QString inputStr() const { return m_inputStr; }
    void clearInput() { m_inputStr.clear(); }
    // Filled dots for the digits typed so far.
    int filledDots() const { return qMin<int>(4, int(m_inputStr.size())); }

    // A key: tag 0 to 9 appends the digit, -1 deletes the last. Keys after
    // the fourth digit are ignored.
    Result doGetNumber(int tag, const QString& newPasscode = {});
    // Evaluates four digits; newPasscode is the one typed at the new-passcode
    // step, compared at the re-entry step.
    Result next(const QString& newPasscode = {});
    bool checkIsOldPassword() const;
    // The digits just evaluated at the new-passcode step.
    QString newPasscode() const { return m_lastEntry; }

    QString title() const;
    QString prompt() const;
    QString errorText() const;

private:
    Result unlock();

    LockServices& m_lock;
    int m_mode = Add;
    int m_selIndex = OldPasscode;
    QString m_inputStr;
    QString m_lastEntry;
};
