#pragma once

#include "core/model/ModelLists.h"
#include "platform/store/DraftSet.h"

#include <QImage>
#include <QString>

#include <memory>
#include <optional>
#include <set>
#include <vector>

class AppCore;
class SyncRecord;

// One entry of an item's field list: a field (Logproperty) or a picture
// (Logimage), in one position sequence.
using ItemEntry = std::shared_ptr<SyncRecord>;

// The working copy of one item's fields and pictures: drafts of the store
// (a DraftSet of this editor), invisible to every other reader and writer
// until a save adopts them. Values stay encrypted under the master password
// in memory; a changed value is encrypted into its draft at once.
class ItemWorkingCopy
{
public:
    explicit ItemWorkingCopy(AppCore& core);
    ~ItemWorkingCopy();

    // Builds the list afresh: drafts of the item's live fields and pictures by
    // position (fields first among equal positions), or a new item's template
    // fields for the category, or nothing. Drops every draft held before.
    void load(const std::shared_ptr<Logitem>& item, const std::shared_ptr<Category_Plinvo>& category);
    // Drops every draft (the edit is thrown away).
    void discard();

    const std::vector<ItemEntry>& entries() const { return m_entries; }
    int count() const { return int(m_entries.size()); }
    ItemEntry entryAt(int index) const;
    int indexOf(const ItemEntry& entry) const;
    static std::shared_ptr<Logproperty> asField(const ItemEntry& entry);
    static std::shared_ptr<Logimage> asImage(const ItemEntry& entry);

    // The field's value in clear; none when it is absent or does not decrypt.
    std::optional<QString> plainValue(const ItemEntry& entry) const;
    // The picture decrypted; null when it does not decrypt.
    QImage picture(const ItemEntry& entry) const;

    // The value change: a text other than the value in clear (an absent value
    // differs from every text) is encrypted into the field, and a field the
    // sync has seen gets a new change time. Returns whether it changed.
    bool changeValue(const ItemEntry& entry, const QString& text);
    // Whether this edit changed the entry's value.
    bool isChanged(const ItemEntry& entry) const { return m_changed.count(entry) != 0; }
    // A new field at the end: a date field starts at today.
    std::shared_ptr<Logproperty> addField(const QString& name, int fieldType);
    // A new picture at the end, stored as JPEG at quality 0.1, encrypted.
    std::shared_ptr<Logimage> addPicture(const QImage& image);
    // Takes the entry out of the list. One the sync has seen stays as a
    // tombstone (a picture without its picture) that a save hands on.
    void remove(const ItemEntry& entry);
    bool move(int from, int to);

    // Tombstones of removed entries, for the save.
    const std::vector<ItemEntry>& removedTracked() const { return m_removed; }
    platform::DraftSet& drafts();

private:
    AppCore& m_core;
    std::unique_ptr<platform::DraftSet> m_drafts;
    std::vector<ItemEntry> m_entries;
    std::vector<ItemEntry> m_removed;
    std::set<ItemEntry> m_changed;
};
