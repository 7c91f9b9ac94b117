#pragma once

#include <QString>

#include <optional>

namespace platform {

// Keeps an account's secret (the service password) for later sign-ins.
// Implementations never keep it in the clear.
class CredentialStore
{
public:
    virtual ~CredentialStore() = default;

    // False when the secret could not be kept; nothing is stored then.
    virtual bool storeSecret(const QString& account, const QString& secret) = 0;
    virtual std::optional<QString> loadSecret(const QString& account) const = 0;
    virtual void forgetSecret(const QString& account) = 0;
};

} // namespace platform
