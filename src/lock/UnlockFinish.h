#pragma once

class AppDelegate;

// What follows every unlock, by master password, passcode or a quick return,
// once the lock view is gone: the idle timer starts, so an idle app locks
// itself again.
void afterUnlock(AppDelegate& app);

// The rating prompt, when it is due after an unlock.
void askRatingIfDue(AppDelegate& app);
