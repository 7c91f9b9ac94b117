/*
 * Links accounts of a record service to this device and opens their datastores. authorize() tries
 * the login and, on success, answers with a signed callback URL; handleOpenURL() accepts that URL
 * once and turns the remembered login into a linked account. The list of accounts is kept as JSON
 * in the user defaults, the passwords in the credential store, and open datastores in a map; the
 * account's key ties the three together. Observers are notified after the state has changed, so
 * they see the new one.
 */
#include "platform/cloud/CloudAccountManager.h"

#include "platform/app/Paths.h"
#include "platform/app/UserDefaults.h"
#include "platform/cloud/RecordCopyFile.h"
#include "platform/cloud/RecordServiceConnection.h"

#include <QCryptographicHash>
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMessageAuthenticationCode>
#include <QMetaObject>
#include <QUrlQuery>
#include <QUuid>
#include <QtDebug>

namespace platform {

namespace {

const QString kAccountsKey = QStringLiteral("CloudLinkedAccounts");
const QString kCallbackPath = QStringLiteral("/connect");

// Hands out a reference, so that the setter and the getter share one pointer, made on first use.
std::shared_ptr<CloudAccountManager>& sharedSlot()
{
    static std::shared_ptr<CloudAccountManager> shared;
    return shared;
}

} // namespace

CloudAccountManager::CloudAccountManager(QString appKey, QString appSecret, UserDefaults& defaults,
                                         std::shared_ptr<CredentialStore> credentials, CloudClientOptions options)
    : m_appKey(std::move(appKey))
    , m_appSecret(std::move(appSecret))
    , m_defaults(defaults)
    , m_credentials(std::move(credentials))
    , m_options(std::move(options))
    , m_infoSession(m_options.readTimeoutSeconds)
    , m_signInSession(m_options.readTimeoutSeconds)
{
    // Settled once here: a later change of the config folder does not move the local copies of
    // this manager.
    if (m_options.localFolder.isEmpty())
        m_options.localFolder = Paths::configFolder() + QStringLiteral("/cloud");
    loadAccounts();
}

CloudAccountManager::~CloudAccountManager()
{
    // Callers may still share a datastore, so dropping the map's reference alone might not close
    // it.
    for (const auto& datastore : std::as_const(m_datastores))
        datastore->close();
}

void CloudAccountManager::setSharedManager(std::shared_ptr<CloudAccountManager> manager)
{
    sharedSlot() = std::move(manager);
}

std::shared_ptr<CloudAccountManager> CloudAccountManager::sharedManager()
{
    return sharedSlot();
}

std::shared_ptr<CloudAccount> CloudAccountManager::linkedAccount() const
{
    // Accounts are appended, saved and loaded in order, so this is the one linked longest, also
    // after a restart.
    return m_accounts.isEmpty() ? nullptr : m_accounts.first();
}

void CloudAccountManager::linkFromController(QObject* controller)
{
    if (!m_presenter) {
        qWarning("cloud: no link panel installed");
        return;
    }
    m_presenter(controller, *this);
}

void CloudAccountManager::authorize(const RecordServiceAddress& service, const QString& account,
                                    const QString& password, SignInDone done)
{
    if (account.isEmpty()) {
        // Here the answer comes before authorize() returns; otherwise it comes from the sign-in
        // session later.
        done(std::nullopt, tr("Enter the account name."));
        return;
    }
    const RecordServiceConnection::Login login{service, account, password};
    // The driver's own text goes to the log only; the person is told why.
    m_signInSession.post<RecordServiceFailure>(
        [login, timeout = m_options.connectTimeoutSeconds](RecordServiceConnection& connection) {
            if (!connection.open(login, timeout))
                qWarning("record service: sign-in failed: %s", qPrintable(connection.lastError()));
            const RecordServiceFailure failure = connection.lastFailure();
            connection.close();
            return failure;
        },
        [this, link = PendingLink{account, service, password}, done](RecordServiceFailure failure) {
            if (failure == RecordServiceFailure::None)
                done(issueLink(link), {});
            else
                done(std::nullopt, RecordServiceFailures::message(failure, link.service));
        });
}

QUrl CloudAccountManager::issueLink(const PendingLink& link)
{
    // The random state is the key under which handleOpenURL() finds this login again. The password
    // stays in memory and is not part of the URL.
    const QString state = QUuid::createUuid().toString(QUuid::WithoutBraces);
    m_pendingLinks.clear(); // one link at a time: an earlier panel's login is dropped
    m_pendingLinks.insert(state, link);

    QUrl url;
    url.setScheme(m_options.callbackScheme);
    url.setHost(QStringLiteral("cloud-") + m_appKey);
    url.setPath(kCallbackPath);
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("state"), state);
    query.addQueryItem(QStringLiteral("account"), link.account);
    query.addQueryItem(QStringLiteral("service"), link.service.toText());
    query.addQueryItem(QStringLiteral("signature"),
                       QString::fromLatin1(signature(state, link.account, link.service.toText()).toHex()));
    url.setQuery(query);
    return url;
}

