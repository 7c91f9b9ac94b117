// Two devices linked to one account: every kind of change reaches the other
// device, conflicts settle by change time, and devices that were offline or
// linked late catch up. After each step both stores hold the same live data,
// each under its own master password.
#include "TwoDevices.h"

namespace {

// Counts the rows of all kinds whose status is not 0, which are deleted rows kept until their
// deletion has been sent. The status is read by name, so one loop serves every entity.
int tombstones(SyncDevice& device)
{
    int count = 0;
    for (const SyncKind* kind : SyncKind::all()) {
        for (const auto& row : device.context().objects(kind->entity))
            count += row->value("status").toLongLong() != 0;
    }
    return count;
}

} // namespace

// Three rounds, at 10, 20 and 30 seconds, so that every later change carries a later time: A adds,
// B edits and deletes, then A deletes the parents. The data is compared after each.
TEST_F(TwoDevices, EveryKindOfChangeReachesTheOtherDevice)
{
    ASSERT_TRUE(startBoth());

    at(10);
    const auto work = a.addGroup("Work", 1);
    const auto boats = a.addCategory("Boats");
    const auto hull = a.addTemplateField(boats, "Hull", 1);
    const auto sail = a.addTemplateField(boats, "Sail", 2);
    const auto sloop = a.addItem("Sloop", boats, work);
    const auto mooring = a.addField(sloop, "Mooring", "pier 9", 0);
    const auto code = a.addField(sloop, "Code", "1234", 1);
    const auto photo = a.addImage(sloop, "first picture", 2);
    const auto webmail = a.addItem("Webmail");
    a.saveAndPush();
    ASSERT_TRUE(settle({&a, &b}));
    EXPECT_EQ(b.liveData(), a.liveData()) << "additions";
    // One group, one category, two template fields, two items, two item fields and one image make
    // 9; the built-in categories are not among the lines.
    EXPECT_EQ(b.liveData().size(), 9);

    at(20);
    const auto home = b.addGroup("Home");
    // B changes its own rows, found by uuid, since the objects made above belong to A's context.
    // Item values are sealed with B's password, as B could not read them under A's.
    const auto item = b.byUuid<Logitem>(sloop->uuid());
    item->setItemValue(b.seal("Sloop II"));
    item->setItemNote(b.seal("moved"));
    item->setIsFavorite(1);
    item->setFloat1(1);
    item->setGroup(home);
    // The relation and the uuid stored beside it are set together, so that both name the same
    // group.
    item->setParentUuid2(home->uuid());
    b.touch(*item);
    const auto value = b.byUuid<Logproperty>(mooring->uuid());
    value->setPropertyValue(b.seal("pier 10"));
    b.touch(*value);
    DeletionRule::deleteRow(b.context(), b.byUuid<Logproperty>(code->uuid()));
    b.core().items().doDeleteLogImage(b.byUuid<Logimage>(photo->uuid()));
    b.addImage(item, "second picture", 3);
    const auto renamed = b.byUuid<Categoryproperty>(hull->uuid());
    // Names of template fields and groups are set in clear, unlike the values of items and their
    // fields.
    renamed->setCateName("Keel");
    b.touch(*renamed);
    DeletionRule::deleteRow(b.context(), b.byUuid<Categoryproperty>(sail->uuid()));
    const auto office = b.byUuid<Group>(work->uuid());
    office->setGroupName("Office");
    b.touch(*office);
    b.saveAndPush();
    ASSERT_TRUE(settle({&a, &b}));
    EXPECT_EQ(a.liveData(), b.liveData()) << "edits, a move to a new group and deletions of leaves";
    // The pointer taken before the sync still serves: A's row was updated in place, and its
    // relation leads to A's own copy of the Home group.
    EXPECT_EQ(sloop->group(), a.byUuid<Group>(home->uuid()));
    EXPECT_EQ(a.unseal(sloop->itemValue()), "Sloop II");

    at(30);
    // Copied first, because deleting the category takes the item with it and the record is looked
    // up after the row has gone.
    const QString sloopUuid = sloop->uuid();
    a.core().categories().doDeleteCategroy(boats);
    a.core().groups().doDeleteGroup(a.byUuid<Group>(work->uuid()), 0);
    a.core().items().doDeleteLogitem(webmail);
    a.saveAndPush();
    ASSERT_TRUE(settle({&a, &b}));
    EXPECT_EQ(b.liveData(), a.liveData()) << "a category with its items, a group and an item deleted";
    EXPECT_EQ(b.liveData().size(), 1) << "the Home group is all that is left";
    EXPECT_EQ(tombstones(a), 0) << "tombstones go once they are sent";
    EXPECT_EQ(tombstones(b), 0);
    const auto sloopRecord = a.record(SyncKind::Item, sloopUuid);
    ASSERT_TRUE(sloopRecord);
    EXPECT_EQ(sloopRecord->field("log_syncStatus"), platform::CloudValue(1))
        << "an item of a deleted category goes up as a tombstone too, so no later device revives it";
}

