// The launch repair pass: the version migration with its markers, and the
// repairs of every launch, checked in the store file after a reopen; a second
// run changes nothing.
#include "StoreFaults.h"
#include "StoreFixture.h"

#include "core/BuiltInCategories.h"
#include "SyncState.h"
#include "SeededWebsites.h"

#include <gtest/gtest.h>

namespace {

using StoreFaults::execSql;

// Not one of the 35 seeded categories: breakForEveryLaunch adds it as a row of its own, and the 35
// + 4 checked later counts it among the four extras.
const QString kLegacyUuid = QStringLiteral("6828EB4B-F5A8-412D-82E1-9E8A1E850102");
// A seeded category whose stored name is "App". Two tests rename it to "Apps", so the name read
// afterwards tells whether the built-ins were written again.
const QString kAppUuid = QStringLiteral("C57FB464-13F7-40F3-A2C6-C0F94C778459");

// Reads the per-version key, for example UpdateApplicationComplete2.0. The result is a null string
// while that version's migration has not been completed, and "YES" afterwards.
QString marker(StoreFixture& f, const QString& version)
{
    return f->defaults().stringForKey("UpdateApplicationComplete" + version);
}

// Everything the repairs of every launch mend; the uuids name what to check.
void breakForEveryLaunch(StoreFixture& f)
{
    // A category the seeding does not know, yet flagged as built in and filed under "IDS". The
    // repair has to turn it into an ordinary one: flag 0, group "OTHERS", and a place among the
    // user categories.
    auto legacy = f.addCategory(kLegacyUuid, "Old built-in", 2);
    legacy->setIsDefault(1);
    legacy->setString1("IDS");
    // Five fields with three distinct names, since names are compared with case: "PIN" and "pin"
    // both stay. The first of each name in order is kept, so the rows at 3 and 5 go. The one at 3
    // is tracked and must leave a tombstone, while the untracked one at 5 disappears.
    f.addTemplateField(legacy, "PIN", 1, true)->setUuid("L-PIN");
    f.addTemplateField(legacy, "Note", 2)->setUuid("L-Note");
    f.addTemplateField(legacy, "PIN", 3, true)->setUuid("L-PIN-dup");
    f.addTemplateField(legacy, "pin", 4)->setUuid("L-pin");
    f.addTemplateField(legacy, "Note", 5)->setUuid("L-Note-dup");

    // Positions are 3 for U-a, 1 for U-b, 5 for U-nameless and 2 for the legacy category, with a
    // gap at 4. Sorted, that gives U-b, legacy, U-a, U-nameless, the order the renumbering must
    // keep.
    auto userA = f.addCategory("U-a", "User a", 3);
    auto userB = f.addCategory("U-b", "User b", 1);
    // A value of 2 here has to be reset to 0, while the 1 on the nameless category below has to
    // survive the repair.
    userB->setFloat2(2);
    auto nameless = f.addCategory("U-nameless", QString(), 5);
    nameless->setFloat2(1);

    // Items that lost their category in different ways. The tracked one must become a tombstone
    // together with its field, and the untracked one must vanish. An item in a category without a
    // name is treated as lost too.
    auto noParent = f.addItem("orphan-synced", userA, nullptr, true);
    noParent->setParentUuid(QString());
    f.addField(noParent, "kept as tombstone", 0, true)->setUuid("F-orphan");
    f.addItem("no-category", nullptr);
    f.addItem("in-nameless", nameless);
    // Has no category either, but the 1 in float2 exempts it: this item must still be live after
    // the repair.
    f.addItem("unlisted-orphan", nullptr)->setFloat2(1);
    auto good = f.addItem("good", userA);
    f.addField(good, "kept", 0)->setUuid("F-kept");
    f.addImage(good, 1)->setUuid("P-kept");

    // Children without an owner, which the repair removes. The field of an item with a null value
    // counts as ownerless as well, although the item row exists. Each kind has a kept counterpart,
    // so a repair that deleted too much would also fail.
    f.addField(nullptr, "ownerless copy", 0)->setUuid("F-copy");
    f.addImage(nullptr, 0)->setUuid("P-copy");
    auto nameOnlyItem = f.addItem("nameless-item", userA);
    nameOnlyItem->setItemValue(QString());
    f.addField(nameOnlyItem, "of a nameless item", 0)->setUuid("F-nameless");
    f.addTemplateField(nullptr, "ownerless template copy", 1)->setUuid("T-copy");
    f.addTemplateField(userA, "user template", 1)->setUuid("T-kept");
}

// What every launch's repairs must have left.
void expectEveryLaunchRepairs(StoreFixture& f)
{
    auto legacy = f.byUuid<Category_Plinvo>(kLegacyUuid);
    ASSERT_TRUE(legacy);
    EXPECT_EQ(legacy->isDefault(), 0);
    EXPECT_EQ(legacy->string1(), "OTHERS");
    // The exact list checks both which duplicates went and that the survivors kept their order.
    EXPECT_EQ(f.uuidsOf(f->categories().doGetCatePropertyByCategory(legacy, false)), (QStringList{"L-PIN", "L-Note", "L-pin"}));
    for (const auto& field : f->categories().doGetCatePropertyByCategory(legacy, false))
        EXPECT_EQ(field->isDefault(), 0);
    // Both rows were duplicates; only the tracking differs. A tracked row stays behind as a
    // tombstone, an untracked one leaves nothing.
    EXPECT_EQ(syncState(f.byUuid<Categoryproperty>("L-PIN-dup")), "tombstone");
    EXPECT_EQ(syncState(f.byUuid<Categoryproperty>("L-Note-dup")), "gone");

    // User categories after all N live categories, in their order.
    const int n = f->categories().doAllCategoryCount_isDefault(0);
    // The 35 built-ins plus the legacy category, U-a, U-b and U-nameless. Despite its name, the
    // call with 0 counts the built-ins too, which is why the user positions start above 39.
    EXPECT_EQ(n, 35 + 4);
    EXPECT_EQ(f.uuidsOf(f->categories().doGetAllCategory_isDefault(2, 0)),
              (QStringList{"U-b", kLegacyUuid, "U-a", "U-nameless"}));
    // With n at 39 the old positions 1, 2, 3 and 5 become 40, 41, 42 and 43, which also closes the
    // gap.
    EXPECT_EQ(f.byUuid<Category_Plinvo>("U-b")->float1(), n + 1);
    EXPECT_EQ(f.byUuid<Category_Plinvo>(kLegacyUuid)->float1(), n + 2);
    EXPECT_EQ(f.byUuid<Category_Plinvo>("U-a")->float1(), n + 3);
    EXPECT_EQ(f.byUuid<Category_Plinvo>("U-nameless")->float1(), n + 4);
    EXPECT_EQ(f.byUuid<Category_Plinvo>("U-b")->float2(), 0);
    EXPECT_EQ(f.byUuid<Category_Plinvo>("U-nameless")->float2(), 1);
    for (const auto& c : f->categories().doGetAllCategory_isDefault(2, 0))
        EXPECT_EQ(c->string1(), "OTHERS");

    EXPECT_EQ(syncState(f.byUuid<Logitem>("orphan-synced")), "tombstone");
    EXPECT_EQ(syncState(f.byUuid<Logproperty>("F-orphan")), "tombstone");
    EXPECT_EQ(syncState(f.byUuid<Logitem>("no-category")), "gone");
    EXPECT_EQ(syncState(f.byUuid<Logitem>("in-nameless")), "gone");
    EXPECT_EQ(syncState(f.byUuid<Logitem>("unlisted-orphan")), "live");
    EXPECT_EQ(syncState(f.byUuid<Logitem>("good")), "live");
    EXPECT_EQ(syncState(f.byUuid<Logproperty>("F-kept")), "live");
    EXPECT_EQ(syncState(f.byUuid<Logimage>("P-kept")), "live");
    EXPECT_EQ(syncState(f.byUuid<Logproperty>("F-copy")), "gone");
    EXPECT_EQ(syncState(f.byUuid<Logimage>("P-copy")), "gone");
    EXPECT_EQ(syncState(f.byUuid<Logproperty>("F-nameless")), "gone");
    EXPECT_EQ(syncState(f.byUuid<Categoryproperty>("T-copy")), "gone");
    EXPECT_EQ(syncState(f.byUuid<Categoryproperty>("T-kept")), "live");
}

// Expects a store that was already repaired once. The reopen on either side of the second pass
// makes both dumps show what reached the file, not what is only in memory.
void expectRunTwiceChangesNothing(StoreFixture& f)
{
    f.reopen();
    const QStringList before = f.dump();
    // Later than the day the callers repaired on, so a row needlessly stamped again would get a
    // different time from the one it holds.
    platform::Clock::setNow(StoreFixture::t0().addDays(2));
    f->repair().enterCheck();
    f.reopen();
    EXPECT_EQ(f.dump(), before);
}

} // namespace

