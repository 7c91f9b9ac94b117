// The two passes on one device: what each leaves alone, removes or turns
// into a tombstone.
#include "SyncDevice.h"

#include "LogCapture.h"
#include "sync/NilMarker.h"

using platform::CloudRecord;
using platform::CloudValue;

// A category or group without a name, an item without a parent uuid and a field without a name
// cannot go up. The upload pass has to leave such rows in the store, name each one in the log by
// its uuid, and still send the rows below them, because every row is judged by itself. So the
// field of the homeless item gets a record while its item gets none.
TEST_F(SyncServiceTest, BrokenRowsAreSkippedAndLoggedWithEverythingTheyHold)
{
    SyncDevice a("pw");
    const auto nameless = a.addCategory("Boats");
    nameless->setCategoryName(QString());
    a.addTemplateField(nameless, "Hull", 1);
    const auto inNameless = a.addItem("Sloop", nameless);
    const auto unnamedGroup = a.addGroup("x");
    unnamedGroup->setGroupName(QString());
    const auto grouped = a.addItem("Grouped", nullptr, unnamedGroup);
    const auto homeless = a.addItem("Homeless");
    // addItem() put the item in the website category and set both the relation and the parent
    // uuid. Only the uuid is cleared here, so the row is skipped for the missing uuid although the
    // relation still stands.
    homeless->setParentUuid(QString());
    const auto homelessField = a.addField(homeless, "User", "me", 0);
    const auto item = a.addItem("Kept");
    const auto unnamedField = a.addField(item, "x", "value", 0);
    unnamedField->setPropertyName(QString());
    a.context().save();
    // Only the number of lines is compared later. Each line ends in the row's access date, and the
    // pass stamps the rows it sends, so the lines themselves change.
    const QStringList before = a.liveData();
    ASSERT_TRUE(a.linkAndConnect(service, account));

    LogCapture log;
    a.keeper().isFlash_LocalToServer(nullptr);

    EXPECT_EQ(a.liveData().size(), before.size()) << "nothing is removed";
    for (const auto& row : std::vector<std::shared_ptr<SyncRecord>>{nameless, unnamedGroup, homeless, unnamedField})
        EXPECT_TRUE(log.text().contains(row->uuid())) << row->entity().name.toStdString();
    EXPECT_EQ(a.recordUuids(SyncKind::Category), QStringList());
    EXPECT_EQ(a.recordUuids(SyncKind::Group), QStringList());
    // The uuids are new in each run, so their order is unknown; the list is sorted because
    // recordUuids() sorts its answer.
    QStringList sent{inNameless->uuid(), grouped->uuid(), item->uuid()};
    sent.sort();
    EXPECT_EQ(a.recordUuids(SyncKind::Item), sent) << "the rows they hold go up on their own";
    EXPECT_EQ(a.recordUuids(SyncKind::ItemField), QStringList{homelessField->uuid()});
}

TEST_F(SyncServiceTest, AnEditorsWorkingCopiesAreNeitherSentNorRemovedNorTakenForTheirRow)
{
    SyncDevice a("pw");
    const auto item = a.addItem("Mail");
    const auto field = a.addField(item, "User", "me", 0);
    a.context().save();
    ASSERT_TRUE(a.linkAndConnect(service, account));
    a.keeper().isFlash_LocalToServer(nullptr);

    // The editor copies the field: same uuid, no owner; the copy is renamed and unnamed.
    const auto copies = a.core().items().doGetLogPropertyByLogItem(item, true);
    // An assert and not an expect, since front() on an empty list would be undefined behaviour.
    ASSERT_EQ(copies.size(), 1u);
    copies.front()->setPropertyName(QString());
    a.context().save();
    // Meanwhile another device changed the field.
    at(10);
    const auto record = a.record(SyncKind::ItemField, field->uuid());
    ASSERT_TRUE(record);
    // Records hold values under the pass phrase, rows under the master password, so the new value
    // is sealed with the pass phrase. The date of ten seconds past t0 is later than the stamp the
    // row got from the first pass, which makes the record the newer side.
    record->setField("lgperty_value", Sarvex::encrypt("you", SyncDevice::passPhrase()));
    record->setField("lgperty_accessDate", t0().addSecs(10));

    // The changes are handed over directly, keyed by table name, so the case needs no second
    // device. The upload pass follows because it is the one that could send the copy or clear it
    // away.
    EXPECT_TRUE(a.keeper().isFlash_ServerToLocal({{"db_lgperty_table", {*record}}}));
    a.keeper().isFlash_LocalToServer(nullptr);

    EXPECT_EQ(a.unseal(field->propertyValue()), "you");
    EXPECT_FALSE(copies.front()->isGone()) << "the copy stays for its editor";
    EXPECT_EQ(a.unseal(copies.front()->propertyValue()), "me");
    // The copy shares the field's uuid, so a record made for it would show up as a second entry
    // with the same uuid.
    EXPECT_EQ(a.recordUuids(SyncKind::ItemField), QStringList{field->uuid()});
}

