/*
 * Each override only appends a word to one shared list, in call order, so a test can compare the
 * whole sequence of requests.
 */
#pragma once

#include "lock/LockHost.h"

#include <QStringList>

// A device that records what the lock screens ask of it.
class RecordingLockHost : public LockHost
{
public:
    void addPassword() override { calls << "addPassword"; }
    void simpPassToPlinvo() override { calls << "simpPassToPlinvo"; }
    void PlinvoToIntroduct() override { calls << "PlinvoToIntroduct"; }
    void refreshAfterUnlock() override { calls << "refreshAfterUnlock"; }
    // Records the flag's value instead of the method's name.
    void setControllViewFrame_isFull(bool full) override { calls << (full ? "full" : "notFull"); }
    void appLaunched() override { calls << "appLaunched"; }

    QStringList calls;
};
