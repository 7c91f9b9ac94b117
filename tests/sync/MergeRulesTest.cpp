// A row meeting its record, and several rows or records with one uuid.
#include "SyncDevice.h"

#include "sync/NilMarker.h"

using platform::CloudFields;
using platform::CloudRecord;
using platform::CloudValue;

namespace {

// One side of a merge, a row or a record; status 0 is live and 1 a tombstone.
struct Side
{
    int status;
    std::optional<int> second; // change time as t0 + seconds; none: never seen by the sync
    QString name;
};

struct MergeCase
{
    const char* name;
    Side row;
    Side record;
    // When false, the record's group_uuid holds NilMarker::text instead of the row's uuid.
    bool recordHasUuid;
    // Outcome: the row (none when removed for good), the record (none when deleted).
    std::optional<Side> rowAfter;
    std::optional<Side> recordAfter;
    // The expected return of the merge call, true when live local data changed. Dropping a row
    // that was already a tombstone gives false, as does rewriting the record alone.
    bool changed;
};

} // namespace

// Each case merges one group row with one record and checks both sides. A tombstone on either side
// decides before times are compared: a local deletion at 10 still beats an edit at 20. With both
// live the later one wins, and a tie goes to the record.
TEST_F(SyncServiceTest, ARowAndItsRecordMergeByDeletionFirstThenByTime)
{
    SyncDevice a("pw");
    ASSERT_TRUE(a.linkAndConnect(service, account));
    const std::vector<MergeCase> cases{
        {"a cloud tombstone removes a live row", {0, 10, "row"}, {1, 5, "rec"}, true, {}, Side{1, 5, "rec"}, true},
        {"a cloud tombstone removes a local one", {1, 10, "row"}, {1, 5, "rec"}, true, {}, Side{1, 5, "rec"}, false},
        {"a local deletion beats a later edit", {1, 10, "row"}, {0, 20, "rec"}, true, {}, Side{1, 10, "row"}, false},
        {"a later record overwrites the row", {0, 10, "row"}, {0, 20, "rec"}, true, Side{0, 20, "rec"},
         Side{0, 20, "rec"}, true},
        {"a later row rewrites the record", {0, 20, "row"}, {0, 10, "rec"}, true, Side{0, 20, "row"},
         Side{0, 20, "row"}, false},
        {"at equal times the row takes what the record holds", {0, 10, "row"}, {0, 10, "rec"}, true,
         Side{0, 10, "rec"}, Side{0, 10, "rec"}, true},
        {"equal times and values change nothing", {0, 10, "same"}, {0, 10, "same"}, true, Side{0, 10, "same"},
         Side{0, 10, "same"}, false},
        {"a row never seen is stamped now and wins", {0, {}, "row"}, {0, 20, "rec"}, true, Side{0, 30, "row"},
         Side{0, 30, "row"}, false},
        {"a later record without its uuid is deleted", {0, 10, "row"}, {0, 20, "rec"}, false, Side{0, 10, "row"}, {},
         false},
    };
    for (const MergeCase& c : cases) {
        // The clock stands at t0 + 30 s, the stamp expected for the row never seen by the sync,
        // which is why that row beats a record at 20.
        at(30);
        // A fresh uuid for each case keeps rows left by earlier cases out of the lookup below.
        const QString uuid = StoreStack::getAppUuid();
        auto group = a.addGroup(c.row.name);
        group->setUuid(uuid);
        group->setStatus(c.row.status);
        // A case without a time leaves accessDate as addGroup made it, so the merge has to stamp
        // the row.
        if (c.row.second)
            group->setAccessDate(t0().addSecs(*c.row.second));
        a.context().save();
        const auto record = a.table(SyncKind::Group).insert(
            {{"group_uuid", c.recordHasUuid ? CloudValue(uuid) : CloudValue(NilMarker::text)},
             {"group_Name", c.record.name},
             {"group_syncStatus", c.record.status},
             {"group_accessDate", t0().addSecs(*c.record.second)}});
        ASSERT_TRUE(record);

        EXPECT_EQ(a.keeper().syncCompare_LalGroup_serData(group, *record), c.changed) << c.name;
        const auto row = a.byUuid<Group>(uuid);
        // A deletion on either side removes the row outright, so the lookup must then find
        // nothing, not a row with status 1.
        EXPECT_EQ(bool(row), bool(c.rowAfter)) << c.name;
        if (row && c.rowAfter) {
            EXPECT_EQ(row->groupName(), c.rowAfter->name) << c.name;
            EXPECT_EQ(row->status(), c.rowAfter->status) << c.name;
            EXPECT_EQ(row->accessDate(), t0().addSecs(*c.rowAfter->second)) << c.name;
        }
        EXPECT_EQ(!record->isDeleted(), bool(c.recordAfter)) << c.name;
        if (c.recordAfter) {
            EXPECT_EQ(record->field("group_Name"), CloudValue(c.recordAfter->name)) << c.name;
            EXPECT_EQ(record->field("group_syncStatus"), CloudValue(c.recordAfter->status)) << c.name;
            EXPECT_EQ(record->field("group_accessDate"), CloudValue(t0().addSecs(*c.recordAfter->second))) << c.name;
        }
    }
}

