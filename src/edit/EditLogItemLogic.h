#pragma once

#include "edit/ItemWorkingCopy.h"

#include <QString>

#include <memory>
#include <vector>

class AppCore;
class Category_Plinvo;
class Group;
class Logitem;

// State and rules of the item editor (phone and tablet): the item shown or
// the new item's category, the values on screen, the working copy, the rows
// of each mode, and the steps that end or switch an edit. Tablets show the
// name as the first row (rowOffset 1); phones show it above the table.
class EditLogItemLogic
{
public:
    enum class Row { Name, Entry, Add, Group, Note, None };
    // What an edit step left the screen to do.
    enum class Step {
        SwitchedToEdit,
        Saved,
        BackToView,
        // Close the screen: a new item cancelled, view mode left, or the item
        // or its category removed meanwhile (the edit is thrown away).
        Close,
        // Close the screen: the category was found removed as the item was
        // to be saved (the edit is thrown away).
        CategoryGone,
        NameRequired,
        GroupGone,
        Failed,
    };

    EditLogItemLogic(AppCore& core, int rowOffset);

    std::shared_ptr<Logitem> editLogItem;
    std::shared_ptr<Category_Plinvo> editCategory;
    std::shared_ptr<Group> editGroup;
    bool isFavourite = false;
    bool m_isEdit = false;
    bool noteHave = false;
    // The name and note on screen, in clear.
    QString name;
    QString note;

    AppCore& core() const { return m_core; }
    ItemWorkingCopy& workingCopy() { return m_workingCopy; }
    const ItemWorkingCopy& workingCopy() const { return m_workingCopy; }
    bool isAddMode() const { return !editLogItem; }
    bool isViewMode() const { return editLogItem && !m_isEdit; }
    // The item or the new item's category was deleted meanwhile.
    bool isRemoved() const;

    // With reloadAll, or in view mode: the values and the working list from
    // the store. Otherwise everything typed stays (a re-layout).
    void load(bool reloadAll);

    // Rows of the table.
    int rowOffset() const { return m_rowOffset; }
    int numberOfSections() const;
    int numberOfRows(int section) const;
    Row rowKind(int section, int row) const;
    // The list entry shown in a row of section 0, else none.
    ItemEntry entryAtRow(int row) const;
    int rowOfEntry(const ItemEntry& entry) const;
    // The entries with a row: in view mode only fields with a value, and pictures.
    const std::vector<ItemEntry>& shownEntries() const;
    QString groupText() const;

    // "Edit", "Done" and "Save" (the right button); a failed save is told by the store.
    Step editOrDone();
    // The right button on an item or category removed meanwhile: the edit
    // is thrown away and the screen closes.
    Step discardRemoved();
    // "Cancel" and the back button.
    Step cancel();
    // The confirmed deletion of a saved item; false when the save failed.
    bool deleteItem();
    // The star: in view mode stored at once; false when that save failed.
    bool toggleFavourite();
    // The group picker's answer: kind 2 the group, 1 none, others nothing.
    void doSaveGroupDelegate(const std::shared_ptr<Group>& group, qint64 kind);

private:
    void loadValues();
    void rebuildShown();

    AppCore& m_core;
    int m_rowOffset;
    ItemWorkingCopy m_workingCopy;
    std::vector<ItemEntry> m_shown;
};
