#pragma once

#include "platform/cloud/CloudDatastore.h"

#include <QList>
#include <QVariant>

#include <memory>
#include <optional>
#include <utility>

class Logitem;
class PassContext;
class SyncRecord;
struct SyncKind;

// Writes a sync record into a local row (record to row), with item values
// moved from the pass phrase to the master password, and removes rows for
// good.
class RowWriter
{
public:
    explicit RowWriter(PassContext& pass) : m_pass(pass) {}

    // Overwrites the row from the record, or makes a new row of the kind
    // when none is given. The row's owner relation (and an item's group)
    // follows the parent uuid the record names, whenever this store has that
    // parent. Returns the row; null, with nothing made or changed, when a
    // present value of the record does not decrypt.
    std::shared_ptr<SyncRecord> write(const std::shared_ptr<SyncRecord>& row, const SyncKind& kind,
                                      const platform::CloudRecord& record);

    // Overwrites the row from the record when a value differs; true when
    // one did and the record could be read.
    bool refresh(const std::shared_ptr<SyncRecord>& row, const SyncKind& kind, const platform::CloudRecord& record);

    // Removes the row for good, with what its kind's shared delete takes
    // along (a category its items and template fields, an item its fields
    // and pictures), and saves.
    void remove(const std::shared_ptr<SyncRecord>& row);

private:
    using Values = QList<std::pair<QString, QVariant>>;

    // The row's values as the record holds them; none when a value does not decrypt.
    std::optional<Values> valuesOf(const SyncKind& kind, const platform::CloudRecord& record);
    void setRelations(SyncRecord& row, const SyncKind& kind);
    // The item's tombstone and those of its fields and pictures go into
    // their live records; then the item goes for good with them.
    void sendTombstone(const std::shared_ptr<Logitem>& item);

    PassContext& m_pass;
};
