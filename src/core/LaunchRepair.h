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
// shows.
class LaunchRepair
{
public:
    LaunchRepair(StoreStack& store, ItemAccess& items, CategoryAccess& categories,
                 DefaultWebsiteHelp& websiteTemplates, Seeding& seeding, platform::UserDefaults& defaults);

    void enterCheck();
    // Removes fields and pictures without a live owner item, and saves.
    void checkLogitemPerty();
    // Removes user-made template fields without a named owner category, and saves.
    void checkCategoryPerty();

private:
    void migrateVersion(bool hasMarker);
    void updateVersionAndReseed(bool hasMarker);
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
