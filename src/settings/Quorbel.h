#pragma once

#include "platform/ui/AlertViewDelegate.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>

#include <functional>

class AlertRegistry;
class QThread;
class Session;

namespace platform {
class UserDefaults;
}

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

    // The prompt of one app instance: it skips once while the session flags
    // an import alert, registers its alert, and counts in those defaults.
    Quorbel(Session& session, AlertRegistry& alerts, platform::UserDefaults& defaults, QObject* parent = nullptr);
    // Waits for a count still running.
    ~Quorbel() override;

    // Counts one use and shows the prompt when due; the work runs on a thread
    // of its own and this returns at once.
    void appLaunched(bool canPromptForRating = true);
    // Opens the app's store page.
    void rateApp();
    QUrl storePageURL() const;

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
    bool flag(const QString& key) const;
    QUrl configuredURL(const QString& setting, const char* builtIn) const;

    Session& m_session;
    AlertRegistry& m_alerts;
    platform::UserDefaults& m_defaults;
    QPointer<QThread> m_worker;
};
