// Groups: queries, order and deletion.
#include "core/GroupAccess.h"

#include "core/DeletionRule.h"
#include "core/ItemAccess.h"
#include "core/StoreStack.h"
#include "core/model/Group.h"
#include "core/model/Logitem.h"

#include <algorithm>

GroupAccess::GroupAccess(StoreStack& store, ItemAccess& items)
    : m_store(store)
    , m_items(items)
{
}

GroupList GroupAccess::doGetAllGroup()
{
    auto groups = m_store.managedObjectContext()->fetch<Group>([](const Group& g) { return g.status() == 0; });
    // Stable, so groups with equal float1 keep the order in which they were fetched.
    std::stable_sort(groups.begin(), groups.end(), [](const auto& a, const auto& b) { return a->float1() < b->float1(); });
    return groups;
}

std::shared_ptr<Group> GroupAccess::doGetGroupByUuid(const QString& uuid)
{
    // An empty uuid would otherwise match a live group stored without one.
    if (uuid.isEmpty())
        return nullptr;
    auto groups =
        m_store.managedObjectContext()->fetch<Group>([&](const Group& g) { return g.status() == 0 && g.uuid() == uuid; });
    return groups.empty() ? nullptr : groups.front();
}

// Numbers the given groups from 1 in list order, or all live groups in their present order when no
// list is given. Groups at 1, 3 and 4 become 1, 2 and 3, and only the last two are written.
bool GroupAccess::doOrderAddGroup(const std::optional<GroupList>& groups)
{
    const GroupList set = groups ? *groups : doGetAllGroup();
    return m_store.saveChange([&] {
        qint64 position = 1;
        for (const auto& group : set)
            DeletionRule::placeAt(*group, position++);
    });
}

bool GroupAccess::doDeleteGroup(const std::shared_ptr<Group>& group, int isDeleteAll)
{
    if (!group || group->isGone())
        return true;
    auto* context = m_store.managedObjectContext();
    return m_store.saveChange([&] {
        for (const auto& item : group->logitems()) {
            if (isDeleteAll != 0) {
                m_items.doDeleteLogitem(item);
            } else {
                // The item outlives its group, so a tracked one is stamped as edited for the sync.
                DeletionRule::stampIfTracked(*item);
                item->setParentUuid2(QString());
                item->setGroup(nullptr);
            }
        }
        DeletionRule::deleteRow(*context, group);
        // Runs inside the same change, after the deletion: a tombstoned group has status 1, so
        // doGetAllGroup() no longer returns it and the numbers close up.
        doOrderAddGroup(std::nullopt);
    });
}
