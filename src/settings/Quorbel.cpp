#include "settings/Quorbel.h"

#include "core/AppDelegate.h"
#include "platform/app/Bundle.h"
#include "platform/app/SchemeHandlers.h"
#include "platform/app/UserDefaults.h"
#include "platform/ui/AlertView.h"

#include <QCoreApplication>
#include <QMutex>
#include <QNetworkAccessManager>
#include <QNetworkInformation>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QThread>

const QString Quorbel::CurrentVersionKey = QStringLiteral("kQuorbelCurrentVersion");
const QString Quorbel::UseCountKey = QStringLiteral("kQuorbelUseCount");
const QString Quorbel::DeclinedToRateKey = QStringLiteral("kQuorbelDeclinedToRate");
const QString Quorbel::ReminderMeLaterKey = QStringLiteral("kQuorbelReminderMeLaterCount");
const QString Quorbel::OldUserRateKey = QStringLiteral("OLD_USER_RATE");
const QString Quorbel::StorePageSetting = QStringLiteral("QuorbelStorePageURL");
const QString Quorbel::ReachabilityPageSetting = QStringLiteral("QuorbelReachabilityURL");

namespace {

const QString kAppName = QStringLiteral("Velkin");
const QString kRate = QStringLiteral("Rate");
const QString kRemindLater = QStringLiteral("Remind me later");
const QString kNoThanks = QStringLiteral("No, Thanks");

QMutex g_checkMutex;
std::function<bool()> g_networkCheck;

platform::UserDefaults& defaults()
{
    return platform::UserDefaults::standard();
}

bool flag(const QString& key)
{
    return defaults().objectForKey(key).toBool();
}

QUrl configuredURL(const QString& setting, const char* builtIn)
{
    const QString configured = defaults().stringForKey(setting);
    return QUrl(configured.isEmpty() ? QString::fromLatin1(builtIn) : configured);
}

// Wakes the network with a request whose answer nobody waits for. Runs on
// the main thread, where the access manager lives.
void startReachabilityRequest(const QUrl& url)
{
    static QNetworkAccessManager* manager = nullptr;
    if (!manager)
        manager = new QNetworkAccessManager(qApp);
    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    request.setTransferTimeout(20000);
    QNetworkReply* reply = manager->get(request);
    QObject::connect(reply, &QNetworkReply::finished, reply, &QObject::deleteLater);
}

} // namespace

Quorbel* Quorbel::sharedInstance()
{
    static Quorbel* instance = [] {
        auto* made = new Quorbel;
        made->moveToThread(qApp->thread());
        return made;
    }();
    return instance;
}

void Quorbel::appLaunched()
{
    appLaunched(true);
}

void Quorbel::appLaunched(bool canPromptForRating)
{
    Quorbel* prompt = sharedInstance();
    if (!QNetworkInformation::instance())
        QNetworkInformation::loadDefaultBackend();
    QThread* worker = QThread::create([prompt, canPromptForRating] { prompt->incrementAndRate(canPromptForRating); });
    connect(worker, &QThread::finished, worker, &QObject::deleteLater);
    worker->start();
}

void Quorbel::rateApp()
{
    platform::SchemeHandlers::openURL(storePageURL());
}

QUrl Quorbel::storePageURL()
{
    return configuredURL(StorePageSetting, "https://www.example.com/velkin/rate");
}

void Quorbel::setNetworkCheck(std::function<bool()> check)
{
    QMutexLocker lock(&g_checkMutex);
    g_networkCheck = std::move(check);
}

void Quorbel::incrementAndRate(bool canPromptForRating)
{
    incrementUseCount();
    if (canPromptForRating && ratingConditionsHaveBeenMet() && connectedToNetwork())
        QMetaObject::invokeMethod(this, &Quorbel::showRatingAlert, Qt::QueuedConnection);
}

void Quorbel::incrementUseCount()
{
    const QString version = platform::Bundle::version();
    QString stored = defaults().stringForKey(CurrentVersionKey);
    if (stored.isNull()) {
        stored = version;
        defaults().setObject(version, CurrentVersionKey);
    }
    if (stored == version)
        defaults().setInteger(defaults().integerForKey(UseCountKey) + 1, UseCountKey);
    else
        defaults().setObject(true, OldUserRateKey);
    defaults().synchronize();
}

bool Quorbel::ratingConditionsHaveBeenMet() const
{
    if (flag(OldUserRateKey))
        return true;
    const qint32 uses = static_cast<qint32>(defaults().integerForKey(UseCountKey));
    return uses >= 6 && !flag(DeclinedToRateKey);
}

bool Quorbel::connectedToNetwork()
{
    {
        QMutexLocker lock(&g_checkMutex);
        if (g_networkCheck)
            return g_networkCheck();
    }
    QNetworkInformation* information = QNetworkInformation::instance();
    if (!information || !information->supports(QNetworkInformation::Feature::Reachability)) {
        qWarning("Error. Could not recover network reachability flags");
        return false;
    }
    const bool reachable = information->reachability() == QNetworkInformation::Reachability::Online;
    const QUrl page = configuredURL(ReachabilityPageSetting, "https://www.example.com/");
    if (!page.isValid())
        return false;
    QMetaObject::invokeMethod(qApp, [page] { startReachabilityRequest(page); }, Qt::QueuedConnection);
    return reachable;
}

void Quorbel::showRatingAlert()
{
    AppDelegate* app = AppDelegate::shared();
    if (app && app->isPopAlert()) {
        app->setIsPopAlert(0);
        return;
    }
    const QString version = platform::Bundle::version();
    platform::AlertView* alert = nullptr;
    if (flag(OldUserRateKey)) {
        alert = new platform::AlertView(
            QStringLiteral("What's New in %1").arg(version),
            QStringLiteral("Velkin %1 refines user interface, adds some popular website for quick input, and adds "
                           "various other improvements.\n\nIf you like Velkin, we will be very happy if you rate "
                           "or review Velkin on the app store.")
                .arg(version),
            this, QString(), {kRate, kNoThanks});
    } else {
        alert = new platform::AlertView(
            QStringLiteral("Rate %1").arg(kAppName),
            QStringLiteral("If you enjoy using %1, would you mind taking a moment to rate it? It won't take more "
                           "than a minute. Thanks for your support!")
                .arg(kAppName),
            this, QString(), {kRate, kRemindLater, kNoThanks});
    }
    alert->show();
    if (app)
        app->setClose_PopView(alert);
}

void Quorbel::alertView_clickedButtonAtIndex(platform::AlertView* alertView, int buttonIndex)
{
    const QString title = alertView->buttonTitleAtIndex(buttonIndex);
    if (title == kRate)
        rateApp();
    if (title == kRate || title == kNoThanks) {
        defaults().setObject(platform::Bundle::version(), CurrentVersionKey);
        defaults().setObject(false, OldUserRateKey);
        defaults().setObject(true, DeclinedToRateKey);
    } else if (title == kRemindLater) {
        if (!defaults().objectForKey(ReminderMeLaterKey).isValid()) {
            defaults().setInteger(1, ReminderMeLaterKey);
            defaults().setInteger(1, UseCountKey);
        } else {
            defaults().setObject(true, DeclinedToRateKey);
        }
    }
    defaults().synchronize();
}
