/*
 * Maps table rows to groups and fixed entries, and turns edits of the list into saved changes.
 * initData() loads the ordered groups and the counts that the row methods read, so it has to run
 * before them and again after an add or delete, which leave the loaded list as it was. Adding,
 * renaming, deleting and moving go through finish(), which saves first and pushes to the cloud
 * only on success.
 */
#include "categories/EditGroupLogic.h"

#include "core/AppCore.h"
#include "core/DeletionRule.h"
#include "core/model/Group.h"
#include "platform/app/Analytics.h"

EditGroupLogic::EditGroupLogic(AppCore& core)
    : m_core(core)
{
}

void EditGroupLogic::initData()
{
    // A choice of kind 2 needs a group that still has a name; without one the check mark would sit
    // on no row.
    if (selStly == 2 && (!selectGroup || selectGroup->groupName().isNull())) {
        selStly = 0;
        selectGroup = nullptr;
    }
    m_groupArray = m_core.groups().doGetAllGroup();
    m_allCount = qint64(m_core.items().doGetAllLogItem_isFavorite(0).size());
    m_defaultCount =
        qint64(m_core.items().doGetAllLogItemForGroup_isSysGroup_forCategroy_isSysCategory(nullptr, 1, nullptr, 0).size());
}

int EditGroupLogic::numberOfRows() const
{
    return int(m_groupArray.size()) + firstGroupRow();
}

EditGroupLogic::Row EditGroupLogic::rowKind(int row) const
{
    if (row == 0)
        return Row::Add;
    if (canSelAll && row == 1)
        return Row::All;
    // Default is the last fixed row, just before the groups. With canSelAll the rows are 0 Add, 1
    // All, 2 Default and groups from 3; without it, 0 Add, 1 Default and groups from 2.
    if (row == firstGroupRow() - 1)
        return Row::Default;
    return Row::Group;
}

std::shared_ptr<Group> EditGroupLogic::groupAt(int row) const
{
    // Fixed rows give a negative index and rows past the end one too large; both return none.
    const int index = row - firstGroupRow();
    if (index < 0 || index >= int(m_groupArray.size()))
        return nullptr;
    return m_groupArray[index];
}

bool EditGroupLogic::isChosen(int row) const
{
    // No check mark shows while editing, when taps do not choose.
    if (m_isEdit)
        return false;
    switch (rowKind(row)) {
    case Row::All:
        return selStly == 0;
    case Row::Default:
        return selStly == 1;
    case Row::Group:
        // Compares object identity, not names, so two groups with the same name are not both
        // marked.
        return selectGroup && groupAt(row) == selectGroup;
    case Row::Add:
        break;
    }
    return false;
}

qint64 EditGroupLogic::groupCount(const std::shared_ptr<Group>& group) const
{
    return qint64(m_core.items().doGetAllLogItemForGroup(group).size());
}

QString EditGroupLogic::countText(qint64 count, bool tablet)
{
    if (!tablet)
        return QString::number(count);
    // Zero also takes the singular: 0 gives "0 item", 1 gives "1 item" and 2 gives "2 items".
    return QStringLiteral("%1 %2").arg(count).arg(count < 2 ? QStringLiteral("item") : QStringLiteral("items"));
}

bool EditGroupLogic::choiceAt(int row, std::shared_ptr<Group>* group, qint64* kind) const
{
    switch (rowKind(row)) {
    case Row::Add:
        return false;
    case Row::All:
        *group = nullptr;
        *kind = 0;
        return true;
    case Row::Default:
        *group = nullptr;
        *kind = 1;
        return true;
    case Row::Group:
        *group = groupAt(row);
        *kind = 2;
        return *group != nullptr;
    }
    return false;
}

bool EditGroupLogic::finish(const std::function<void()>& change, const std::shared_ptr<Group>& pushed)
{
    if (!m_core.store().saveChange(change))
        return false;
    // pushed is a reference, so a group that change creates during the save is already filled in
    // here.
    m_core.cloud().dropbox_LocalChangeToServer(pushed);
    return true;
}

bool EditGroupLogic::DofinishAdd(const QString& name)
{
    if (name.isEmpty())
        return false;
    std::shared_ptr<Group> group;
    const auto add = [&] {
        group = m_core.store().managedObjectContext()->insert<Group>();
        group->setUuid(StoreStack::getAppUuid());
        group->setStatus(0);
        group->setGroupName(name);
        group->setFloat1(0);
        if (m_groupArray.empty()) {
            group->setFloat1(1);
        } else {
            // The new group keeps 0 while the existing ones are numbered from 1 in their present
            // order: A, B become 1, 2 and the new group sorts before them.
            qint64 position = 1;
            for (const auto& existing : m_groupArray)
                DeletionRule::placeAt(*existing, position++);
        }
    };
    if (!finish(add, group))
        return false;
    platform::Analytics::logEvent(QStringLiteral("3_GRO_NEW"));
    return true;
}

bool EditGroupLogic::saveChangeGroup(const std::shared_ptr<Group>& group, const QString& name)
{
    // Returns true although nothing was saved, so a caller that must react to an empty name has to
    // check for it itself.
    if (!group || name.isEmpty() || name == group->groupName())
        return true;
    const auto rename = [&] {
        group->setGroupName(name);
        DeletionRule::stampIfTracked(*group);
    };
    if (!finish(rename, group))
        return false;
    platform::Analytics::logEvent(QStringLiteral("3_GRO_RENAME"));
    return true;
}

bool EditGroupLogic::hasItems(const std::shared_ptr<Group>& group) const
{
    return !m_core.items().doGetAllLogItemForGroup(group).empty();
}

bool EditGroupLogic::deleteGroup(const std::shared_ptr<Group>& group, bool isDeleteAll)
{
    if (!group)
        return false;
    if (!finish([&] { m_core.groups().doDeleteGroup(group, isDeleteAll ? 1 : 0); }, nullptr))
        return false;
    platform::Analytics::logEvent(QStringLiteral("3_GRO_DEL"));
    return true;
}

int EditGroupLogic::targetRow(int from, int proposed) const
{
    // With canSelAll and four groups, rows 3 to 6 are valid: dragging row 5 to row 1 gives 5 back,
    // to row 3 gives 3.
    return proposed >= firstGroupRow() && proposed < numberOfRows() ? proposed : from;
}

bool EditGroupLogic::moveGroup(int fromRow, int toRow)
{
    const int from = fromRow - firstGroupRow();
    const int to = toRow - firstGroupRow();
    if (from < 0 || to < 0 || from >= int(m_groupArray.size()) || to >= int(m_groupArray.size()))
        return false;
    auto group = m_groupArray[from];
    m_groupArray.erase(m_groupArray.begin() + from);
    // The target index counts after the removal: moving A in A, B, C from index 0 to 2 leaves B,
    // C, then inserts A at the end. The loaded list keeps this order even if the save below fails,
    // so callers reload.
    m_groupArray.insert(m_groupArray.begin() + to, group);
    if (!finish([&] { m_core.groups().doOrderAddGroup(m_groupArray); }, nullptr))
        return false;
    platform::Analytics::logEvent(QStringLiteral("3_GRO_SORT"));
    return true;
}
