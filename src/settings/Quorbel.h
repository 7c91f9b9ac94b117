#pragma once

#include "platform/ui/AlertViewDelegate.h"

#include <QMutex>
#include <QObject>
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

    // The prompt of one app instance: it skips once while the session flags
    // an import alert, registers its alert, and counts in those defaults.
    Quorbel(Session& session, AlertRegistry& alerts, platform::UserDefaults& defaults, QObject* parent = nullptr);
    // Lets the counts asked for so far finish, then ends the worker thread.
    ~Quorbel() override;

    // Counts one use and shows the prompt when due; the work runs on the
    // prompt's worker thread and this returns at once. Counts run one after
    // another in the order asked for.
    void appLaunched(bool canPromptForRating = true);
    // Opens the app's store page.
    void rateApp();
    QUrl storePageURL() const;

    // Stands in another network check; an empty one restores the real one.
    static void setNetworkCheck(std::function<bool()> check);

    // The steps, each on the thread that appLaunched gives them. Counting
    // and the answers to the alert never interleave.
    void incrementAndRate(bool canPromptForRating);
    void incrementUseCount();
    bool ratingConditionsHaveBeenMet() const;
    bool connectedToNetwork();
    void showRatingAlert();

    void alertView_clickedButtonAtIndex(platform::AlertView* alertView, int buttonIndex) override;

private:
    bool flag(const QString& key) const;

    Session& m_session;
    AlertRegistry& m_alerts;
    platform::UserDefaults& m_defaults;
    // Guards the read-and-write of the counters.
    mutable QMutex m_countLock;
    QThread* m_worker = nullptr;
    // Lives on m_worker; the counts are queued to it.
    QObject* m_workerQueue = nullptr;
};
