/*
 * Reads the cloud client's settings from the user defaults with a built-in value behind each, and
 * stores a new service address there.
 */
#include "platform/cloud/CloudServiceSettings.h"

#include "platform/app/UserDefaults.h"

namespace platform {

namespace {

QString valueOr(const UserDefaults& defaults, const QString& key, const QString& fallback)
{
    // An empty stored string counts as not set, so storing an empty address brings the built-in
    // one back at the next read.
    const QString value = defaults.stringForKey(key);
    return value.isEmpty() ? fallback : value;
}

} // namespace

QString CloudServiceSettings::appKey() const
{
    return valueOr(m_defaults, QStringLiteral("CloudAppKey"), QStringLiteral("vk3n8q2w7r5t1xa"));
}

QString CloudServiceSettings::appSecret() const
{
    return valueOr(m_defaults, QStringLiteral("CloudAppSecret"), QStringLiteral("m4p9z6c2h8j0s5e"));
}

QString CloudServiceSettings::serviceAddress() const
{
    return valueOr(m_defaults, QStringLiteral("CloudServiceAddress"), QStringLiteral("127.0.0.1:5432/velkin_records"));
}

void CloudServiceSettings::setServiceAddress(const QString& address)
{
    m_defaults.setObject(address, QStringLiteral("CloudServiceAddress"));
}

} // namespace platform
