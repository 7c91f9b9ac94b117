#pragma once

#include <QString>

class CategoryAccess;
class DefaultWebsiteHelp;
class ItemAccess;
class Seeding;
class StoreStack;

namespace platform {
class UserDefaults;
}

// The launch repair pass: a migration once per installed version (and again
// after a restore), then the repairs of every launch, before any screen
// shows. The whole pass is one change; the migration's markers are written
// only once it is in the store file.
class LaunchRepair
{
public:
    LaunchRepair(StoreStack& store, ItemAccess& items, CategoryAccess& categories,
                 DefaultWebsiteHelp& websiteTemplates, Seeding& seeding, platform::UserDefaults& defaults);

    void enterCheck();
    // Removes fields and pictures without a live owner item, as one change.
    bool checkLogitemPerty();
    // Removes user-made template fields without a named owner category, as
    // one change.
    bool checkCategoryPerty();

private:
    void migrateVersion(bool hasMarker);
    void updateVersionAndReseed(bool hasMarker);
    // A built-in category missing, or one (or a website template) without
    // its template fields: a seeding that did not finish.
    bool builtInsIncomplete();
    void makeDateFields();
    void renameExpirationFields();
    void repairLegacyCategories();
    void moveToOthers(const QString& uuid);
    void renumberUserCategories();
    void deleteItemsWithoutCategory();

    StoreStack& m_store;
    ItemAccess& m_items;
    CategoryAccess& m_categories;
    DefaultWebsiteHelp& m_websiteTemplates;
    Seeding& m_seeding;
    platform::UserDefaults& m_defaults;
};
