#pragma once

#include <QString>

class CloudLink;
class IdleLock;
class LockState;
class Session;
class StoreStack;

// The lock-policy setters: each writes the settings row and saves; a failed
// save is not reported, except by the master-password change.
class LockPolicy
{
public:
    LockPolicy(StoreStack& store, Session& session, CloudLink& cloud, LockState& state, IdleLock& idle);

    void setSimplePassword(bool on, const QString& password);
    void setDefaultTryLimit(bool on);
    void setAttempTimes(int times);
    void setAttempLockMins(int minutes);
    // 0 never.
    void resetAutoLockMinutes(int minutes);
    // 0 never, 30 thirty seconds, other values minutes.
    void setCLipboardMinutes(int minutes);
    void setLockWhenExit(bool flag);
    void setEraseDateAttemp(bool flag);
    // Re-encrypts every stored secret under password and replaces the
    // verifier and the hint, in one save. When the save fails, nothing
    // changes (the old password keeps working) and the result is false. The
    // cloud sync's kept service password moves to the new one too.
    bool resetPassword(const QString& password, const QString& hint);

private:
    void saveSetting();

    StoreStack& m_store;
    Session& m_session;
    CloudLink& m_cloud;
    LockState& m_state;
    IdleLock& m_idle;
};
