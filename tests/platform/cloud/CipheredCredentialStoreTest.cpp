/*
 * Checks that CipheredCredentialStore encrypts a secret with one given function before it goes
 * into UserDefaults and decrypts it with the other on loading. Both functions map bytes to
 * optional bytes, so a case can put in one that fails.
 */
#include "platform/cloud/CipheredCredentialStore.h"

#include "platform/app/UserDefaults.h"
#include "SecretFixtures.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using platform::CipheredCredentialStore;

namespace {

// A cipher that fails on any input; the empty optional is how it reports that.
std::optional<QByteArray> refuse(const QByteArray&)
{
    return std::nullopt;
}

} // namespace

TEST(CipheredCredentialStore, KeepsTheSecretOnlyEncrypted)
{
    QTemporaryDir folder;
    const QString path = folder.filePath("UserDefaults.ini");
    const QString password = "s3cret-Passw0rd";
    {
        platform::UserDefaults defaults(path);
        CipheredCredentialStore store(defaults, flipCipher, flipCipher);
        ASSERT_TRUE(store.storeSecret("alice@127.0.0.1:5432/velkin_records", password));
    }
    EXPECT_FALSE(fileText(path).contains(password.toUtf8()));
    // Base64 is searched for as well, because a password merely encoded would slip past the search
    // for its plain text.
    EXPECT_FALSE(fileText(path).contains(password.toUtf8().toBase64()));

    platform::UserDefaults defaults(path);
    CipheredCredentialStore store(defaults, flipCipher, flipCipher);
    EXPECT_EQ(store.loadSecret("alice@127.0.0.1:5432/velkin_records"), password);
    EXPECT_EQ(store.loadSecret("bob@127.0.0.1:5432/velkin_records"), std::nullopt);

    store.forgetSecret("alice@127.0.0.1:5432/velkin_records");
    EXPECT_EQ(store.loadSecret("alice@127.0.0.1:5432/velkin_records"), std::nullopt);
}

TEST(CipheredCredentialStore, AFailingCipherStoresNothing)
{
    QTemporaryDir folder;
    platform::UserDefaults defaults(folder.filePath("UserDefaults.ini"));
    CipheredCredentialStore sealed(defaults, refuse, flipCipher);
    EXPECT_FALSE(sealed.storeSecret("alice", "pw"));
    // A failed encryption leaves no entry at all, so the key reads as an invalid QVariant.
    EXPECT_EQ(defaults.objectForKey(CipheredCredentialStore::keyFor("alice")), QVariant());

    // Now encrypting works and decrypting fails: the entry exists, but loadSecret() answers
    // nullopt just as for an absent one.
    CipheredCredentialStore store(defaults, flipCipher, refuse);
    ASSERT_TRUE(store.storeSecret("alice", "pw"));
    EXPECT_EQ(store.loadSecret("alice"), std::nullopt) << "a secret that does not decrypt is no secret";
}
