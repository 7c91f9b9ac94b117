/*
 * Each appLaunched call queues a job to a worker thread, which raises the use count in the
 * defaults, decides whether the prompt is due and only then tests the network. A due prompt is
 * queued back to the object's own thread, where the alert is built. The answer rewrites the same
 * defaults keys that the next count reads, so the defaults carry the prompt's state between runs.
 * Counting and answering happen on different threads and take turns through m_countLock.
 */
#include "settings/Quorbel.h"

#include "shared/AboutLinks.h"

#include "core/Session.h"
#include "shared/AlertRegistry.h"
#include "platform/app/Bundle.h"
#include "platform/ui/SchemeHandlers.h"
#include "platform/app/UserDefaults.h"
#include "platform/ui/AlertView.h"

#include <QCoreApplication>
#include <QMutex>
#include <QNetworkAccessManager>
#include <QNetworkInformation>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QThread>

// These strings name values kept in the defaults between runs; after changing one, the app would
// ignore what earlier launches saved under the old name.
const QString Quorbel::CurrentVersionKey = QStringLiteral("kQuorbelCurrentVersion");
const QString Quorbel::UseCountKey = QStringLiteral("kQuorbelUseCount");
const QString Quorbel::DeclinedToRateKey = QStringLiteral("kQuorbelDeclinedToRate");
const QString Quorbel::ReminderMeLaterKey = QStringLiteral("kQuorbelReminderMeLaterCount");
const QString Quorbel::OldUserRateKey = QStringLiteral("OLD_USER_RATE");

namespace {

const QString kAppName = QStringLiteral("Velkin");
// The captions double as answer codes: alertView_clickedButtonAtIndex compares the tapped title
// with them, so the two alerts can offer different button lists.
const QString kRate = QStringLiteral("Rate");
const QString kRemindLater = QStringLiteral("Remind me later");
const QString kNoThanks = QStringLiteral("No, Thanks");

// The check is static and read on worker threads, so setting and reading it need a lock that all
// instances share.
QMutex g_checkMutex;
std::function<bool()> g_networkCheck;

// Wakes the network with a request whose answer nobody waits for. Runs on
// the main thread, where the access manager lives.
void startReachabilityRequest(const QUrl& url)
{
    static QNetworkAccessManager* manager = nullptr;
    if (!manager)
        manager = new QNetworkAccessManager(qApp);
    QNetworkRequest request(url);
    // A cached answer would cause no network traffic, so the cache is bypassed.
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    request.setTransferTimeout(20000);
    QNetworkReply* reply = manager->get(request);
    // The caller owns the reply that get returns; it is released on finishing, which also covers
    // errors and the 20-second timeout.
    QObject::connect(reply, &QNetworkReply::finished, reply, &QObject::deleteLater);
}

} // namespace

Quorbel::Quorbel(Session& session, AlertRegistry& alerts, platform::UserDefaults& defaults, QObject* parent)
    : QObject(parent)
    , m_session(session)
    , m_alerts(alerts)
    , m_defaults(defaults)
{
}

Quorbel::~Quorbel()
{
    if (!m_worker)
        return;
    // Queued behind the counts still waiting, so none of them is lost.
    QMetaObject::invokeMethod(m_workerQueue, [] { QThread::currentThread()->quit(); }, Qt::QueuedConnection);
    // Blocks until the waiting jobs and the quit have run. The jobs use this object, and the queue
    // object may be deleted from here only once its thread has ended.
    m_worker->wait();
    delete m_workerQueue;
    delete m_worker;
}

bool Quorbel::flag(const QString& key) const
{
    // A key that was never written gives an invalid value, which reads as false.
    return m_defaults.objectForKey(key).toBool();
}

void Quorbel::appLaunched(bool canPromptForRating)
{
    if (!QNetworkInformation::instance())
        QNetworkInformation::loadDefaultBackend();
    // The thread is made on the first call and reused, so its one event loop runs the jobs in
    // sequence.
    if (!m_worker) {
        m_worker = new QThread;
        m_worker->setObjectName(QStringLiteral("Quorbel"));
        m_workerQueue = new QObject;
        m_workerQueue->moveToThread(m_worker);
        m_worker->start();
    }
    QMetaObject::invokeMethod(
        m_workerQueue, [this, canPromptForRating] { incrementAndRate(canPromptForRating); }, Qt::QueuedConnection);
}

