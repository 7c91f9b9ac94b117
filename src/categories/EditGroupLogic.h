#pragma once

#include "core/model/ModelLists.h"

#include <QString>

#include <functional>
#include <memory>

class AppCore;
class Group;

// State and rules of the group manager, which is also the group picker
// (phone and tablet): the rows, the counts, the current choice, and adding,
// renaming, deleting and reordering groups. Every change is saved at once and
// pushed to the cloud sync; a save that fails is undone and said.
class EditGroupLogic
{
public:
    enum class Row { Add, All, Default, Group };

    explicit EditGroupLogic(AppCore& core);

    // Set by the opener: the current choice (kind 0 all, 1 default, 2 the
    // group), whether the "All" row shows, and how the screen closes (0 back
    // on its stack, 1 modal or popover).
    std::shared_ptr<Group> selectGroup;
    qint64 selStly = 0;
    bool canSelAll = false;
    qint64 backStly = 0;
    bool m_isEdit = false;

    // Reloads the groups and counts; a chosen group that has lost its name
    // falls back to All.
    void initData();

    const GroupList& groupArray() const { return m_groupArray; }
    int numberOfRows() const;
    Row rowKind(int row) const;
    // The group of a group row, else none.
    std::shared_ptr<Group> groupAt(int row) const;
    int rowOfGroup(int index) const { return index + firstGroupRow(); }
    int firstGroupRow() const { return canSelAll ? 3 : 2; }
    // Whether the row carries the check mark.
    bool isChosen(int row) const;

    qint64 allCount() const { return m_allCount; }
    qint64 defaultCount() const { return m_defaultCount; }
    qint64 groupCount(const std::shared_ptr<Group>& group) const;
    // "%d" on phones; "%d item" below 2 and "%d items" from 2 on tablets.
    static QString countText(qint64 count, bool tablet);

    // The choice a tap on the row picks: (group, kind); false for the add row.
    bool choiceAt(int row, std::shared_ptr<Group>* group, qint64* kind) const;

    // A new group first in the order. An empty name adds nothing.
    bool DofinishAdd(const QString& name);
    // An empty or unchanged name changes nothing; false only when the save
    // failed (the old name stays).
    bool saveChangeGroup(const std::shared_ptr<Group>& group, const QString& name);
    // Whether deleting the group asks what to do with its items.
    bool hasItems(const std::shared_ptr<Group>& group) const;
    // With isDeleteAll the group's items go too, else they lose the group.
    bool deleteGroup(const std::shared_ptr<Group>& group, bool isDeleteAll);
    // Where a dragged group row may land: a group row, else where it was.
    int targetRow(int from, int proposed) const;
    bool moveGroup(int fromRow, int toRow);

private:
    // Saves change as one change and pushes pushed (none: a full push); a
    // failed save is undone and told by the store.
    bool finish(const std::function<void()>& change, const std::shared_ptr<Group>& pushed);

    AppCore& m_core;
    GroupList m_groupArray;
    qint64 m_allCount = 0;
    qint64 m_defaultCount = 0;
};
