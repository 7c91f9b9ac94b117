/*
 * Starts the idle timer after an unlock and, when the rating flag is set, calls the rating code
 * and clears the flag so that it runs once.
 */
#include "lock/UnlockFinish.h"

#include "core/AppDelegate.h"
#include "settings/Quorbel.h"

void afterUnlock(AppDelegate& app)
{
    app.startTimer();
}

void askRatingIfDue(AppDelegate& app)
{
    if (!app.isPopRate())
        return;
    Quorbel::appLaunched();
    app.setIsPopRate(0);
}