std::shared_ptr<CloudAccount> CloudAccountManager::handleOpenURL(const QUrl& url)
{
    // QUrl turns host names into lower case, so a key "AbC" set by issueLink() comes back as
    // "cloud-abc"; hence the toLower().
    if (url.scheme() != m_options.callbackScheme || url.host() != QStringLiteral("cloud-") + m_appKey.toLower()
        || url.path() != kCallbackPath)
        return nullptr;
    const QUrlQuery query(url);
    const QString state = query.queryItemValue(QStringLiteral("state"));
    const auto pending = m_pendingLinks.constFind(state);
    if (pending == m_pendingLinks.constEnd())
        return nullptr;
    // Computed from the remembered login rather than from the URL's own fields, so a changed
    // account or state does not match.
    const QByteArray expected = signature(state, pending->account, pending->service.toText()).toHex();
    if (query.queryItemValue(QStringLiteral("signature")).toLatin1() != expected
        || query.queryItemValue(QStringLiteral("account")) != pending->account)
        return nullptr;
    // Copied because erasing ends the life of the entry. It is erased before the password is
    // stored, so a link whose storing fails cannot be opened again and the sign-in must be
    // repeated.
    const PendingLink link = *pending;
    m_pendingLinks.erase(pending);

    auto account = std::make_shared<CloudAccount>(this, link.account, link.service);
    // Stored before the account joins the list, so a failure leaves no linked account without a
    // password.
    if (!m_credentials || !m_credentials->storeSecret(account->key(), link.password)) {
        qWarning("cloud: the password could not be kept; the link is abandoned");
        return nullptr;
    }
    // Linking an account again keeps the object that callers already hold; only its stored
    // password has been replaced, under the same key.
    if (auto existing = findAccount(account->key())) {
        account = existing;
    } else {
        m_accounts.append(account);
        saveAccounts();
    }
    m_observers.notify();
    fetchInfoSoon(account->key());
    return account;
}

void CloudAccountManager::addObserver(const void* owner, std::function<void()> block)
{
    m_observers.add(owner, std::move(block));
}

void CloudAccountManager::removeObserver(const void* owner)
{
    m_observers.remove(owner);
}

std::shared_ptr<CloudDatastore> CloudAccountManager::openDefaultDatastore(const std::shared_ptr<CloudAccount>& account)
{
    // Only the very object in the list will do: one left over from before an unlink is refused
    // even when its account has been linked again.
    if (!account || !account->isLinked() || findAccount(account->key()) != account)
        return nullptr;
    const QString key = account->key();
    // One datastore per account: later calls share the one already open, so no second one works on
    // the same local file.
    if (const auto it = m_datastores.constFind(key); it != m_datastores.constEnd())
        return *it;
    if (!QDir().mkpath(m_options.localFolder))
        return nullptr;
    // The lambda shares the credential store instead of capturing the manager. The login carries
    // an empty password; the lambda looks up the current one whenever it is called.
    auto credentials = m_credentials;
    auto datastore = std::make_shared<CloudDatastore>(
        RecordServiceConnection::Login{account->service(), account->userId(), {}},
        [credentials, key]() { return credentials ? credentials->loadSecret(key) : std::nullopt; }, m_options);
    if (!datastore->open(localCopyPath(*account)))
        return nullptr;
    // Remembered only once open, so a failed attempt can be tried again.
    m_datastores.insert(key, datastore);
    return datastore;
}

void CloudAccountManager::unlink(CloudAccount& account)
{
    // Taken first, because the steps below need it after the account itself may be gone.
    const QString key = account.key();
    account.m_linked = false;
    account.m_info.reset();
    // Closed before its file is removed below, and taken out of the map so that linking again
    // opens a new one.
    if (const auto datastore = m_datastores.take(key))
        datastore->close();
    RecordCopyFile::remove(localCopyPath(account));
    if (m_credentials)
        m_credentials->forgetSecret(key);
    // This may drop the last reference to the account, so it must not be used from here on.
    m_accounts.removeIf([&](const std::shared_ptr<CloudAccount>& a) { return a->key() == key; });
    saveAccounts();
    m_observers.notify();
}

