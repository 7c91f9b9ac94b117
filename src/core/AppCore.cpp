#include "core/AppCore.h"

#include "core/model/Setting.h"

AppCore::AppCore(const DataFolder& folder)
    : m_folder(folder)
    , m_defaults(folder.userDefaultsFile())
    , m_store(folder.documents)
    , m_cloud(m_session)
    , m_defaultWebHelper(m_store, m_categories, m_session)
    , m_items(m_store, m_defaultWebHelper)
    , m_categories(m_store, m_items)
    , m_groups(m_store, m_items)
    , m_seeding(m_store, m_categories, m_defaultWebHelper, m_cloud)
    , m_repair(m_store, m_items, m_categories, m_defaultWebHelper, m_seeding, m_defaults)
    , m_lists(m_categories, m_items, m_defaultWebHelper, m_session)
    , m_database(m_store)
{
    // The template tables are constant and touch no store; item queries need them.
    m_defaultWebHelper.initData();
}

bool AppCore::eraseAllDate()
{
    m_cloud.dropDatastore();
    m_session.setTarnel(QString());
    if (m_store.eraseAllDate())
        return true;
    // The store is as it was, reopened: the session holds its row again.
    const auto settings = m_store.managedObjectContext()->fetch<Setting>();
    m_session.setAppSetting(settings.empty() ? nullptr : settings.front());
    return false;
}