// An unnamed field that still has its owner is kept, as the first case shows; here the owner is
// gone too, so nothing can ever use the row and the pass removes it. A deleted item that never had
// a record has nothing to tell other devices, so its tombstone is dropped instead of sent.
TEST_F(SyncServiceTest, AnUnnamedLeafWhoseOwnerIsGoneIsRemovedAndATombstoneWithoutRecordGoes)
{
    SyncDevice a("pw");
    const auto item = a.addItem("Mail");
    const auto orphan = a.addField(item, "x", "value", 0);
    orphan->setPropertyName(QString());
    // addField() ties a field to its item twice, by uuid and by relation. Both ties have to be cut
    // for the field to count as one without an owner.
    orphan->setParentUuid("AN-ITEM-NO-LONGER-HERE");
    orphan->setLogitem(nullptr);
    const auto deleted = a.addItem("Deleted");
    deleted->setStatus(1);
    deleted->setAccessDate(t0().addSecs(-10));
    a.context().save();
    ASSERT_TRUE(a.linkAndConnect(service, account));

    a.keeper().isFlash_LocalToServer(nullptr);

    EXPECT_TRUE(orphan->isGone());
    EXPECT_TRUE(deleted->isGone());
    EXPECT_EQ(a.recordUuids(SyncKind::Item), QStringList{item->uuid()}) << "no record for a row no device has";
    EXPECT_EQ(a.recordUuids(SyncKind::ItemField), QStringList());
}

