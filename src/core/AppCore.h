#pragma once

#include "core/CategoryAccess.h"
#include "core/CloudLink.h"
#include "core/DataBaseManger.h"
#include "core/DataFolder.h"
#include "core/DefaultWebsiteHelp.h"
#include "core/GroupAccess.h"
#include "core/ItemAccess.h"
#include "core/LaunchRepair.h"
#include "core/Seeding.h"
#include "core/Session.h"
#include "core/StoreStack.h"
#include "core/lists/ListBuilder.h"
#include "platform/app/UserDefaults.h"

// The core of one app instance over one data folder: its store, its session,
// its user defaults and the data access, seeding, repair and list building
// that work on them. Nothing here reaches another instance, so two of them
// live side by side in one process as two devices.
class AppCore
{
public:
    explicit AppCore(const DataFolder& folder);

    const DataFolder& folder() const { return m_folder; }
    platform::UserDefaults& defaults() { return m_defaults; }
    StoreStack& store() { return m_store; }
    const StoreStack& store() const { return m_store; }
    Session& session() { return m_session; }
    const Session& session() const { return m_session; }
    CloudLink& cloud() { return m_cloud; }
    const CloudLink& cloud() const { return m_cloud; }
    DefaultWebsiteHelp& defaultWebHelper() { return m_defaultWebHelper; }
    ItemAccess& items() { return m_items; }
    CategoryAccess& categories() { return m_categories; }
    GroupAccess& groups() { return m_groups; }
    Seeding& seeding() { return m_seeding; }
    LaunchRepair& repair() { return m_repair; }
    ListBuilder& lists() { return m_lists; }
    DataBaseManger& database() { return m_database; }

    // Erase-all: the cloud datastore is dropped, the password in memory and
    // every row of the store go. False (told, nothing erased) only when the
    // store could neither be emptied nor removed.
    bool eraseAllDate();

private:
    DataFolder m_folder;
    platform::UserDefaults m_defaults;
    StoreStack m_store;
    Session m_session;
    CloudLink m_cloud;
    // The keeper and the data access refer to one another; each only keeps
    // the reference until it is called.
    DefaultWebsiteHelp m_defaultWebHelper;
    ItemAccess m_items;
    CategoryAccess m_categories;
    GroupAccess m_groups;
    Seeding m_seeding;
    LaunchRepair m_repair;
    ListBuilder m_lists;
    DataBaseManger m_database;
};
