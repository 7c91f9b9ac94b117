// The keeper's record conversions, merges and de-duplications under their
// own names, each run as a pass of its own.
#include "sync/DropboxSyncHelper.h"

#include "core/model/Category_Plinvo.h"
#include "core/model/Categoryproperty.h"
#include "core/model/Group.h"
#include "core/model/Logimage.h"
#include "core/model/Logitem.h"
#include "core/model/Logproperty.h"
#include "sync/NilMarker.h"
#include "sync/PassContext.h"

using platform::CloudRecord;

// The optional goes through as it is, the absent case included, so the form of the marker is
// decided in NilMarker alone. tolocal_check_data is the way back and has to go through the same
// class, or a marker written here would come back as an ordinary value.
platform::CloudValue DropboxSyncHelper::todropbox_check_data(const std::optional<platform::CloudValue>& value)
{
    return NilMarker::write(value);
}

std::optional<platform::CloudValue> DropboxSyncHelper::tolocal_check_data(const std::optional<platform::CloudValue>& value)
{
    return NilMarker::read(value);
}

// Common body of the six lalToSer_Rec_ methods. Each call is a pass over its own context with its
// own commit, so writing five rows this way runs five passes. When withPass does not run the work,
// no record is touched.
void DropboxSyncHelper::writeRecord(const std::optional<CloudRecord>& rec, const std::shared_ptr<SyncRecord>& row)
{
    withPass([&](PassContext& pass) {
        // A null row writes nothing. An empty rec is handed on as it is, and write() takes it as
        // the order to make a new record for the row.
        if (row)
            pass.records().write(rec, *row);
        pass.commit();
    });
}

// Common body of the six serToLal_ methods. The entity name travels beside the row because the row
// may be null while there is a record to make one from, and a null row could not tell its kind.
void DropboxSyncHelper::writeRow(const std::shared_ptr<SyncRecord>& row, const QString& entity,
                                 const std::optional<CloudRecord>& rec)
{
    withPass([&](PassContext& pass) {
        // The record is asked about before the row: with a record the row is written or made,
        // without one a given row is removed, and with neither the pass only commits. The result
        // of forEntity is dereferenced at once, so entity must be a name that SyncKind knows.
        if (rec)
            pass.rowWriter().write(row, *SyncKind::forEntity(entity), *rec);
        else if (row)
            pass.rowWriter().remove(row);
        pass.commit();
    });
}

bool DropboxSyncHelper::mergeRow(const std::shared_ptr<SyncRecord>& row, const CloudRecord& rec)
{
    // Stays false when the passes may not run or the row is null. A false result therefore means
    // that no merge changed local data, not that the row and the record are known to agree.
    bool changed = false;
    withPass([&](PassContext& pass) {
        if (row)
            changed = pass.merge().merge(row, rec);
        pass.commit();
    });
    return changed;
}

// The call converts the pointer to Group into one to SyncRecord, which compiles only where the
// whole class is defined; the model headers are included for this. A null pointer stays null
// through the conversion and is caught in writeRecord.
void DropboxSyncHelper::lalToSer_Rec_group_lalData(const std::optional<CloudRecord>& rec, const std::shared_ptr<Group>& row)
{
    writeRecord(rec, row);
}

void DropboxSyncHelper::lalToSer_Rec_cate_lalData(const std::optional<CloudRecord>& rec,
                                                  const std::shared_ptr<Category_Plinvo>& row)
{
    writeRecord(rec, row);
}

void DropboxSyncHelper::lalToSer_Rec_ctperty_lalData(const std::optional<CloudRecord>& rec,
                                                     const std::shared_ptr<Categoryproperty>& row)
{
    writeRecord(rec, row);
}

void DropboxSyncHelper::lalToSer_Rec_log_lalData(const std::optional<CloudRecord>& rec, const std::shared_ptr<Logitem>& row)
{
    writeRecord(rec, row);
}

void DropboxSyncHelper::lalToSer_Rec_lgperty_lalData(const std::optional<CloudRecord>& rec,
                                                     const std::shared_ptr<Logproperty>& row)
{
    writeRecord(rec, row);
}

