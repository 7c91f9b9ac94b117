/*
 * A linked account as callers see it; unlinking and fetching its details are passed to the
 * manager, held weakly so that an account outliving it merely counts as unlinked.
 */
#include "platform/cloud/CloudAccount.h"

#include "platform/cloud/CloudAccountManager.h"

namespace platform {

CloudAccount::CloudAccount(CloudAccountManager* manager, QString userId, RecordServiceAddress service)
    : m_manager(manager)
    , m_userId(std::move(userId))
    , m_service(std::move(service))
{
}

QString CloudAccount::key() const
{
    return m_userId + QLatin1Char('@') + m_service.toText();
}

void CloudAccount::unlink()
{
    if (isLinked())
        m_manager->unlink(*this);
}

std::optional<CloudAccountInfo> CloudAccount::info() const
{
    if (!m_info && isLinked())
        m_manager->fetchInfoSoon(key());
    // The first call usually returns nothing, as the fetch it asks for is only queued.
    return m_info;
}

} // namespace platform