// The repair alone seeds the categories and their fields; the Setting row comes only from
// App_FirstEnter_init, which this test never calls.
TEST(Repair, FirstLaunchSeedsWithoutASettingRowAndSetsTheMarkers)
{
    StoreFixture f;
    platform::Bundle::setVersion("5.0");
    f->repair().enterCheck();
    f.reopen();
    EXPECT_TRUE(f.context().fetch<Setting>().empty());
    EXPECT_EQ(f->categories().doAllCategoryCount_isDefault(1), 35);
    // 107 fields plus 22 templates of five fields each, 217 in all.
    EXPECT_EQ(f.context().fetch<Categoryproperty>().size(), 107u + 22u * 5u);
    EXPECT_EQ(marker(f, "5.0"), "YES");
    // Presence is checked apart from the value, so that a key never written cannot pass merely by
    // reading as 0.
    EXPECT_TRUE(f->defaults().objectForKey("IsRestore").isValid());
    EXPECT_EQ(f->defaults().integerForKey("IsRestore"), 0);
}

TEST(Repair, EveryLaunchRepairsWithoutTheMigration)
{
    StoreFixture f;
    platform::Bundle::setVersion("1.0");
    f->repair().enterCheck(); // first launch: seeds and sets the marker
    breakForEveryLaunch(f);
    // Takes a built-in away with all its fields. The repair must bring back the category by the
    // same uuid, with its name, position 0 and five fields.
    auto google = f->categories().doGetCategoryByUuid(kGoogleUuid);
    for (const auto& field : google->categorypropertys())
        f.context().deleteObject(field);
    f.context().deleteObject(google);
    f->categories().doGetCategoryByUuid(BuiltInCategories::kContactUuid)->setString1("IDS");
    f->categories().doGetCategoryByUuid(BuiltInCategories::kSecureNotesUuid)->setString1("BANKING");
    f.addItem("dates", f->categories().doGetCategoryByUuid(kAppUuid));
    // A probe for the migration, which would set this field's type to 6. The marker for 1.0 is
    // already there, so the type must stay 0.
    f.addField(f.byUuid<Logitem>("dates"), "Issue Date", 0, true)->setUuid("F-issue");
    for (const auto& field : f->categories().doGetCatePropertyByCategory(f->categories().doGetCategoryByUuid(kLegacyUuid), false))
        field->setIsDefault(1); // fields of a legacy category may still carry the flag
    ASSERT_TRUE(f.context().save());
    f.reopen();

    platform::Clock::setNow(StoreFixture::t0().addDays(1));
    f->repair().enterCheck();
    f.reopen();
    expectEveryLaunchRepairs(f);
    auto restored = f->categories().doGetCategoryByUuid(kGoogleUuid);
    ASSERT_TRUE(restored);
    EXPECT_EQ(restored->categoryName(), "Google");
    EXPECT_EQ(restored->float1(), 0);
    EXPECT_EQ(f->categories().doGetCatePropertyByCategory(restored, false).size(), 5u);
    EXPECT_EQ(f->categories().doGetCategoryByUuid(BuiltInCategories::kContactUuid)->string1(), "OTHERS");
    EXPECT_EQ(f->categories().doGetCategoryByUuid(BuiltInCategories::kSecureNotesUuid)->string1(), "OTHERS");
    EXPECT_EQ(f.byUuid<Logproperty>("F-issue")->fieldType(), 0) << "the migration ran once for this version";

    expectRunTwiceChangesNothing(f);
}

