#pragma once

#include "platform/cloud/CloudAccount.h"
#include "platform/cloud/CloudClientOptions.h"
#include "platform/cloud/CloudDatastore.h"
#include "platform/cloud/CredentialStore.h"
#include "platform/cloud/ObserverList.h"
#include "platform/cloud/RecordServiceSession.h"

#include <QHash>
#include <QObject>
#include <QUrl>

#include <functional>
#include <memory>

namespace platform {

class UserDefaults;

// The cloud client's entry point: the accounts this device has linked (kept
// in the user defaults, their passwords in the credential store), linking,
// the link callback, and each account's default datastore.
//
// Linking: linkFromController asks the installed presenter to show a login
// panel over the screen; the panel checks the login with `authorize` and
// hands the callback URL it gets to the app's URL entry point, which gives
// it to handleOpenURL. The URL carries no password: the manager holds it
// for the link it issued and only for that.
class CloudAccountManager : public QObject
{
    Q_OBJECT

public:
    using LinkPresenter = std::function<void(QObject* controller, CloudAccountManager& manager)>;
    // The callback URL that completes a link, or absent with a one-line
    // message for the person.
    using SignInDone = std::function<void(const std::optional<QUrl>& callback, const QString& error)>;

    CloudAccountManager(QString appKey, QString appSecret, UserDefaults& defaults,
                        std::shared_ptr<CredentialStore> credentials, CloudClientOptions options = {});
    ~CloudAccountManager() override;

    // The process's shared manager, installed by the app at launch; the
    // client itself never reads it, so managers of two devices can live in
    // one process.
    static void setSharedManager(std::shared_ptr<CloudAccountManager> manager);
    static std::shared_ptr<CloudAccountManager> sharedManager();

    QString appKey() const { return m_appKey; }
    // The first linked account, or none.
    std::shared_ptr<CloudAccount> linkedAccount() const;
    QList<std::shared_ptr<CloudAccount>> linkedAccounts() const { return m_accounts; }

    void setLinkPresenter(LinkPresenter presenter) { m_presenter = std::move(presenter); }
    void linkFromController(QObject* controller);
    // Signs in to the service with the login on a thread of its own, so the
    // window goes on meanwhile; `done` hears the answer on the event loop,
    // and never once the manager is gone.
    void authorize(const RecordServiceAddress& service, const QString& account, const QString& password,
                   SignInDone done);
    // The linked account when the URL completes a link this manager issued;
    // none for any other URL.
    std::shared_ptr<CloudAccount> handleOpenURL(const QUrl& url);

    // Called after every change of the linked accounts or their info.
    void addObserver(const void* owner, std::function<void()> block);
    void removeObserver(const void* owner);

    // The account's default datastore, opened on first use and kept; none
    // when the account is not linked here or its local copy cannot be used.
    std::shared_ptr<CloudDatastore> openDefaultDatastore(const std::shared_ptr<CloudAccount>& account);

private:
    friend class CloudAccount;

    struct PendingLink
    {
        QString account;
        RecordServiceAddress service;
        QString password;
    };

    QUrl issueLink(const PendingLink& link);
    void unlink(CloudAccount& account);
    void fetchInfoSoon(const QString& key);
    void fetchInfo(const QString& key);
    std::shared_ptr<CloudAccount> findAccount(const QString& key) const;
    QString localCopyPath(const CloudAccount& account) const;
    QByteArray signature(const QString& state, const QString& account, const QString& service) const;
    void loadAccounts();
    void saveAccounts();

    QString m_appKey;
    QString m_appSecret;
    UserDefaults& m_defaults;
    std::shared_ptr<CredentialStore> m_credentials;
    CloudClientOptions m_options;
    LinkPresenter m_presenter;
    ObserverList m_observers;
    QList<std::shared_ptr<CloudAccount>> m_accounts;
    QHash<QString, std::shared_ptr<CloudDatastore>> m_datastores;
    QHash<QString, PendingLink> m_pendingLinks;
    QSet<QString> m_infoFetches;
    RecordServiceSession m_infoSession;
    RecordServiceSession m_signInSession;
};

} // namespace platform