// A record arriving from elsewhere is judged by the state of its parent record. With a deleted
// parent it turns into a tombstone itself, with no parent record or no uuid it is taken out of its
// table, and with a live parent it becomes a row tied to that parent.
TEST_F(SyncServiceTest, ChildRecordsFollowTheirParentRecord)
{
    SyncDevice a("pw");
    ASSERT_TRUE(a.linkAndConnect(service, account));
    const QString pass = SyncDevice::passPhrase();
    // An item deleted elsewhere, with a field and a picture of it that arrive now.
    a.table(SyncKind::Item).insert({{"log_uuid", "GONE"}, {"log_puuid", SyncDevice::website()}, {"log_syncStatus", 1},
                                   {"log_accessDate", t0()}});
    // The deleted item is in the table but not among the changes handed over, and this device has
    // no row for it, so only a look into the item table can tell that the field's parent is
    // deleted.
    const auto field = *a.table(SyncKind::ItemField).insert({{"lgperty_uuid", "F1"}, {"lgperty_puuid", "GONE"},
                                                            {"lgperty_name", "User"}, {"lgperty_syncStatus", 0}});
    const auto picture = *a.table(SyncKind::Image).insert({{"lgimage_uuid", "P1"}, {"lgimage_puuid", "GONE"},
                                                          {"lgimage_value", "AAAA"}, {"lgimage_syncStatus", 0}});
    // A template field whose category has no record at all, and a record without a uuid.
    const auto stray = *a.table(SyncKind::TemplateField).insert({{"ctperty_uuid", "T1"}, {"ctperty_puuid", "NONE"},
                                                                {"ctperty_name", "Hull"}});
    // A uuid that is the nil marker counts as no uuid, although the field itself is present.
    const auto nameless = *a.table(SyncKind::Group).insert({{"group_uuid", NilMarker::text}, {"group_Name", "G"}});
    // A group and an item in it, new in one sync.
    const auto group = *a.table(SyncKind::Group).insert({{"group_uuid", "G1"}, {"group_Name", "Work"},
                                                        {"group_accessDate", t0()}});
    const auto item = *a.table(SyncKind::Item).insert(
        {{"log_uuid", "I1"}, {"log_puuid", SyncDevice::website()}, {"log_p2uuid", "G1"}, {"log_accessDate", t0()},
         {"log_value", Sarvex::encrypt("Sloop", pass)}, {"log_note", ""}});

    // An item made elsewhere in a category deleted elsewhere.
    a.table(SyncKind::Category).insert({{"cate_uuid", "C0"}, {"cate_syncStatus", 1}, {"cate_accessDate", t0()}});
    // The record's own status is 0; it is the status 1 of category C0 that has to turn it into a
    // tombstone.
    const auto orphan = *a.table(SyncKind::Item).insert(
        {{"log_uuid", "I0"}, {"log_puuid", "C0"}, {"log_syncStatus", 0}, {"log_accessDate", t0()},
         {"log_value", Sarvex::encrypt("Dinghy", pass)}, {"log_note", ""}});

    // Fields, pictures and items are listed ahead of the groups and the result may not lean on
    // that order: item I1 must find group G1 as a row when its relation is set.
    const bool changed = a.keeper().isFlash_ServerToLocal({{"db_lgperty_table", {field}},
                                                           {"db_lgimage_table", {picture}},
                                                           {"db_ctperty_table", {stray}},
                                                           {"db_log_table", {orphan, item}},
                                                           {"db_group_table", {nameless, group}}});

    EXPECT_TRUE(changed);
    EXPECT_EQ(field.field("lgperty_syncStatus"), CloudValue(1)) << "the field of a deleted item is deleted too";
    EXPECT_EQ(picture.field("lgimage_syncStatus"), CloudValue(1));
    // The tombstone gives up the picture data, so a deleted picture no longer takes up room in its
    // record.
    EXPECT_EQ(picture.field("lgimage_value"), CloudValue(NilMarker::text));
    EXPECT_FALSE(a.byUuid<Logproperty>("F1"));
    EXPECT_FALSE(a.byUuid<Logimage>("P1"));
    EXPECT_FALSE(a.byUuid<Logitem>("I0")) << "no item of a deleted category";
    EXPECT_EQ(orphan.field("log_syncStatus"), CloudValue(1)) << "it is deleted with its category";
    // Removed for good, unlike the tombstones above: without a parent record or a uuid there is
    // nothing another device could match a tombstone to.
    EXPECT_TRUE(stray.isDeleted());
    EXPECT_TRUE(nameless.isDeleted());
    const auto made = a.byUuid<Logitem>("I1");
    ASSERT_TRUE(made);
    EXPECT_EQ(made->group(), a.byUuid<Group>("G1")) << "the group came first";
    EXPECT_EQ(a.unseal(made->itemValue()), "Sloop");
}

TEST_F(SyncServiceTest, NothingGoesUpBeforeTheDatastoreHasDownloadedInThisProcess)
{
    SyncDevice a("pw");
    const auto item = a.addItem("Mail");
    const auto deleted = a.addItem("Deleted");
    deleted->setStatus(1);
    deleted->setAccessDate(t0().addSecs(-10));
    a.context().save();
    // link() only signs in and does not wait. No event loop has run since, so the datastore cannot
    // have fetched a record yet, which is the state this case is about.
    ASSERT_TRUE(a.link(service, account));
    ASSERT_FALSE(a.datastore()->status().connected) << "connecting waits for the event loop";

    a.saveAndPush();

    EXPECT_FALSE(deleted->isGone()) << "a tombstone is not dropped on a record not fetched yet";
    // The upload stamps a row as it sends it, so a date that is still invalid shows that the item
    // was passed over.
    EXPECT_FALSE(item->accessDate().isValid());
    EXPECT_FALSE(a.datastore()->status().outgoing);
}
