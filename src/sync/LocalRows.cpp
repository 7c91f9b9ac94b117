/*
 * Finds a pass's rows by uuid without a store scan for each question. The first question about a
 * kind scans its rows into an index, and later ones filter what the index holds, so a row's state
 * is judged at the time of asking.
 */
#include "sync/LocalRows.h"

#include "core/model/SyncRecord.h"
#include "platform/store/ManagedObjectContext.h"

LocalRows::LocalRows(platform::ManagedObjectContext& context)
    : m_context(context)
{
}

bool LocalRows::isWorkingCopy(const SyncKind& kind, const SyncRecord& row)
{
    // Both signs are needed: a leaf row with an empty parent uuid but a set owner still counts as
    // synced.
    return kind.isLeaf && row.value(QStringLiteral("parentUuid")).toString().isEmpty()
        && !row.toOne(row.entity().toOneIndex(kind.ownerRelation));
}

bool LocalRows::isBuiltIn(const SyncKind& kind, const SyncRecord& row)
{
    return kind.hasBuiltIns() && row.value(QStringLiteral("isDefault")).toLongLong() != 0;
}

bool LocalRows::isPresent(const SyncRecord& row)
{
    return !row.isGone() && !row.isDeleted();
}

LocalRows::Index& LocalRows::index(const SyncKind& kind)
{
    const auto found = m_indexes.find(kind.id);
    if (found != m_indexes.end())
        return *found;
    Index& built = m_indexes[kind.id];
    for (const auto& object : m_context.objects(kind.entity)) {
        auto row = std::static_pointer_cast<SyncRecord>(object);
        built[row->uuid()].push_back(std::move(row));
    }
    return built;
}

std::vector<std::shared_ptr<SyncRecord>> LocalRows::synced(const SyncKind& kind, const QString& uuid)
{
    std::vector<std::shared_ptr<SyncRecord>> rows;
    // Rows without a uuid would all share the empty key and be taken for copies of one another.
    if (uuid.isEmpty())
        return rows;
    for (const auto& row : index(kind).value(uuid)) {
        if (isPresent(*row) && !isWorkingCopy(kind, *row) && !isBuiltIn(kind, *row))
            rows.push_back(row);
    }
    return rows;
}

std::shared_ptr<SyncRecord> LocalRows::owner(const SyncKind& kind, const QString& uuid)
{
    if (uuid.isEmpty())
        return nullptr;
    std::shared_ptr<SyncRecord> tombstone;
    for (const auto& row : index(kind).value(uuid)) {
        if (!isPresent(*row) || isWorkingCopy(kind, *row))
            continue;
        if (row->status() == 0)
            return row;
        // With statuses 1, 0 the second row is returned by the test above; with 1, 2 no row is
        // live and the first is kept.
        if (!tombstone)
            tombstone = row;
    }
    return tombstone;
}

void LocalRows::add(const SyncKind& kind, const std::shared_ptr<SyncRecord>& row)
{
    index(kind)[row->uuid()].push_back(row);
}
