#pragma once

#include <QString>

#include <memory>

class AppCore;
class Category_Plinvo;
class Group;
class ItemWorkingCopy;
class Logitem;

// The item-level values an editor shows and saves with the field list.
struct ItemValues
{
    QString name; // as typed; empty asks the website field for a name
    QString note;
    std::shared_ptr<Group> group; // none: "Default"
    bool isFavourite = false;
};

// Saving an item: its name, note, group, favourite flag and working copy in
// one transaction, then a push to the cloud sync. The stored live fields and
// pictures are replaced by the working copy, numbered 0, 1, 2, ... in list
// order; entries removed in the editor that the sync has seen go in as
// tombstones of the item; stored tombstones stay.
class ItemSave
{
public:
    enum class Outcome {
        Saved,
        // The item was deleted meanwhile: the edit is to be thrown away and
        // the screen closed.
        ItemGone,
        // The item's category was deleted meanwhile: the same, and tablets
        // say so.
        CategoryGone,
        // The chosen group was deleted meanwhile: nothing saved.
        GroupGone,
        // No name, and none from the website field: nothing saved.
        NameRequired,
        // The store refused the save: nothing saved, the working copy kept,
        // the person told by the store.
        Failed,
    };

    // item: the item shown, or none for a new item, which the save makes.
    static Outcome save(AppCore& core, ItemWorkingCopy& workingCopy, std::shared_ptr<Logitem>& item,
                        const std::shared_ptr<Category_Plinvo>& category, const ItemValues& values);

    // Whether the row has gone from the store or was deleted there.
    static bool isRemoved(const std::shared_ptr<Logitem>& item);
    static bool isRemoved(const std::shared_ptr<Category_Plinvo>& category);
    static bool isRemoved(const std::shared_ptr<Group>& group);
};
