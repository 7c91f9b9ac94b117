#pragma once

#include <QString>

#include <memory>

class CategoryAccess;
class CloudLink;
class DefaultWebsiteHelp;
class Setting;
class StoreStack;

// First-run seeding: the settings row for a new master password, and the
// built-in categories with their template fields written afresh.
class Seeding
{
public:
    Seeding(StoreStack& store, CategoryAccess& categories, DefaultWebsiteHelp& websiteTemplates, CloudLink& cloud);

    // The Setting row for a non-empty password when none exists (returned),
    // and the built-in categories with their template fields rewritten; then
    // the website templates are repaired, the store saved and the cloud
    // account unlinked.
    std::shared_ptr<Setting> App_FirstEnter_init(const QString& password, const QString& hint);

private:
    StoreStack& m_store;
    CategoryAccess& m_categories;
    DefaultWebsiteHelp& m_websiteTemplates;
    CloudLink& m_cloud;
};
