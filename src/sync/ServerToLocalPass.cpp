/*
 * Brings remote changes into the local store, one record at a time. Each record is either deleted
 * as invalid, merged into the row with its uuid, dropped as a tombstone nobody here has, or
 * written as a new row. A record without a row whose kind has an owner is first judged by the
 * state of its parent. Only changes to local rows count towards the result, not edits to the
 * records themselves.
 */
#include "sync/ServerToLocalPass.h"

#include "core/model/SyncRecord.h"
#include "sync/NilMarker.h"
#include "sync/PassContext.h"
#include "sync/RecordValues.h"

bool ServerToLocalPass::run(const platform::CloudDatastore::Changes& changes)
{
    bool changed = false;
    // Parents come first, so a child arriving in the same batch can find its parent's record or
    // row already handled.
    for (const SyncKind* kind : SyncKind::all()) {
        const QList<platform::CloudRecord> records = changes.value(kind->table);
        // The call stands left of the "or" so that it still runs once something has changed. A
        // failed pass stops this loop and skips the records of the remaining kinds.
        for (qsizetype i = records.size() - 1; i >= 0 && !m_pass.failed(); --i)
            changed = apply(*kind, records.at(i)) || changed;
    }
    m_pass.commit();
    return changed;
}

bool ServerToLocalPass::apply(const SyncKind& kind, const platform::CloudRecord& record)
{
    if (!MergeRules::isValid(kind, record)) {
        record.deleteRecord();
        return false;
    }
    const auto rows = m_pass.rows().synced(kind, RecordValues::text(record, kind.uuidField()));
    if (!rows.empty()) {
        // Several rows may share the uuid; they are brought down to one before the merge, and that
        // step can itself fail the pass.
        const auto kept = m_pass.merge().localOnly(rows);
        return !m_pass.failed() && m_pass.merge().merge(kept, record);
    }
    if (MergeRules::isTombstone(kind, record))
        return false;
    if (kind.owner)
        return applyOrphan(kind, record, RecordValues::text(record, kind.parentField()));
    return m_pass.rowWriter().write(nullptr, kind, record) != nullptr;
}

bool ServerToLocalPass::applyOrphan(const SyncKind& kind, const platform::CloudRecord& record,
                                    const QString& parentUuid)
{
    const SyncKind& parentKind = *kind.owner;
    const auto parents = m_pass.table(parentKind).query({{parentKind.uuidField(), parentUuid}});
    if (!parents)
        return false;
    if (parents->isEmpty()) {
        // Items of the built-in categories, which have no records, are made all the same.
        if (!kind.isLeaf)
            return m_pass.rowWriter().write(nullptr, kind, record) != nullptr;
        record.deleteRecord();
        return false;
    }
    // Several parent records with the same uuid are reduced to one, whose status then decides for
    // the child.
    const platform::CloudRecord parent = m_pass.merge().serverOnly(*parents, parentKind);
    if (!MergeRules::isTombstone(parentKind, parent))
        return m_pass.rowWriter().write(nullptr, kind, record) != nullptr;
    // The child takes over its deleted parent's status value, and a picture also has its content
    // replaced by the nil marker. No local row is made, hence the false result.
    record.setField(kind.syncStatusField(), *parent.field(parentKind.syncStatusField()));
    if (kind.id == SyncKind::Image)
        record.setField(QStringLiteral("lgimage_value"), NilMarker::text);
    return false;
}