TEST(Repair, ANewVersionMigratesOnceAndRepairs)
{
    StoreFixture f;
    platform::Bundle::setVersion("1.0");
    f->seeding().App_FirstEnter_init("pw", "");
    // Seeding directly does not go through enterCheck, so the marker for the old version is set by
    // hand. The later move to 2.0 then looks like a normal update.
    f->defaults().setObject("YES", "UpdateApplicationComplete1.0");
    breakForEveryLaunch(f);
    f->categories().doGetCategoryByUuid(kAppUuid)->setCategoryName("Apps");
    // Carries the default flag, and the reseed must remove it while leaving the other fields of
    // the legacy category.
    f.addTemplateField(f->categories().doGetCategoryByUuid(kLegacyUuid), "old default", 6)->setIsDefault(1);
    auto item = f.addItem("dates", f->categories().doGetCategoryByUuid(kAppUuid));
    // Each field tries one case of the migration. "Issue Date" and "update note" both become type
    // 6, because "date" matches in either case and even inside "update". "Birth date" has that
    // type already, and "Notes" does not match.
    f.addField(item, "Issue Date", 0, true)->setUuid("F-issue");
    f.addField(item, "update note", 1)->setUuid("F-update");
    auto birth = f.addField(item, "Birth date", 2, true);
    birth->setUuid("F-birth");
    birth->setFieldType(6);
    // Two rows with the same misspelt name; only the live one is to be corrected. The other gets
    // status 1, which marks it deleted, and must keep its old text.
    f.addField(item, "Expriation Date", 3, true)->setUuid("F-expiry");
    f.addField(item, "Expriation Date", 4, true)->setUuid("F-expiry-deleted");
    f.byUuid<Logproperty>("F-expiry-deleted")->setStatus(1);
    f.addField(item, "Notes", 5, true)->setUuid("F-notes");
    ASSERT_TRUE(f.context().save());
    f.reopen();

    platform::Bundle::setVersion("2.0");
    const QDateTime t1 = StoreFixture::t0().addDays(1);
    platform::Clock::setNow(t1);
    f->repair().enterCheck();
    f.reopen();

    // The stamp the tracked rows start with, one day before t0. A changed tracked row moves to t1,
    // so the two cases cannot be confused.
    const QDateTime untouched = StoreFixture::t0().addDays(-1);
    EXPECT_EQ(f.byUuid<Logproperty>("F-issue")->fieldType(), 6);
    EXPECT_EQ(f.byUuid<Logproperty>("F-issue")->accessDate(), t1);
    EXPECT_EQ(f.byUuid<Logproperty>("F-update")->fieldType(), 6);
    // An untracked row has no access date, and changing its type must not give it one.
    EXPECT_FALSE(f.byUuid<Logproperty>("F-update")->accessDate().isValid());
    // Rows the migration does not change keep their stamps.
    EXPECT_EQ(f.byUuid<Logproperty>("F-birth")->accessDate(), untouched);
    EXPECT_EQ(f.byUuid<Logproperty>("F-notes")->accessDate(), untouched);
    EXPECT_EQ(f.byUuid<Logproperty>("F-notes")->fieldType(), 0);
    EXPECT_EQ(f.byUuid<Logproperty>("F-expiry")->propertyName(), "Expiration Date");
    EXPECT_EQ(f.byUuid<Logproperty>("F-expiry")->accessDate(), t1);
    EXPECT_EQ(f.byUuid<Logproperty>("F-expiry-deleted")->propertyName(), "Expriation Date");

    EXPECT_EQ(f.context().fetch<Setting>()[0]->version(), "2.0");
    EXPECT_EQ(f->categories().doGetCategoryByUuid(kAppUuid)->categoryName(), "App") << "the built-ins were rewritten";
    // Without this the loop below could pass on an empty list, hiding a reseed that removed every
    // legacy field.
    EXPECT_FALSE(f->categories().doGetCatePropertyByCategory(f->categories().doGetCategoryByUuid(kLegacyUuid), false).empty());
    for (const auto& field : f->categories().doGetCatePropertyByCategory(f->categories().doGetCategoryByUuid(kLegacyUuid), false))
        EXPECT_NE(field->cateName(), "old default") << "the reseed removed the legacy built-in field";
    expectEveryLaunchRepairs(f);
    EXPECT_EQ(marker(f, "2.0"), "YES");
    EXPECT_EQ(f->defaults().integerForKey("IsRestore"), 0);

    expectRunTwiceChangesNothing(f);
}

