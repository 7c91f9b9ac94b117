#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

namespace platform {
class CredentialStore;
class UserDefaults;
}

// The record service's password of each linked account, kept in the user
// defaults encrypted under the master password (the value cipher's data
// form). Nothing is kept, and nothing read back, while no master password
// is in memory.
namespace MasterPasswordCredentials {

using PasswordSource = std::function<QString()>;

// A store that encrypts under whatever the source gives at the time.
std::shared_ptr<platform::CredentialStore> store(platform::UserDefaults& defaults, PasswordSource password);
// Encrypts the accounts' kept passwords again under the new master
// password; false when one of them could not be read or kept.
bool reencrypt(platform::UserDefaults& defaults, const QStringList& accounts, const QString& oldPassword,
               const QString& newPassword);

} // namespace MasterPasswordCredentials
