#pragma once

// Reaching the test record service that scripts/record-service starts, and
// linking throwaway devices to its accounts.

#include "platform/app/UserDefaults.h"
#include "platform/cloud/CloudAccountManager.h"
#include "platform/cloud/CredentialStore.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QHash>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <QUuid>

#include <memory>
#include <optional>

struct RecordServiceAccount
{
    QString name;
    QString password;
};

struct RecordService
{
    platform::RecordServiceAddress address;
    RecordServiceAccount first;
    RecordServiceAccount second;
    QString folder;   // the cluster's folder
    QString control;  // scripts/record-service

    // Absent when the variables scripts/record-service prints are not set.
    static std::optional<RecordService> fromEnvironment()
    {
        return fromVariables([](const char* name) { return qEnvironmentVariable(name); });
    }

    // A service of the caller's own, for cases that stop and start its
    // server while others use the shared one; absent when it cannot start.
    std::optional<RecordService> startOwn() const
    {
        if (control.isEmpty())
            return std::nullopt;
        QProcess process;
        process.start("bash", QStringList{control, "up"});
        if (!process.waitForFinished(60000) || process.exitCode() != 0)
            return std::nullopt;
        QHash<QString, QString> variables;
        const QString printed = QString::fromUtf8(process.readAllStandardOutput());
        for (const QString& line : printed.split('\n', Qt::SkipEmptyParts)) {
            const qsizetype equals = line.indexOf('=');
            if (line.startsWith("export ") && equals > 0)
                variables.insert(line.mid(7, equals - 7), line.mid(equals + 1).remove('\''));
        }
        return fromVariables([&](const char* name) { return variables.value(name); });
    }

    template <class Lookup>
    static std::optional<RecordService> fromVariables(Lookup variable)
    {
        const auto address = platform::RecordServiceAddress::fromText(variable("VELKIN_RECORD_SERVICE"));
        const RecordServiceAccount first{variable("VELKIN_RECORD_ACCOUNT_A"), variable("VELKIN_RECORD_PASSWORD_A")};
        const RecordServiceAccount second{variable("VELKIN_RECORD_ACCOUNT_B"), variable("VELKIN_RECORD_PASSWORD_B")};
        if (!address || first.name.isEmpty() || second.name.isEmpty())
            return std::nullopt;
        return RecordService{*address, first, second, variable("VELKIN_RECORD_SERVICE_DIR"),
                             variable("VELKIN_RECORD_SERVICE_CONTROL")};
    }

    bool isControllable() const { return !control.isEmpty() && !folder.isEmpty(); }

    // Runs a command of scripts/record-service on the service's folder.
    bool run(const QString& command, const QStringList& arguments = {}, QByteArray* output = nullptr) const
    {
        QProcess process;
        process.start("bash", QStringList{control, command, folder} + arguments);
        if (!process.waitForFinished(30000) || process.exitCode() != 0)
            return false;
        if (output)
            *output = process.readAllStandardOutput().trimmed();
        return true;
    }

    // A new account of its own, with an empty datastore, its display name
    // its id unless given; absent when the service cannot be controlled.
    std::optional<RecordServiceAccount> addAccount(std::optional<QString> displayName = std::nullopt) const
    {
        const QString name = "t" + QUuid::createUuid().toString(QUuid::Id128);
        QByteArray password;
        if (!isControllable() || !run("add-account", {name, displayName.value_or(name)}, &password)
            || password.isEmpty())
            return std::nullopt;
        return RecordServiceAccount{name, QString::fromUtf8(password)};
    }
};

// Secrets in memory, for tests that are not about keeping them.
class MemoryCredentialStore : public platform::CredentialStore
{
public:
    bool storeSecret(const QString& account, const QString& secret) override
    {
        m_secrets.insert(account, secret);
        return true;
    }
    std::optional<QString> loadSecret(const QString& account) const override
    {
        const auto it = m_secrets.constFind(account);
        return it == m_secrets.constEnd() ? std::nullopt : std::optional(*it);
    }
    void forgetSecret(const QString& account) override { m_secrets.remove(account); }

private:
    QHash<QString, QString> m_secrets;
};

// Runs the event loop until the condition holds or the time is up.
template <typename Condition>
bool waitUntil(Condition condition, int timeoutMs = 5000)
{
    QDeadlineTimer deadline(timeoutMs);
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(2);
    }
    return true;
}

// Signs in as the link panel does and waits for the answer: the callback
// URL that completes the link, or absent with the error.
inline std::optional<QUrl> signIn(platform::CloudAccountManager& manager, const platform::RecordServiceAddress& address,
                                  const QString& account, const QString& password, QString* error = nullptr)
{
    std::optional<std::optional<QUrl>> answer;
    manager.authorize(address, account, password, [&](const std::optional<QUrl>& callback, const QString& message) {
        answer = callback;
        if (error)
            *error = message;
    });
    if (!waitUntil([&] { return answer.has_value(); }, 30000))
        return std::nullopt;
    return *answer;
}

// One device of the cloud client: its own settings file and local folder.
class CloudDevice
{
public:
    CloudDevice()
        : m_defaults(m_folder.filePath("UserDefaults.ini"))
        , m_credentials(std::make_shared<MemoryCredentialStore>())
    {
        platform::CloudClientOptions options;
        options.localFolder = m_folder.filePath("cloud");
        options.retryIntervalMs = 100;
        options.connectTimeoutSeconds = 2;
        manager = std::make_shared<platform::CloudAccountManager>("vk3n8q2w7r5t1xa", "m4p9z6c2h8j0s5e", m_defaults,
                                                                  m_credentials, options);
    }

    // Links the account as the link panel would.
    std::shared_ptr<platform::CloudAccount> link(const RecordService& service, const RecordServiceAccount& account)
    {
        const auto url = signIn(*manager, service.address, account.name, account.password);
        return url ? manager->handleOpenURL(*url) : nullptr;
    }

    // The account's datastore once it reports connected, else none.
    std::shared_ptr<platform::CloudDatastore> connectedDatastore(const std::shared_ptr<platform::CloudAccount>& account)
    {
        auto datastore = manager->openDefaultDatastore(account);
        if (!datastore || !waitUntil([&] { return datastore->status().connected; }))
            return nullptr;
        return datastore;
    }

    QString folder() const { return m_folder.path(); }
    platform::UserDefaults& defaults() { return m_defaults; }

    std::shared_ptr<platform::CloudAccountManager> manager;

private:
    QTemporaryDir m_folder;
    platform::UserDefaults m_defaults;
    std::shared_ptr<MemoryCredentialStore> m_credentials;
};
