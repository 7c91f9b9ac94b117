// Two devices that changed the same data while apart, each synced twice:
// both stores hold the same rows, both copies of the datastore the same
// records, and the service what the copies hold (a device linked afterwards
// downloads the same records). No edit is lost that the other device did
// not overwrite with a later one.
#include "TwoDevices.h"

namespace {

class Convergence : public TwoDevices
{
protected:
    // Each device runs its push in the order given; the first one's changes
    // reach the service first.
    static void pushInOrder(std::initializer_list<SyncDevice*> devices)
    {
        for (SyncDevice* device : devices) {
            const auto changes = device->datastore()->sync();
            ASSERT_TRUE(changes);
            device->keeper().dropbox_ServerChangeToLocal(*changes);
        }
    }

    // Both converge; rows and records agree on both and with the service.
    void expectInStep(const char* what)
    {
        SCOPED_TRACE(what);
        ASSERT_TRUE(converge({&a, &b}));
        EXPECT_EQ(a.liveData(), b.liveData());
        EXPECT_EQ(a.records(), b.records());
        SyncDevice fresh("master password of a third device");
        ASSERT_TRUE(fresh.linkAndConnect(service, account));
        EXPECT_EQ(fresh.records(), a.records()) << "the service holds what the copies hold";
        const int before = a.afterChanges + b.afterChanges;
        ASSERT_TRUE(converge({&a, &b}));
        EXPECT_EQ(a.afterChanges + b.afterChanges, before) << "devices in step change nothing more";
    }
};

} // namespace

TEST_F(Convergence, ARenameSurvivesAReorderAndAGroupDeletionOnTheOtherDevice)
{
    const QString work = a.addGroup("Work", 1)->uuid();
    const QString home = a.addGroup("Home", 2)->uuid();
    const QString travel = a.addGroup("Travel", 3)->uuid();
    // User categories follow the 35 built-in ones and website templates.
    QStringList categories;
    for (const char* name : {"Boats", "Cars", "Pets"}) {
        const auto category = a.addCategory(name);
        category->setFloat1(36 + categories.size());
        categories << category->uuid();
    }
    const QString boats = categories.at(0);
    const QString cars = categories.at(1);
    const QString pets = categories.at(2);
    a.context().save();
    ASSERT_TRUE(startBoth());

    // B renames while A is away; A, back but not synced yet, deletes the
    // last group and moves the last category up: the renamed rows keep
    // their positions.
    a.quit();
    at(10);
    const auto office = b.byUuid<Group>(work);
    office->setGroupName("Office");
    b.touch(*office);
    const auto ships = b.byUuid<Category_Plinvo>(boats);
    ships->setCategoryName("Ships");
    b.touch(*ships);
    b.saveAndPush();
    ASSERT_TRUE(settle({&b}));
    a.relaunch();
    at(20);
    ASSERT_TRUE(a.core().groups().doDeleteGroup(a.byUuid<Group>(travel), 0));
    const auto order = CategoryList{a.byUuid<Category_Plinvo>(boats), a.byUuid<Category_Plinvo>(pets),
                                    a.byUuid<Category_Plinvo>(cars)};
    ASSERT_TRUE(a.core().categories().doOrderAddCategory(order, 1));
    a.unlock();

    expectInStep("rename against reorder");
    EXPECT_EQ(a.byUuid<Group>(work)->groupName(), "Office");
    EXPECT_EQ(a.byUuid<Category_Plinvo>(boats)->categoryName(), "Ships");
    EXPECT_FALSE(b.byUuid<Group>(travel));
    EXPECT_LT(b.byUuid<Category_Plinvo>(pets)->float1(), b.byUuid<Category_Plinvo>(cars)->float1());
    EXPECT_EQ(b.byUuid<Group>(home)->float1(), 2);
}

