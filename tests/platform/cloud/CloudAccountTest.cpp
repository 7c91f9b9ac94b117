/*
 * Follows an account through CloudAccountManager: signIn() yields a callback URL, handleOpenURL()
 * turns it into a linked account, and openDefaultDatastore() opens the local copy. The first case
 * builds a second manager on the same settings, credentials and folder to act out a restart, and
 * then unlinks. The second checks that altered, foreign and repeated URLs link nothing. Both need
 * the record service and are skipped by the fixture without it.
 */
#include "CloudServiceTest.h"
#include "SecretFixtures.h"

#include "platform/cloud/CipheredCredentialStore.h"

#include <QDir>
#include <QUrlQuery>

using platform::CloudAccountManager;

TEST_F(CloudServiceTest, LinkKeepsTheAccountAcrossRestartsAndUnlinkForgetsIt)
{
    QTemporaryDir folder;
    const QString settings = folder.filePath("UserDefaults.ini");
    platform::CloudClientOptions options;
    options.localFolder = folder.filePath("cloud");
    platform::UserDefaults defaults(settings);
    // One function serves for both directions, so applying it twice has to give the secret back.
    auto credentials = std::make_shared<platform::CipheredCredentialStore>(defaults, flipCipher, flipCipher);
    {
        // This manager ends with the block, before the second one is built; defaults and
        // credentials outlive it and carry the link over.
        CloudAccountManager manager("vk3n8q2w7r5t1xa", "m4p9z6c2h8j0s5e", defaults, credentials, options);
        int observed = 0;
        manager.addObserver(this, [&] { ++observed; });
        EXPECT_EQ(manager.linkedAccount(), nullptr);

        QString error;
        const auto url = signIn(manager, service.address, service.first.name, service.first.password, &error);
        ASSERT_TRUE(url) << error.toStdString();
        EXPECT_FALSE(url->toString().contains(service.first.password)) << "the callback carries no password";
        const auto account = manager.handleOpenURL(*url);
        ASSERT_TRUE(account);
        EXPECT_TRUE(account->isLinked());
        EXPECT_EQ(manager.linkedAccount(), account);
        EXPECT_EQ(account->userId(), service.first.name);

        // The display name comes after the link, with an observer call.
        EXPECT_FALSE(account->info());
        ASSERT_TRUE(waitUntil([&] { return account->info().has_value(); }));
        EXPECT_EQ(account->info()->displayName, "Alice Example");
        EXPECT_GE(observed, 1);
        ASSERT_TRUE(manager.openDefaultDatastore(account));
    }
    EXPECT_FALSE(fileText(settings).contains(service.first.password.toUtf8()));

    CloudAccountManager manager("vk3n8q2w7r5t1xa", "m4p9z6c2h8j0s5e", defaults, credentials, options);
    const auto account = manager.linkedAccount();
    ASSERT_TRUE(account) << "linked in an earlier run";
    auto datastore = manager.openDefaultDatastore(account);
    ASSERT_TRUE(datastore);
    ASSERT_TRUE(waitUntil([&] { return datastore->status().connected; })) << "signs in with the kept password";
    // "*.sqlite" matches the database alone. The pattern used after the unlink, "*.sqlite*", also
    // takes in SQLite's side files such as -wal and -shm, so none of them may stay behind.
    EXPECT_EQ(QDir(options.localFolder).entryList({"*.sqlite"}).size(), 1);

    account->unlink();
    EXPECT_FALSE(account->isLinked());
    EXPECT_EQ(manager.linkedAccount(), nullptr);
    EXPECT_FALSE(datastore->isOpen());
    EXPECT_FALSE(datastore->table("any").query()) << "a closed datastore cannot answer";
    EXPECT_TRUE(waitUntil([&] { return QDir(options.localFolder).entryList({"*.sqlite*"}).isEmpty(); }))
        << "the local copy goes";
    EXPECT_EQ(credentials->loadSecret(account->key()), std::nullopt);
    // The case still holds the account object, but once unlinked it opens nothing.
    EXPECT_EQ(manager.openDefaultDatastore(account), nullptr);
}

TEST_F(CloudServiceTest, OnlyTheCallbackOfAnIssuedLinkLinks)
{
    CloudDevice device;
    QString error;
    EXPECT_FALSE(signIn(*device.manager, service.address, service.first.name, "wrong password", &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_FALSE(error.contains("wrong password"));

    const auto url = signIn(*device.manager, service.address, service.first.name, service.first.password, &error);
    ASSERT_TRUE(url);
    // Copies the genuine URL and replaces one query item, so each altered URL differs from it in a
    // single value. The item is removed first because addQueryItem() would otherwise add a second
    // one of the same name.
    const auto tampered = [&](const QString& item, const QString& value) {
        QUrl changed = *url;
        QUrlQuery query(changed);
        query.removeQueryItem(item);
        query.addQueryItem(item, value);
        changed.setQuery(query);
        return changed;
    };
    const QUrl others[] = {
        QUrl("velkin://localhost/importDatabase?x=1"),
        tampered("state", QUuid::createUuid().toString(QUuid::WithoutBraces)),
        tampered("account", service.second.name),
        tampered("signature", "00"),
    };
    // These attempts come before the genuine URL, which must still link afterwards: a refused URL
    // does not use up the pending sign-in.
    for (const QUrl& other : others)
        EXPECT_EQ(device.manager->handleOpenURL(other), nullptr) << other.toString().toStdString();
    EXPECT_TRUE(device.manager->handleOpenURL(*url));
    EXPECT_EQ(device.manager->handleOpenURL(*url), nullptr) << "a callback completes one link only";
}