TEST(Repair, TheMigrationRunsAgainOnlyAfterARestore)
{
    StoreFixture f;
    platform::Bundle::setVersion("1.0");
    f->seeding().App_FirstEnter_init("pw", "");
    // Sets the marker for 1.0 before the item exists, so the "Due date" field added next has not
    // been seen by any migration.
    f->repair().enterCheck();
    auto item = f.addItem("I", f->categories().doGetCategoryByUuid(kAppUuid));
    f.addField(item, "Due date", 0)->setUuid("F-due");
    f->categories().doGetCategoryByUuid(kAppUuid)->setCategoryName("Apps");
    ASSERT_TRUE(f.context().save());

    f.reopen();
    f->repair().enterCheck();
    f.reopen();
    EXPECT_EQ(f.byUuid<Logproperty>("F-due")->fieldType(), 0);

    // Stands for a restored store. The flag makes the migration run despite the marker, and the
    // pass must put it back to 0 so that it runs once.
    f->defaults().setInteger(1, "IsRestore");
    f.reopen();
    f->repair().enterCheck();
    f.reopen();
    EXPECT_EQ(f.byUuid<Logproperty>("F-due")->fieldType(), 6);
    EXPECT_EQ(f->defaults().integerForKey("IsRestore"), 0);
    // The restored Setting row carries this version: no reseed.
    EXPECT_EQ(f->categories().doGetCategoryByUuid(kAppUuid)->categoryName(), "Apps");
}

