/*
 * Builds a credential store whose encrypt and decrypt callbacks ask the password source anew on
 * each call, and uses two such stores with fixed passwords to move secrets from the old master
 * password to the new one.
 */
#include "sync/MasterPasswordCredentials.h"

#include "core/Sarvex.h"
#include "platform/cloud/CipheredCredentialStore.h"

namespace MasterPasswordCredentials {

std::shared_ptr<platform::CredentialStore> store(platform::UserDefaults& defaults, PasswordSource password)
{
    auto encrypt = [password](const QByteArray& plain) -> std::optional<QByteArray> {
        const QString key = password();
        return key.isEmpty() ? std::nullopt : Sarvex::data_encrypt(plain, key);
    };
    auto decrypt = [password](const QByteArray& sealed) -> std::optional<QByteArray> {
        const QString key = password();
        return key.isEmpty() ? std::nullopt : Sarvex::data_decrypt(sealed, key);
    };
    return std::make_shared<platform::CipheredCredentialStore>(defaults, encrypt, decrypt);
}

bool reencrypt(platform::UserDefaults& defaults, const QStringList& accounts, const QString& oldPassword,
               const QString& newPassword)
{
    const auto before = store(defaults, [oldPassword] { return oldPassword; });
    const auto after = store(defaults, [newPassword] { return newPassword; });
    bool kept = true;
    for (const QString& account : accounts) {
        const auto secret = before->loadSecret(account);
        // kept stands last so that storeSecret still runs after an earlier failure: with three
        // accounts and the second unreadable, the first and third are stored again and the result
        // is false.
        kept = secret && after->storeSecret(account, *secret) && kept;
    }
    return kept;
}

} // namespace MasterPasswordCredentials