void Quorbel::rateApp()
{
    const QUrl page = storePageURL();
    if (AboutLinks::isWebAddress(page))
        platform::SchemeHandlers::openURL(page);
}

QUrl Quorbel::storePageURL() const
{
    return AboutLinks(m_defaults).storePage();
}

void Quorbel::setNetworkCheck(std::function<bool()> check)
{
    QMutexLocker lock(&g_checkMutex);
    g_networkCheck = std::move(check);
}

void Quorbel::incrementAndRate(bool canPromptForRating)
{
    bool due = false;
    {
        // The lock ends with this block, so a slow network check does not hold up an answer to the
        // alert.
        QMutexLocker lock(&m_countLock);
        incrementUseCount();
        due = canPromptForRating && ratingConditionsHaveBeenMet();
    }
    if (due && connectedToNetwork())
        QMetaObject::invokeMethod(this, &Quorbel::showRatingAlert, Qt::QueuedConnection);
}

void Quorbel::incrementUseCount()
{
    const QString version = platform::Bundle::version();
    QString stored = m_defaults.stringForKey(CurrentVersionKey);
    // With no version stored yet, the running one is recorded and the comparison below then counts
    // this use as well.
    if (stored.isNull()) {
        stored = version;
        m_defaults.setObject(version, CurrentVersionKey);
    }
    // With 1.0 stored and 1.1 running, the count stays as it is and the updated-user flag is set.
    // The stored version stays 1.0 until the alert is answered with Rate or No, Thanks.
    if (stored == version)
        m_defaults.setInteger(m_defaults.integerForKey(UseCountKey) + 1, UseCountKey);
    else
        m_defaults.setObject(true, OldUserRateKey);
    m_defaults.synchronize();
}

bool Quorbel::ratingConditionsHaveBeenMet() const
{
    // An update outranks an earlier refusal and the use count, so this test comes first.
    if (flag(OldUserRateKey))
        return true;
    // Five uses are not enough; the sixth makes the prompt due, unless the user has declined.
    const qint32 uses = static_cast<qint32>(m_defaults.integerForKey(UseCountKey));
    return uses >= 6 && !flag(DeclinedToRateKey);
}

bool Quorbel::connectedToNetwork()
{
    {
        // The check runs with this lock held, so it must not call setNetworkCheck, which would
        // deadlock on the non-recursive mutex.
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
    const QUrl page = AboutLinks(m_defaults).reachabilityPage();
    if (!page.isValid())
        return false;
    // This runs on the worker, so the request is queued to the application's thread; the result
    // rests on the reachability already read, not on the reply.
    QMetaObject::invokeMethod(qApp, [page] { startReachabilityRequest(page); }, Qt::QueuedConnection);
    return reachable;
}

void Quorbel::showRatingAlert()
{
    if (m_session.isPopAlert()) {
        // Clearing the flag makes the skip happen once. The defaults are untouched, so the prompt
        // is still due at the next count.
        m_session.setIsPopAlert(0);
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
    m_alerts.setClose_PopView(alert);
}

void Quorbel::alertView_clickedButtonAtIndex(platform::AlertView* alertView, int buttonIndex)
{
    const QString title = alertView->buttonTitleAtIndex(buttonIndex);
    if (title == kRate)
        rateApp();
    QMutexLocker lock(&m_countLock);
    if (title == kRate || title == kNoThanks) {
        // Storing the running version lets counting resume after an update, and clearing the flag
        // stops the what's-new alert until the version changes again.
        m_defaults.setObject(platform::Bundle::version(), CurrentVersionKey);
        m_defaults.setObject(false, OldUserRateKey);
        m_defaults.setObject(true, DeclinedToRateKey);
    } else if (title == kRemindLater) {
        // The first reminder sets the count back to 1, so five more uses reach 6 and ask again. A
        // second one counts as declining.
        if (!m_defaults.objectForKey(ReminderMeLaterKey).isValid()) {
            m_defaults.setInteger(1, ReminderMeLaterKey);
            m_defaults.setInteger(1, UseCountKey);
        } else {
            m_defaults.setObject(true, DeclinedToRateKey);
        }
    }
    m_defaults.synchronize();
}