void DropboxSyncHelper::lalToSer_Rec_lgimage_lalData(const std::optional<CloudRecord>& rec,
                                                     const std::shared_ptr<Logimage>& row)
{
    writeRecord(rec, row);
}

// The entity name must belong to the class of the row. The compiler cannot notice a wrong pairing,
// since writeRow accepts a SyncRecord of whatever kind, and the record would then be written as
// another kind.
void DropboxSyncHelper::serToLal_Group_serData(const std::shared_ptr<Group>& row, const std::optional<CloudRecord>& rec)
{
    writeRow(row, Group::entityName(), rec);
}

void DropboxSyncHelper::serToLal_Cate_serData(const std::shared_ptr<Category_Plinvo>& row,
                                              const std::optional<CloudRecord>& rec)
{
    writeRow(row, Category_Plinvo::entityName(), rec);
}

void DropboxSyncHelper::serToLal_Ctperty_serData(const std::shared_ptr<Categoryproperty>& row,
                                                 const std::optional<CloudRecord>& rec)
{
    writeRow(row, Categoryproperty::entityName(), rec);
}

void DropboxSyncHelper::serToLal_Log_serData(const std::shared_ptr<Logitem>& row, const std::optional<CloudRecord>& rec)
{
    writeRow(row, Logitem::entityName(), rec);
}

void DropboxSyncHelper::serToLal_Lgperty_serData(const std::shared_ptr<Logproperty>& row,
                                                 const std::optional<CloudRecord>& rec)
{
    writeRow(row, Logproperty::entityName(), rec);
}

void DropboxSyncHelper::serToLal_Lgimage_serData(const std::shared_ptr<Logimage>& row,
                                                 const std::optional<CloudRecord>& rec)
{
    writeRow(row, Logimage::entityName(), rec);
}

// No entity is passed here, unlike in the serToLal_ methods: a merge needs an existing row, and
// the row itself goes to merge().
bool DropboxSyncHelper::syncCompare_LalGroup_serData(const std::shared_ptr<Group>& row, const CloudRecord& rec)
{
    return mergeRow(row, rec);
}

bool DropboxSyncHelper::syncCompare_LalCate_serData(const std::shared_ptr<Category_Plinvo>& row, const CloudRecord& rec)
{
    return mergeRow(row, rec);
}

bool DropboxSyncHelper::syncCompare_LalCtperty_serData(const std::shared_ptr<Categoryproperty>& row,
                                                       const CloudRecord& rec)
{
    return mergeRow(row, rec);
}

bool DropboxSyncHelper::syncCompare_LalLog_serData(const std::shared_ptr<Logitem>& row, const CloudRecord& rec)
{
    return mergeRow(row, rec);
}

bool DropboxSyncHelper::syncCompare_LalLgperty_serData(const std::shared_ptr<Logproperty>& row, const CloudRecord& rec)
{
    return mergeRow(row, rec);
}

bool DropboxSyncHelper::syncCompare_LalLgimage_serData(const std::shared_ptr<Logimage>& row, const CloudRecord& rec)
{
    return mergeRow(row, rec);
}

// The result is null for an empty list and also when the passes may not run, so null does not
// prove that the uuid has no row. The table name is not needed, because localOnly() works from the
// rows alone.
std::shared_ptr<SyncRecord>
DropboxSyncHelper::getLocalOnly_Data_tableName(const std::vector<std::shared_ptr<SyncRecord>>& rows,
                                               const QString& /*tableName*/)
{
    std::shared_ptr<SyncRecord> kept;
    withPass([&](PassContext& pass) {
        if (!rows.empty())
            kept = pass.merge().localOnly(rows);
        pass.commit();
    });
    return kept;
}

std::optional<CloudRecord> DropboxSyncHelper::getServerOnly_Data_tableName(const QList<CloudRecord>& records,
                                                                           const QString& tableName)
{
    // A cloud record is passed along with its kind, so here the table name does matter. An unknown
    // table gives a null kind, which the pass tests before dereferencing it; the result is then
    // empty, as it is for an empty list.
    const SyncKind* kind = SyncKind::forTable(tableName);
    std::optional<CloudRecord> kept;
    withPass([&](PassContext& pass) {
        if (kind && !records.isEmpty())
            kept = pass.merge().serverOnly(records, *kind);
    });
    return kept;
}
