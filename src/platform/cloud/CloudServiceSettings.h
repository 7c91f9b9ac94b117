#pragma once

#include <QString>

namespace platform {

class UserDefaults;

// Settings of the cloud client kept in the user defaults, with the values
// the app was built with as their defaults.
class CloudServiceSettings
{
public:
    explicit CloudServiceSettings(UserDefaults& defaults) : m_defaults(defaults) {}

    // The app's key and secret with the record service.
    QString appKey() const;
    QString appSecret() const;
    // The address the link panel offers first.
    QString serviceAddress() const;
    void setServiceAddress(const QString& address);

private:
    UserDefaults& m_defaults;
};

} // namespace platform
