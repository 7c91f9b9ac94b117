/*
 * Settles conflicts between local rows and cloud records and leaves the writing to the pass's two
 * writers. Merging looks at deletions first, then at change times, then at whether the record is
 * complete enough to take in. Duplicates are reduced to one by a scan for a tombstone and, failing
 * that, for the latest time; both duplicate methods need a non-empty list.
 */
#include "sync/MergeRules.h"

#include "core/model/SyncRecord.h"
#include "platform/app/Clock.h"
#include "sync/NilMarker.h"
#include "sync/PassContext.h"
#include "sync/RecordValues.h"
#include "sync/SyncKind.h"

namespace {

void stampIfNew(SyncRecord& row)
{
    if (!row.accessDate().isValid())
        row.setAccessDate(platform::Clock::now());
}

QDateTime timeOf(const SyncKind& kind, const platform::CloudRecord& record)
{
    return RecordValues::time(record, kind.accessDateField());
}

} // namespace

bool MergeRules::isValid(const SyncKind& kind, const platform::CloudRecord& record)
{
    if (RecordValues::text(record, kind.uuidField()).isEmpty())
        return false;
    return !kind.owner || !RecordValues::text(record, kind.parentField()).isEmpty();
}

bool MergeRules::isTombstone(const SyncKind& kind, const platform::CloudRecord& record)
{
    // A missing status reads as 0, which is live; any other number marks a deletion.
    return RecordValues::syncStatus(record, kind.syncStatusField()) != 0;
}

bool MergeRules::merge(const std::shared_ptr<SyncRecord>& row, const platform::CloudRecord& record)
{
    const SyncKind* kind = SyncKind::forRow(*row);
    if (!kind)
        return false;
    // Stamping comes before the comparison, so a row without a time counts as changed now and wins
    // over a record dated yesterday.
    stampIfNew(*row);
    if (isTombstone(*kind, record)) {
        // Read before remove, since only the loss of a live row counts as a change of local data.
        const bool wasLive = row->status() == 0;
        m_pass.rowWriter().remove(row);
        return wasLive && !m_pass.failed();
    }
    if (row->status() != 0) {
        // When a value does not decrypt, write returns false and the local tombstone stays.
        if (m_pass.records().write(record, *row))
            m_pass.rowWriter().remove(row);
        return false;
    }
    const int order = RecordValues::compareTimes(row->accessDate(), timeOf(*kind, record));
    if (order > 0) {
        m_pass.records().write(record, *row);
        return false;
    }
    if (!isValid(*kind, record)) {
        // An incomplete record that is later than the row is deleted; at equal times it stays. The
        // row keeps its values in both cases.
        if (order < 0)
            record.deleteRecord();
        return false;
    }
    // At the same time the record may hold what the service merged from
    // another device's edit: the service's copy is the one both sides share.
    if (order == 0)
        return m_pass.rowWriter().refresh(row, *kind, record);
    return m_pass.rowWriter().write(row, *kind, record) != nullptr;
}

std::shared_ptr<SyncRecord> MergeRules::localOnly(const std::vector<std::shared_ptr<SyncRecord>>& rows)
{
    if (rows.size() == 1)
        return rows.front();
    std::shared_ptr<SyncRecord> kept;
    for (const auto& row : rows) {
        if (row->status() != 0) {
            kept = row;
            break;
        }
    }
    if (!kept) {
        kept = rows.front();
        stampIfNew(*kept);
        for (const auto& row : rows) {
            stampIfNew(*row);
            // The strict comparison keeps the first of equal times: for 10:00, 12:00 and 12:00 the
            // second row stays.
            if (RecordValues::compareTimes(kept->accessDate(), row->accessDate()) < 0)
                kept = row;
        }
    }
    for (const auto& row : rows) {
        if (row == kept)
            continue;
        // Children move first, so they are no longer attached to the row when it is removed.
        handChildren(*row, kept);
        m_pass.rowWriter().remove(row);
        // A failed save has rolled the store back, so no further duplicate is removed.
        if (m_pass.failed())
            break;
    }
    return kept;
}

// Duplicates carry one uuid, so the children's parent uuids already name
// the row that stays; only their relations move.
void MergeRules::handChildren(const SyncRecord& from, const std::shared_ptr<SyncRecord>& to)
{
    const auto& relations = from.entity().toMany;
    for (int i = 0; i < relations.size(); ++i) {
        for (const auto& child : from.toMany(i))
            child->setToOne(child->entity().toOneIndex(relations.at(i).inverse), to);
    }
}

platform::CloudRecord MergeRules::serverOnly(const QList<platform::CloudRecord>& records, const SyncKind& kind)
{
    if (records.size() == 1)
        return records.first();
    qsizetype kept = -1;
    for (qsizetype i = 0; i < records.size() && kept < 0; ++i) {
        if (isTombstone(kind, records.at(i)))
            kept = i;
    }
    if (kept >= 0) {
        if (kind.id == SyncKind::Image)
            records.at(kept).setField(QStringLiteral("lgimage_value"), NilMarker::text);
    } else {
        kept = 0;
        for (qsizetype i = 1; i < records.size(); ++i) {
            // A record without a time stays only when none of the records has one.
            if (RecordValues::compareTimes(timeOf(kind, records.at(kept)), timeOf(kind, records.at(i))) < 0)
                kept = i;
        }
    }
    for (qsizetype i = 0; i < records.size(); ++i) {
        if (i != kept)
            records.at(i).deleteRecord();
    }
    return records.at(kept);
}
