#pragma once

#include "platform/cloud/CredentialStore.h"

#include <QByteArray>

#include <functional>

namespace platform {

class UserDefaults;

// Secrets kept in the user defaults, encrypted by the caller's cipher (the
// app gives its master-password cipher). A cipher that fails stores nothing.
class CipheredCredentialStore : public CredentialStore
{
public:
    using Cipher = std::function<std::optional<QByteArray>(const QByteArray&)>;

    CipheredCredentialStore(UserDefaults& defaults, Cipher encrypt, Cipher decrypt);

    bool storeSecret(const QString& account, const QString& secret) override;
    std::optional<QString> loadSecret(const QString& account) const override;
    void forgetSecret(const QString& account) override;

    // The defaults key that holds the account's secret.
    static QString keyFor(const QString& account);

private:
    UserDefaults& m_defaults;
    Cipher m_encrypt;
    Cipher m_decrypt;
};

} // namespace platform
