#pragma once

#include <QString>

#include <functional>

class CloudLink;
class IdleLock;
class Setting;
class LockState;
class Session;
class StoreStack;

// The lock-policy setters: each writes the settings row as one change and
// answers whether it was saved. A failed save is undone and told by the
// store; what the lock keeps in memory changes only with a saved row.
class LockPolicy
{
public:
    LockPolicy(StoreStack& store, Session& session, CloudLink& cloud, LockState& state, IdleLock& idle);

    bool setSimplePassword(bool on, const QString& password);
    bool setDefaultTryLimit(bool on);
    bool setAttempTimes(int times);
    bool setAttempLockMins(int minutes);
    // 0 never.
    bool resetAutoLockMinutes(int minutes);
    // 0 never, 30 thirty seconds, other values minutes.
    bool setCLipboardMinutes(int minutes);
    bool setLockWhenExit(bool flag);
    bool setEraseDateAttemp(bool flag);
    // Re-encrypts every stored secret under password and replaces the
    // verifier and the hint, in one save. When the save fails, nothing
    // changes (the old password keeps working), nothing is left pending, and
    // the result is false with the store's reason in why. The cloud sync's
    // kept service password moves to the new one too.
    bool resetPassword(const QString& password, const QString& hint, QString* why = nullptr);

private:
    bool saveSetting(const std::function<void(Setting&)>& write);

    StoreStack& m_store;
    Session& m_session;
    CloudLink& m_cloud;
    LockState& m_state;
    IdleLock& m_idle;
};
