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
    // and the built-in categories and website templates with their template
    // fields rewritten, all saved as one change; then the cloud account is
    // unlinked. None when no row was made, also when the change could not be
    // saved (it is undone then, and told).
    std::shared_ptr<Setting> App_FirstEnter_init(const QString& password, const QString& hint);

    // The built-in categories and website templates with their template
    // fields written afresh, as one change; the launch repair's reseed.
    bool rewriteBuiltInCategories();

private:
    void writeBuiltInCategories();

    StoreStack& m_store;
    CategoryAccess& m_categories;
    DefaultWebsiteHelp& m_websiteTemplates;
    CloudLink& m_cloud;
};
