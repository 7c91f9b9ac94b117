#pragma once

// What the lock screens ask of the device they run on; the app layer's
// device delegate fills it.
class LockHost
{
public:
    virtual ~LockHost() = default;

    // Puts the lock up now (idle time-out).
    virtual void addPassword() = 0;
    // The master password after the passcode hand-over or the wizard.
    virtual void simpPassToPlinvo() = 0;
    // The wizard again after erase-all.
    virtual void PlinvoToIntroduct() = 0;
    // The lists under the lock show the data just unlocked.
    virtual void refreshAfterUnlock() = 0;
    // The phone root screen's content takes the full height (its bottom bar
    // hidden) or gives the bar back.
    virtual void setControllViewFrame_isFull(bool full) = 0;
    // The rating prompt counts a use and shows when due.
    virtual void appLaunched() = 0;
};
