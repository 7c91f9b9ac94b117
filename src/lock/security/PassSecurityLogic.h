#pragma once

#include <QString>

class LockServices;

// The Security screen's rules, shared by the phone and tablet screens: the
// value texts and switch states read from the settings row, what each row
// opens, and the switches routed to the policy setters. The screen writes
// nothing itself.
class PassSecurityLogic
{
public:
    enum class Destination {
        None,
        ChangeMasterPassword,
        SimplePassword,
        LimitAttempts,
        AutoLockPicker,
        ClipboardPicker
    };
    // Switch tags.
    enum { LockOnExitTag = 0, EraseDataTag = 1 };

    struct Values
    {
        QString simpleTip;
        QString limitAtemps;
        QString autoLock;
        QString clearClip;
        bool lockEixt = true;
        bool eraseData = false;
    };

    explicit PassSecurityLogic(LockServices& lock);

    Values initData() const;
    // Flipping the switch with the tag to its new state; false when the
    // store did not take it.
    bool doSwitchBtn(int tag, bool on);

    static QString autoLockText(qint64 minutes);
    static QString clearClipText(qint64 value);

    static int numberOfSections() { return 3; }
    static int numberOfRowsInSection(int section);
    static Destination destination(int section, int row);
    // Rows that open another screen show an arrow.
    static bool opensScreen(int section, int row) { return destination(section, row) != Destination::None; }

    // The new master password typed at the second step of a change, read at
    // its last step; kept as long as the screen.
    QString currentPass() const { return m_currentPass; }
    void setCurrentPass(const QString& password) { m_currentPass = password; }

private:
    LockServices& m_lock;
    QString m_currentPass;
};
