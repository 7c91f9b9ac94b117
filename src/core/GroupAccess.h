#pragma once

#include "core/model/ModelLists.h"

#include <QString>

#include <optional>

class ItemAccess;
class StoreStack;

// Groups: queries, order and deletion.
class GroupAccess
{
public:
    GroupAccess(StoreStack& store, ItemAccess& items);

    GroupList doGetAllGroup();
    std::shared_ptr<Group> doGetGroupByUuid(const QString& uuid);
    void doOrderAddGroup(const std::optional<GroupList>& groups);
    // isDeleteAll 0 moves the group's items to no group; other deletes them.
    void doDeleteGroup(const std::shared_ptr<Group>& group, int isDeleteAll);

private:
    StoreStack& m_store;
    ItemAccess& m_items;
};