TEST_F(TwoDevices, TheLaterChangeWinsAndEqualTimesEndAlike)
{
    ASSERT_TRUE(startBoth());
    const auto item = a.addItem("Base");
    a.saveAndPush();
    ASSERT_TRUE(settle({&a, &b}));
    const auto theirs = b.byUuid<Logitem>(item->uuid());
    ASSERT_TRUE(theirs);

    // Both edit before either hears of the other.
    at(20);
    theirs->setItemValue(b.seal("from B, later"));
    b.touch(*theirs);
    // The clock goes back: A edits after B but with the earlier time, t0 + 10 against t0 + 20, so
    // the times in the rows decide and not the order of the edits.
    at(10);
    item->setItemValue(a.seal("from A, earlier"));
    a.touch(*item);
    a.saveAndPush(item);
    b.saveAndPush(theirs);
    ASSERT_TRUE(settle({&a, &b}));
    EXPECT_EQ(a.unseal(item->itemValue()), "from B, later");
    EXPECT_EQ(a.liveData(), b.liveData());

    at(30);
    item->setItemNote(a.seal("A's note"));
    a.touch(*item);
    theirs->setItemNote(b.seal("B's note"));
    b.touch(*theirs);
    a.saveAndPush(item);
    b.saveAndPush(theirs);
    ASSERT_TRUE(settle({&a, &b}));
    EXPECT_EQ(a.liveData(), b.liveData()) << "at equal times both take what the service kept";
    // Which note wins is left open, as it depends on what the service kept; the rule is only that
    // both devices end with the same one.
    EXPECT_TRUE(QStringList({"A's note", "B's note"}).contains(a.unseal(item->itemNote())));
}

TEST_F(TwoDevices, AStoppedServiceLeavesBothStoresIntactAndTheSyncResumes)
{
    ASSERT_TRUE(useOwnService());
    ASSERT_TRUE(startBoth());
    const auto item = a.addItem("Mail");
    a.saveAndPush();
    ASSERT_TRUE(settle({&a, &b}));

    ASSERT_TRUE(stopServer());
    // Both clients must have noticed the stop before the edits are made, or a change could still
    // count as made online.
    ASSERT_TRUE(waitUntil([&] { return !a.datastore()->status().connected && !b.datastore()->status().connected; }));
    EXPECT_TRUE(waitUntil([&] { return a.keeper().serviceFailure() == platform::RecordServiceFailure::Unreachable; }))
        << "the keeper knows the service is out of reach";
    at(10);
    item->setItemValue(a.seal("Mail, renamed offline"));
    a.touch(*item);
    a.saveAndPush(item);
    const auto added = b.addItem("Added offline");
    b.addField(added, "User", "me", 0);
    b.saveAndPush();
    const QStringList aOffline = a.liveData();
    const QStringList bOffline = b.liveData();
    // The condition is never true, so this simply runs the event loop for half a second and gives
    // a failing sync the chance to disturb the stores.
    waitUntil([] { return false; }, 500);
    EXPECT_EQ(a.liveData(), aOffline);
    EXPECT_EQ(b.liveData(), bOffline);
    EXPECT_EQ(a.saveFailures + b.saveFailures, 0);
    EXPECT_TRUE(a.datastore()->status().outgoing) << "the change waits in the local copy";

    ASSERT_TRUE(startServer());
    ASSERT_TRUE(settle({&a, &b}, 30000));
    EXPECT_EQ(a.liveData(), b.liveData());
    // The renamed item, the item added offline and its one field.
    EXPECT_EQ(a.liveData().size(), 3);
    EXPECT_EQ(a.keeper().serviceFailure(), platform::RecordServiceFailure::None);
}