// Gives several items one uuid, each with a field of its own, and lets the keeper reduce them to
// one. The fields of the removed items must move to the one that stays.
TEST_F(SyncServiceTest, OfRowsWithOneUuidTheTombstoneOrTheLatestStaysAndTakesTheOthersChildren)
{
    SyncDevice a("pw");
    ASSERT_TRUE(a.linkAndConnect(service, account));
    struct Case
    {
        const char* name;
        std::vector<std::pair<int, int>> rows; // status, change time
        // Index into rows of the item that stays.
        size_t kept;
    };
    // In the first case index 1 stays as the first with status 1, though index 2 is a later
    // tombstone and index 3 the latest row. In the second, indexes 1 and 2 tie at 30 and the lower
    // one stays.
    const std::vector<Case> cases{
        {"the first tombstone whatever the times", {{0, 30}, {1, 10}, {1, 20}, {0, 40}}, 1},
        {"the latest, the earlier on a tie", {{0, 10}, {0, 30}, {0, 30}, {0, 20}}, 1},
    };
    for (const Case& c : cases) {
        const QString uuid = StoreStack::getAppUuid();
        std::vector<std::shared_ptr<SyncRecord>> rows;
        QStringList fieldUuids;
        for (const auto& [status, second] : c.rows) {
            auto item = a.addItem("duplicate");
            item->setUuid(uuid);
            item->setStatus(status);
            item->setAccessDate(t0().addSecs(second));
            const auto field = a.addField(item, "field", "value", 0);
            field->setParentUuid(uuid);
            fieldUuids << field->uuid();
            rows.push_back(item);
        }
        a.context().save();

        const auto kept = a.keeper().getLocalOnly_Data_tableName(rows, "db_log_table");
        // Compares pointers: the very object passed in must come back, not an equal copy.
        EXPECT_EQ(kept, rows.at(c.kept)) << c.name;
        EXPECT_EQ(a.context().fetch<Logitem>([&](const Logitem& i) { return i.uuid() == uuid; }).size(), 1u)
            << c.name;
        const auto item = std::static_pointer_cast<Logitem>(kept);
        QStringList children;
        for (const auto& field : item->logpropertys())
            children << field->uuid();
        // Both lists are sorted because the order of the moved fields is not part of the check.
        children.sort();
        fieldUuids.sort();
        EXPECT_EQ(children, fieldUuids) << c.name << ": the removed rows' fields belong to the one that stays";
    }
}

TEST_F(SyncServiceTest, OfRecordsWithOneUuidTheTombstoneOrTheFirstLatestStays)
{
    SyncDevice a("pw");
    ASSERT_TRUE(a.linkAndConnect(service, account));
    auto groups = a.table(SyncKind::Group);
    // None of these has a status field, so time decides: the first two tie at t0, the third is
    // five seconds older, and the first in the list stays.
    const QList<CloudRecord> live{*groups.insert({{"group_uuid", "G"}, {"group_accessDate", t0()}}),
                                  *groups.insert({{"group_uuid", "G"}, {"group_accessDate", t0()}}),
                                  *groups.insert({{"group_uuid", "G"}, {"group_accessDate", t0().addSecs(-5)}})};
    const auto kept = a.keeper().getServerOnly_Data_tableName(live, "db_group_table");
    ASSERT_TRUE(kept);
    EXPECT_EQ(*kept, live.at(0));
    EXPECT_TRUE(live.at(1).isDeleted());
    EXPECT_TRUE(live.at(2).isDeleted());

    auto images = a.table(SyncKind::Image);
    // The live picture is 50 seconds later, yet the tombstone must stay, with its value BBBB
    // replaced by the nil marker.
    const QList<CloudRecord> pictures{
        *images.insert({{"lgimage_uuid", "P"}, {"lgimage_syncStatus", 0}, {"lgimage_value", "AAAA"},
                        {"lgimage_accessDate", t0().addSecs(50)}}),
        *images.insert({{"lgimage_uuid", "P"}, {"lgimage_syncStatus", 1}, {"lgimage_value", "BBBB"},
                        {"lgimage_accessDate", t0()}})};
    const auto tombstone = a.keeper().getServerOnly_Data_tableName(pictures, "db_lgimage_table");
    ASSERT_TRUE(tombstone);
    EXPECT_EQ(*tombstone, pictures.at(1));
    EXPECT_EQ(tombstone->field("lgimage_value"), CloudValue(NilMarker::text)) << "a tombstone keeps no picture";
    EXPECT_TRUE(pictures.at(0).isDeleted());
}
