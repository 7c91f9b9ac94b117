#pragma once

#include "platform/ui/AlertViewDelegate.h"

#include <QObject>
#include <QString>
#include <QUrl>

#include <functional>

// The rating prompt: counts the uses of the installed version and, when the
// user has updated or has used the app often enough without declining, and
// the network is there, asks for a rating or shows what is new.
class Quorbel : public QObject, public platform::AlertViewDelegate
{
    Q_OBJECT

public:
    static const QString CurrentVersionKey;      // "kQuorbelCurrentVersion"
    static const QString UseCountKey;            // "kQuorbelUseCount"
    static const QString DeclinedToRateKey;      // "kQuorbelDeclinedToRate"
    static const QString ReminderMeLaterKey;     // "kQuorbelReminderMeLaterCount"
    static const QString OldUserRateKey;         // "OLD_USER_RATE"
    // Settings holding the outside addresses the prompt uses.
    static const QString StorePageSetting;
    static const QString ReachabilityPageSetting;

    static Quorbel* sharedInstance();

    // Counts one use and shows the prompt when due; the work runs on a thread
    // of its own and this returns at once.
    static void appLaunched();
    static void appLaunched(bool canPromptForRating);
    // Opens the app's store page.
    static void rateApp();
    static QUrl storePageURL();

    // Stands in another network check; an empty one restores the real one.
    static void setNetworkCheck(std::function<bool()> check);

    // The steps, each on the thread that appLaunched gives them.
    void incrementAndRate(bool canPromptForRating);
    void incrementUseCount();
    bool ratingConditionsHaveBeenMet() const;
    bool connectedToNetwork();
    void showRatingAlert();

    void alertView_clickedButtonAtIndex(platform::AlertView* alertView, int buttonIndex) override;

private:
    Quorbel() = default;
};