TEST_F(TwoDevices, ADeviceBackFromOfflineCatchesUpAndItsOfflineDeletionsReachTheOther)
{
    ASSERT_TRUE(useOwnService());
    ASSERT_TRUE(startBoth());
    const auto kept = a.addItem("Kept");
    const QString deletedByA = a.addItem("Deleted by A")->uuid();
    const QString deletedByB = a.addItem("Deleted by B")->uuid();
    a.saveAndPush();
    ASSERT_TRUE(settle({&a, &b}));

    ASSERT_EQ(b.liveData(), a.liveData());
    b.quit();
    at(10);
    kept->setItemValue(a.seal("Kept, renamed"));
    a.touch(*kept);
    a.core().items().doDeleteLogitem(a.byUuid<Logitem>(deletedByA));
    a.addItem("Added while B was away");
    a.saveAndPush();
    // Only A is waited for, since B's process has ended.
    ASSERT_TRUE(settle({&a}));

    // B starts again while the service is down: its copy of the datastore
    // is from before A's changes. It edits what A deleted and deletes an item.
    ASSERT_TRUE(stopServer());
    b.relaunch();
    b.unlock();
    // B's edit is later than A's deletion at t0 + 10, so by change time alone it would win; the
    // case shows that a deletion is not settled that way.
    at(20);
    const auto edited = b.byUuid<Logitem>(deletedByA);
    ASSERT_TRUE(edited);
    edited->setItemValue(b.seal("Edited on B after A deleted it"));
    b.touch(*edited);
    b.saveAndPush(edited);
    const auto gone = b.byUuid<Logitem>(deletedByB);
    ASSERT_TRUE(gone);
    b.core().items().doDeleteLogitem(gone);
    b.saveAndPush();
    EXPECT_EQ(gone->status(), 1) << "the tombstone waits for the first download";

    ASSERT_TRUE(startServer());
    ASSERT_TRUE(settle({&a, &b}, 30000));
    EXPECT_EQ(a.liveData(), b.liveData());
    EXPECT_FALSE(a.byUuid<Logitem>(deletedByA)) << "a deletion wins over a later edit";
    EXPECT_FALSE(b.byUuid<Logitem>(deletedByA));
    EXPECT_FALSE(a.byUuid<Logitem>(deletedByB)) << "the offline deletion reached the other device";
    EXPECT_EQ(b.unseal(b.byUuid<Logitem>(kept->uuid())->itemValue()), "Kept, renamed");
    // Four items were made and two deleted, one on each side, which leaves the renamed one and the
    // one added while B was away.
    EXPECT_EQ(b.liveData().size(), 2);
}

