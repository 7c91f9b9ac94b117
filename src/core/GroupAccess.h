#pragma once

#include "core/model/ModelLists.h"

#include <QString>

#include <optional>

class ItemAccess;
class StoreStack;

// Groups: queries, order and deletion. Each operation that changes the store
// is one change: true when saved, false when the save failed and the change
// was undone.
class GroupAccess
{
public:
    GroupAccess(StoreStack& store, ItemAccess& items);

    GroupList doGetAllGroup();
    std::shared_ptr<Group> doGetGroupByUuid(const QString& uuid);
    bool doOrderAddGroup(const std::optional<GroupList>& groups);
    // isDeleteAll 0 moves the group's items to no group; other deletes them.
    // The remaining groups are numbered 1, 2, ... in the same change.
    bool doDeleteGroup(const std::shared_ptr<Group>& group, int isDeleteAll);

private:
    StoreStack& m_store;
    ItemAccess& m_items;
};