void CloudAccountManager::fetchInfoSoon(const QString& key)
{
    // One fetch per key at a time: repeated calls of info() while one is under way add nothing.
    if (m_infoFetches.contains(key))
        return;
    m_infoFetches.insert(key);
    // Queued, so a getter that asks for the info returns first and observers are not called from
    // inside it. The call is dropped if the manager is destroyed before it runs.
    QMetaObject::invokeMethod(this, [this, key] { fetchInfo(key); }, Qt::QueuedConnection);
}

// The fetch runs on a thread of its own; its answer finds the account again.
void CloudAccountManager::fetchInfo(const QString& key)
{
    const auto account = findAccount(key);
    // A password is loaded only for an account that was found, so the check below also covers a
    // null account.
    const auto password = account && m_credentials ? m_credentials->loadSecret(key) : std::nullopt;
    if (!password) {
        m_infoFetches.remove(key);
        return;
    }
    const RecordServiceConnection::Login login{account->service(), account->userId(), *password};
    m_infoSession.post<std::optional<QByteArray>>(
        [login, timeout = m_options.connectTimeoutSeconds](RecordServiceConnection& connection) {
            const auto name = connection.open(login, timeout)
                ? connection.queryValue("SELECT display_name FROM cloud.accounts WHERE owner = current_user")
                : std::nullopt;
            connection.close();
            return name;
        },
        [this, key](const std::optional<QByteArray>& name) {
            // Cleared on failure too, or the info could never be asked for again.
            m_infoFetches.remove(key);
            // Looked up by key because the account may have been unlinked meanwhile; the name is
            // then discarded. A failed fetch leaves any earlier name in place.
            const auto fetched = findAccount(key);
            if (!name || !fetched)
                return;
            fetched->m_info = CloudAccountInfo{QString::fromUtf8(*name)};
            m_observers.notify();
        });
}

std::shared_ptr<CloudAccount> CloudAccountManager::findAccount(const QString& key) const
{
    for (const auto& account : m_accounts) {
        if (account->key() == key)
            return account;
    }
    return nullptr;
}

QString CloudAccountManager::localCopyPath(const CloudAccount& account) const
{
    // The hash gives a fixed file name free of special characters, so the same account finds its
    // copy again after a restart. The 24 hex digits kept are the first 12 bytes.
    const QByteArray digest = QCryptographicHash::hash(account.key().toUtf8(), QCryptographicHash::Sha256);
    return m_options.localFolder + QStringLiteral("/records-") + QString::fromLatin1(digest.toHex().left(24))
        + QStringLiteral(".sqlite");
}

QByteArray CloudAccountManager::signature(const QString& state, const QString& account, const QString& service) const
{
    // The line breaks keep the fields apart: "ab" with "c" and "a" with "bc" would otherwise give
    // the same message.
    const QByteArray message = (state + QLatin1Char('\n') + account + QLatin1Char('\n') + service).toUtf8();
    return QMessageAuthenticationCode::hash(message, m_appSecret.toUtf8(), QCryptographicHash::Sha256);
}

void CloudAccountManager::loadAccounts()
{
    // Absent or malformed text parses to an empty array, which leaves no accounts linked.
    const QJsonArray stored = QJsonDocument::fromJson(m_defaults.stringForKey(kAccountsKey).toUtf8()).array();
    for (const QJsonValue& value : stored) {
        const QJsonObject object = value.toObject();
        const auto service = RecordServiceAddress::fromText(object.value("service").toString());
        const QString userId = object.value("account").toString();
        // An entry with an unreadable service or no account name is skipped, and the next
        // saveAccounts() drops it from the defaults, as that writes the list in memory.
        if (service && !userId.isEmpty())
            m_accounts.append(std::make_shared<CloudAccount>(this, userId, *service));
    }
}

void CloudAccountManager::saveAccounts()
{
    QJsonArray stored;
    // Passwords are left out; only the two parts that make up the account's key are written,
    // enough to rebuild it in loadAccounts().
    for (const auto& account : std::as_const(m_accounts))
        stored.append(QJsonObject{{"account", account->userId()}, {"service", account->service().toText()}});
    m_defaults.setObject(QString::fromUtf8(QJsonDocument(stored).toJson(QJsonDocument::Compact)), kAccountsKey);
    m_defaults.synchronize();
}

} // namespace platform