TEST_F(TwoDevices, ADeviceLinkedLaterDownloadsEverythingBeforeItPushes)
{
    // A's data is in the account; B starts from a copy of A's store and deletes one item before linking.
    ASSERT_TRUE(a.linkAndConnect(service, account));
    a.unlock();
    const QString deletedOnB = a.addItem("Deleted on B")->uuid();
    const auto kept = a.addItem("Kept");
    a.saveAndPush();
    ASSERT_TRUE(settle({&a}));
    b.takeStoreOf(a);
    at(10);
    b.core().items().doDeleteLogitem(b.byUuid<Logitem>(deletedOnB));
    b.addItem("B's own");
    // Saved without a push, as B is not linked yet; the deletion stays in its store as a tombstone
    // until the sync runs.
    b.context().save();
    at(20);
    kept->setItemValue(a.seal("Kept, renamed on A"));
    a.touch(*kept);
    a.saveAndPush(kept);
    ASSERT_TRUE(settle({&a}));

    // Links without waiting for the download, so B unlocks and pushes while it may not yet have
    // A's records. Its outdated copy of the kept item must not overwrite A's rename.
    ASSERT_TRUE(b.link(service, account));
    b.unlock();
    b.saveAndPush();
    ASSERT_TRUE(settle({&a, &b}));

    EXPECT_EQ(a.liveData(), b.liveData());
    EXPECT_FALSE(a.byUuid<Logitem>(deletedOnB));
    EXPECT_EQ(b.unseal(b.byUuid<Logitem>(kept->uuid())->itemValue()), "Kept, renamed on A");
    // Two items are live, but the record of the deleted one remains as a tombstone and is counted
    // too.
    EXPECT_EQ(a.recordUuids(SyncKind::Item).size(), 3) << "one record a row, no duplicates";
}

TEST_F(TwoDevices, RowsMadeOnBothSidesUnderOneUuidEndAsOne)
{
    const auto group = a.addGroup("Shared");
    const auto item = a.addItem("Shared item", nullptr, group);
    a.addField(item, "User", "me", 0);
    a.context().save();
    b.takeStoreOf(a);
    // Both send their rows before either has seen the other's records.
    ASSERT_TRUE(a.linkAndConnect(service, account));
    ASSERT_TRUE(b.linkAndConnect(service, account));
    // Neither device is unlocked, so the sync that would join the records is not running yet. Each
    // pushes its rows by hand, and the two explicit syncs then bring both sets to the service.
    a.keeper().isFlash_LocalToServer(nullptr);
    b.keeper().isFlash_LocalToServer(nullptr);
    ASSERT_TRUE(a.datastore()->sync());
    ASSERT_TRUE(b.datastore()->sync());
    EXPECT_EQ(b.recordUuids(SyncKind::Item).size(), 2) << "the service holds both";

    a.unlock();
    b.unlock();
    ASSERT_TRUE(settle({&a, &b}));
    for (SyncDevice* device : {&a, &b}) {
        for (const SyncKind::Id kind : {SyncKind::Group, SyncKind::Item, SyncKind::ItemField}) {
            QStringList uuids = device->recordUuids(kind);
            // The count before removing duplicates is compared with the count after: two records
            // under one uuid would give 2 and 1. The check for 1 then rules out that the record
            // was lost altogether.
            const auto all = uuids.size();
            uuids.removeDuplicates();
            EXPECT_EQ(uuids.size(), all) << SyncKind::of(kind).table.toStdString();
            EXPECT_EQ(all, 1);
        }
    }
    EXPECT_EQ(a.liveData(), b.liveData());
    EXPECT_EQ(a.liveData().size(), 3);
}

TEST_F(TwoDevices, AnotherAccountsRecordsStayOut)
{
    const auto other = service.addAccount();
    ASSERT_TRUE(other);
    ASSERT_TRUE(a.linkAndConnect(service, account));
    ASSERT_TRUE(b.linkAndConnect(service, *other));
    a.unlock();
    b.unlock();
    const auto mine = a.addItem("A's");
    a.saveAndPush();
    const auto theirs = b.addItem("B's");
    b.saveAndPush();
    ASSERT_TRUE(settle({&a, &b}));

    EXPECT_FALSE(b.byUuid<Logitem>(mine->uuid()));
    EXPECT_FALSE(a.byUuid<Logitem>(theirs->uuid()));
    // Comparing the whole list shows that B's copy holds its own record and nothing else, which is
    // stronger than A's row being absent from the store.
    EXPECT_EQ(b.recordUuids(SyncKind::Item), QStringList{theirs->uuid()});
}