TEST(Repair, TheMarkerWaitsForTheMigrationToReachTheStoreFile)
{
    StoreFixture f;
    platform::Bundle::setVersion("1.0");
    f->seeding().App_FirstEnter_init("pw", "");
    f.addField(f.addItem("I", f->categories().doGetCategoryByUuid(kAppUuid)), "Issue Date", 0)->setUuid("F-issue");
    ASSERT_TRUE(f.context().save());
    f.reopen();

    platform::Bundle::setVersion("2.0");
    // The trigger fails every UPDATE of a Logproperty row, and the migration needs one to set the
    // type of "Issue Date". The marker must then stay unset, or the next launch would skip the
    // work.
    execSql(f.storePath(), "CREATE TRIGGER refuse BEFORE UPDATE ON Logproperty BEGIN SELECT RAISE(ABORT, 'no'); END");
    f->repair().enterCheck();
    EXPECT_TRUE(marker(f, "2.0").isNull());

    execSql(f.storePath(), "DROP TRIGGER refuse");
    f.reopen();
    // Read after a reopen, so the 0 comes from the file and shows that the refused change was not
    // stored. The second pass, with the trigger gone, has to do the whole migration.
    EXPECT_EQ(f.byUuid<Logproperty>("F-issue")->fieldType(), 0);
    f->repair().enterCheck();
    EXPECT_EQ(marker(f, "2.0"), "YES");
    f.reopen();
    EXPECT_EQ(f.byUuid<Logproperty>("F-issue")->fieldType(), 6);
    EXPECT_EQ(f.context().fetch<Setting>()[0]->version(), "2.0");
}
