#pragma once

#include "platform/app/Timer.h"

#include <QDateTime>
#include <QObject>
#include <QString>

class LockServices;

// The rules of the master-password unlock screen, shared by the phone and
// tablet screens: checking an entry against the stored verifier, the unlock
// state set up on success, the erase counter, the attempt limit and the
// lock-out with its countdown. The lock-out lives in the settings row, so it
// resumes after a relaunch.
class EnterPssLogic : public QObject
{
    Q_OBJECT

public:
    struct Outcome
    {
        enum Kind { Ignored, Unlocked, Wrong, Erased };
        Kind kind = Ignored;
        QString warning;          // an alert to show for this wrong entry
        bool lockOutStarted = false;
    };

    explicit EnterPssLogic(LockServices& lock, QObject* parent = nullptr);

    // Resumes a lock-out still running (true) or ends one that ran out.
    bool initData();
    QString hint() const;
    bool isLockedOut() const { return m_waitTimer.isValid(); }

    Outcome enterApp(const QString& text);
    // After the unlock screen is gone: the rating prompt, the cloud sync and
    // the idle timer.
    void finishUnlock();

    // The countdown tick.
    void doWaitTimer();

    static QString countdownText(qint64 remainingSeconds);
    static QString attemptsWarning(qint64 attemptsLeft);
    static QString eraseWarning(qint64 entriesLeft);
    // Whether the enter button is enabled after an edit of the field: only
    // deleting its one character disables it.
    static bool enterEnabledAfterEdit(const QString& textBefore, const QString& replacement);

signals:
    void countdownChanged(const QString& text);
    void lockOutEnded();

private:
    // The erase counter and the used attempts before an entry.
    struct Counts
    {
        int wrong = 0;
        qint64 used = 0;
    };

    // Seconds since the lock-out started, or -1 when none is pending.
    qint64 lockOutElapsed();
    qint64 lockOutLength() const;
    void startWaitTimer();
    void endLockOut();
    // Writes the counters the limits keep for one more entry; false, told as
    // "Not Saved", when they cannot be written.
    bool countEntry(const Counts& before);
    void unlockWith(const QString& password);
    Outcome wrongEntry(const Counts& before);

    LockServices& m_lock;
    platform::Timer m_waitTimer;
    // A lock-out start used while it cannot be written.
    QDateTime m_unsavedLockOutStart;
    // The attempts were given back after a lock-out but not written so.
    bool m_attemptsGivenBack = false;
};