TEST_F(Convergence, BothEditOneItemApartAndEndEqualWhicheverArrivesFirst)
{
    ASSERT_TRUE(startBoth());
    struct Case
    {
        const char* name;
        bool sameField;
        bool laterArrivesFirst;
        QString value;
        QString note;
    };
    // A edits at the earlier time, B at the later one.
    const std::vector<Case> cases{
        {"other fields, earlier first", false, false, "B's name", "A's note"},
        {"other fields, later first", false, true, "B's name", "A's note"},
        {"same field, earlier first", true, false, "B's name", "note"},
        {"same field, later first", true, true, "B's name", "note"},
    };
    int seconds = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        at(seconds += 100);
        const auto mine = a.addItem("name");
        mine->setItemNote(a.seal("note"));
        a.saveAndPush();
        ASSERT_TRUE(settle({&a, &b}));
        const auto theirs = b.byUuid<Logitem>(mine->uuid());
        ASSERT_TRUE(theirs);

        at(seconds + 10);
        if (c.sameField)
            mine->setItemValue(a.seal("A's name"));
        else
            mine->setItemNote(a.seal("A's note"));
        a.touch(*mine);
        a.context().save();
        a.keeper().isFlash_LocalToServer(mine);
        at(seconds + 20);
        theirs->setItemValue(b.seal("B's name"));
        b.touch(*theirs);
        b.context().save();
        b.keeper().isFlash_LocalToServer(theirs);
        if (c.laterArrivesFirst)
            pushInOrder({&b, &a});
        else
            pushInOrder({&a, &b});

        expectInStep(c.name);
        for (SyncDevice* device : {&a, &b}) {
            const auto row = device->byUuid<Logitem>(mine->uuid());
            EXPECT_EQ(device->unseal(row->itemValue()), c.value);
            EXPECT_EQ(device->unseal(row->itemNote()), c.note) << "a field B did not touch keeps A's value";
        }
    }
}

TEST_F(Convergence, ACategoryDeletedWhileTheOtherAddsAnItemOfItEndsGoneOnBoth)
{
    auto boats = a.addCategory("Boats");
    a.addField(a.addItem("Sloop", boats), "Mooring", "pier 9", 0);
    a.context().save();
    ASSERT_TRUE(startBoth());

    for (const bool deletionFirst : {true, false}) {
        SCOPED_TRACE(deletionFirst ? "the deletion arrives first" : "the new item arrives first");
        at(deletionFirst ? 10 : 110);
        const QString category = boats->uuid();
        const auto added = b.addItem("Added on B", b.byUuid<Category_Plinvo>(category));
        const QString item = added->uuid();
        b.addField(added, "User", "me", 0);
        b.context().save();
        b.keeper().isFlash_LocalToServer(nullptr);
        ASSERT_TRUE(a.core().categories().doDeleteCategroy(boats));
        a.keeper().isFlash_LocalToServer(nullptr);
        if (deletionFirst)
            pushInOrder({&a, &b});
        else
            pushInOrder({&b, &a});

        expectInStep("category deletion against a new item");
        for (SyncDevice* device : {&a, &b}) {
            EXPECT_FALSE(device->byUuid<Category_Plinvo>(category));
            EXPECT_FALSE(device->byUuid<Logitem>(item)) << "no item of a missing category";
            const auto record = device->record(SyncKind::Item, item);
            ASSERT_TRUE(record) << "the new item went up";
            EXPECT_EQ(record->field("log_syncStatus"), platform::CloudValue(1)) << "and stays a tombstone";
        }
        EXPECT_EQ(a.liveData(), QStringList());

        // The next round starts from a category both devices have.
        at(deletionFirst ? 50 : 150);
        boats = a.addCategory("Boats");
        a.addItem("Sloop", boats);
        a.saveAndPush();
        ASSERT_TRUE(settle({&a, &b}));
    }
}

TEST_F(Convergence, RowsMadeAfterABackupReachTheDeviceThatRestoresIt)
{
    const QString kept = a.addItem("In the backup")->uuid();
    const QString edited = a.addItem("Edited after the backup")->uuid();
    const QString deleted = a.addItem("Deleted after the backup")->uuid();
    a.context().save();
    ASSERT_TRUE(startBoth());
    QTemporaryDir backup;
    a.backUpTo(backup.path());

    at(10);
    const auto made = b.addItem("Made on B after the backup");
    b.addField(made, "User", "me", 0);
    const auto theirs = b.byUuid<Logitem>(edited);
    theirs->setItemValue(b.seal("Edited on B"));
    b.touch(*theirs);
    b.core().items().doDeleteLogitem(b.byUuid<Logitem>(deleted));
    b.saveAndPush();
    ASSERT_TRUE(settle({&a, &b}));
    ASSERT_EQ(a.liveData(), b.liveData());

    // The launch after the restore repairs the store and clears "IsRestore",
    // but the person does not unlock: the sync runs only at a later launch.
    a.restoreFrom(backup.path());
    a.core().defaults().setInteger(0, "IsRestore");
    a.core().defaults().synchronize();
    a.relaunch();
    a.unlock();
    expectInStep("restore");
    EXPECT_TRUE(a.byUuid<Logitem>(made->uuid()));
    EXPECT_EQ(a.unseal(a.byUuid<Logitem>(edited)->itemValue()), "Edited on B");
    EXPECT_FALSE(a.byUuid<Logitem>(deleted));
    EXPECT_TRUE(a.byUuid<Logitem>(kept));
}
