#pragma once

#include "sync/SyncKind.h"

#include <QHash>

#include <memory>
#include <vector>

class SyncRecord;

namespace platform {
class ManagedObjectContext;
}

// The store's rows of the six kinds by uuid, for one pass. Built on first
// use of a kind; rows the pass creates are added, rows it removes drop out.
class LocalRows
{
public:
    explicit LocalRows(platform::ManagedObjectContext& context);

    // The rows the sync works on that carry the uuid, tombstones included,
    // in store order: no editor's working copy, no built-in category or
    // template field.
    std::vector<std::shared_ptr<SyncRecord>> synced(const SyncKind& kind, const QString& uuid);
    // The row the uuid names as an owner: the first live one, else the
    // first tombstone; built-in categories included. Null when none.
    std::shared_ptr<SyncRecord> owner(const SyncKind& kind, const QString& uuid);
    void add(const SyncKind& kind, const std::shared_ptr<SyncRecord>& row);

    // A template field, item field or picture of an editor: no parent uuid
    // and no owner.
    static bool isWorkingCopy(const SyncKind& kind, const SyncRecord& row);
    static bool isBuiltIn(const SyncKind& kind, const SyncRecord& row);

private:
    using Index = QHash<QString, std::vector<std::shared_ptr<SyncRecord>>>;
    Index& index(const SyncKind& kind);
    static bool isPresent(const SyncRecord& row);

    platform::ManagedObjectContext& m_context;
    QHash<int, Index> m_indexes;
};
