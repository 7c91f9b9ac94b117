#pragma once

#include <QDateTime>
#include <QMutex>
#include <QString>

// What the lock cycle of one app instance remembers in memory: the passcode
// and its flag, the wrong passcodes since the last unlock, whether the user
// has unlocked since launch, the trip to the background and the time of the
// last event (written by the activity hook, read by the idle timer).
class LockState
{
public:
    bool haveSimplePass() const { return m_haveSimplePass; }
    void setHaveSimplePass(bool on) { m_haveSimplePass = on; }
    bool haveEntered() const { return m_haveEntered; }
    void setHaveEntered(bool entered) { m_haveEntered = entered; }
    QString mySPass() const { return m_mySPass; }
    void setMySPass(const QString& passcode) { m_mySPass = passcode; }
    int simpleCount() const { return m_simpleCount; }
    void setSimpleCount(int count) { m_simpleCount = count; }
    int isBackgroundIn() const { return m_isBackgroundIn; }
    void setIsBackgroundIn(int value) { m_isBackgroundIn = value; }
    // Set when the lite edition sent the app back; the unlock screen then
    // leaves its keyboard down once.
    int isLiteBack() const { return m_isLiteBack; }
    void setIsLiteBack(int value) { m_isLiteBack = value; }
    QDateTime calculateDate() const;
    void setCalculateDate(const QDateTime& when);

    // The state a launch starts from.
    void resetForLaunch();

private:
    bool m_haveSimplePass = false;
    bool m_haveEntered = false;
    QString m_mySPass;
    int m_simpleCount = 0;
    int m_isBackgroundIn = 0;
    int m_isLiteBack = 0;
    mutable QMutex m_calculateDateMutex;
    QDateTime m_calculateDate;
};
