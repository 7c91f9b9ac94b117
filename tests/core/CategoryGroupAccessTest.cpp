// Category and group data access: deletion by the deletion rule with the
// items and template fields that go along, the renumbering rules, lookups and
// template working copies, checked in the store file after a reopen.
#include "StoreFixture.h"

#include "core/BuiltInCategories.h"
#include "SyncState.h"

#include <gtest/gtest.h>

namespace {

// Gives the order numbers in list order, so one comparison proves both the numbering and the
// sequence of the rows.
std::vector<qint64> float1s(const CategoryList& categories)
{
    std::vector<qint64> out;
    for (const auto& c : categories)
        out.push_back(c->float1());
    return out;
}

} // namespace

// One case of the deletion rule: whether the sync has seen the category, and the state each
// tracked row must have in the reopened store, written as the texts syncState gives. Untracked
// rows have no column here, because the test expects "gone" for them in both cases.
struct CategoryDeletionCase
{
    const char* name;
    bool categoryTracked;
    const char* category;
    const char* trackedTemplateField;
    const char* trackedItem; // an item the sync has seen, with a synced field
    const char* trackedItemField;
};

class CategoryDeletion : public ::testing::TestWithParam<CategoryDeletionCase>
{
};

// Runs one deletion on a category with a tracked and an untracked template field and a tracked and
// an untracked item, then reads every outcome back by uuid. The pointers made before the reopen
// are not used for the checks.
TEST_P(CategoryDeletion, TakesItsItemsAndTemplateFieldsByTheRule)
{
    const CategoryDeletionCase& c = GetParam();
    StoreFixture f;
    // The neighbours hold 7 and 9 around the doomed 8. A correct renumbering gives 1 and 2, which
    // can be confused neither with untouched numbers (7, 9) nor with a merely closed gap (7, 8).
    f.addCategory("A", "Before", 7);
    auto doomed = f.addCategory("D", "Doomed", 8, c.categoryTracked);
    f.addCategory("B", "After", 9);
    f.addTemplateField(doomed, "synced", 1, true)->setUuid("TT");
    f.addTemplateField(doomed, "unsynced", 2)->setUuid("TU");
    auto synced = f.addItem("IT", doomed, nullptr, true);
    f.addField(synced, "pin", 0, true)->setUuid("FT");
    f.addItem("IU", doomed);
    // The rows must be in the file before the deletion, otherwise "gone" could just mean that they
    // were never written.
    ASSERT_TRUE(f.context().save());

    // No save follows here, so the deletion has to write its own changes to survive the reopen.
    f->categories().doDeleteCategroy(doomed);
    f.reopen();
    EXPECT_EQ(syncState(f.byUuid<Category_Plinvo>("D")), c.category);
    EXPECT_EQ(syncState(f.byUuid<Categoryproperty>("TT")), c.trackedTemplateField);
    // An untracked template field goes for good even when its category stays as a tombstone.
    EXPECT_EQ(syncState(f.byUuid<Categoryproperty>("TU")), "gone");
    EXPECT_EQ(syncState(f.byUuid<Logitem>("IT")), c.trackedItem);
    EXPECT_EQ(syncState(f.byUuid<Logproperty>("FT")), c.trackedItemField);
    EXPECT_EQ(syncState(f.byUuid<Logitem>("IU")), "gone");
    // Every live category is renumbered from 1 in its previous order.
    const auto live = f->categories().doGetAllCategory_isDefault(0, 0);
    EXPECT_EQ(f.uuidsOf(live), (QStringList{"A", "B"}));
    EXPECT_EQ(float1s(live), (std::vector<qint64>{1, 2}));
}

INSTANTIATE_TEST_SUITE_P(
    Rule, CategoryDeletion,
    ::testing::Values(
        // The sync never saw the category: it goes for good with its
        // template fields; an item the sync has seen leaves a tombstone, so
        // that its deletion reaches the devices that have it.
        CategoryDeletionCase{"Unsynced", false, "gone", "gone", "tombstone", "tombstone"},
        CategoryDeletionCase{"Synced", true, "tombstone", "tombstone", "tombstone", "tombstone"}),
    [](const auto& info) { return std::string(info.param.name); });

// All three calls must return without touching the store. The built-in category and its template
// field survive, and the pending group shows that no save happened on the way.
TEST(CategoryAccess, BuiltInCategoriesAreNeitherDeletedNorClearedNorSaved)
{
    StoreFixture f;
    auto builtIn = f.addCategory("BI", "Built in");
    builtIn->setIsDefault(1);
    f.addTemplateField(builtIn, "field", 1);
    ASSERT_TRUE(f.context().save());

    f.addGroup("unsaved"); // a pending change that a save would write
    f->categories().doDeleteCategroy(builtIn);
    f->categories().doDeleteCategroyPerty(builtIn);
    // A null category is accepted and does nothing.
    f->categories().doDeleteCategroy(nullptr);
    f.reopen();
    EXPECT_EQ(syncState(f.byUuid<Category_Plinvo>("BI")), "live");
    EXPECT_EQ(f.context().fetch<Categoryproperty>().size(), 1u);
    // The group was pending when the three calls ran. Any save among them would have carried it
    // into the file, so an empty result after the reopen rules out a save as well as a deletion.
    EXPECT_TRUE(f.context().fetch<Group>().empty()) << "nothing was saved";
}

// The second argument of the reorder picks the starting number: 1 starts after the live built-in
// categories, 0 starts at 1.
TEST(CategoryAccess, ReorderNumbersUserCategoriesAfterTheLiveBuiltIns)
{
    StoreFixture f;
    f->seeding().App_FirstEnter_init(QString(), QString());
    auto first = f.addCategory("U1", "One", 0, true);
    auto second = f.addCategory("U2", "Two");
    ASSERT_TRUE(f.context().save());
    // The starting number below rests on this count. If seeding makes more or fewer built-in
    // categories, the expected 36 and 37 move with it.
    ASSERT_EQ(f->categories().doAllCategoryCount_isDefault(1), 35);

    platform::Clock::setNow(StoreFixture::t0().addSecs(9));
    // With 35 built-ins the first in the list gets 35 + 1 = 36 and the next 37. The list is given
    // in reverse of creation, so the numbers must come from the list and not from the stored
    // order.
    f->categories().doOrderAddCategory(CategoryList{second, first}, 1);
    f.reopen();
    EXPECT_EQ(f.byUuid<Category_Plinvo>("U2")->float1(), 36);
    EXPECT_EQ(f.byUuid<Category_Plinvo>("U1")->float1(), 37);
    // Both rows moved, but U1 is tracked and takes the clock's time, while the untracked U2 stays
    // without a date.
    EXPECT_EQ(f.byUuid<Category_Plinvo>("U1")->accessDate(), StoreFixture::t0().addSecs(9));
    EXPECT_FALSE(f.byUuid<Category_Plinvo>("U2")->accessDate().isValid());

    // The rows are looked up again because the store was reopened since first and second were
    // made.
    f->categories().doOrderAddCategory(CategoryList{f.byUuid<Category_Plinvo>("U1"), f.byUuid<Category_Plinvo>("U2")}, 0);
    f.reopen();
    EXPECT_EQ(f.byUuid<Category_Plinvo>("U1")->float1(), 1);
    EXPECT_EQ(f.byUuid<Category_Plinvo>("U2")->float1(), 2);
    EXPECT_EQ(f.uuidsOf(f->categories().doGetAllCategory_isDefault(2, 0)), (QStringList{"U1", "U2"}));
}

// An access date may change only on a row whose number changes; stamping a row that keeps its
// number would mark it as changed for no reason.
TEST(CategoryAccess, RenumberingStampsOnlyTheRowsThatMove)
{
    StoreFixture f;
    const auto g1 = f.addGroup("G1", 1, true);
    const auto g2 = f.addGroup("G2", 2, true);
    const auto g3 = f.addGroup("G3", 3, true);
    const auto c1 = f.addCategory("C1", "One", 1, true);
    const auto c2 = f.addCategory("C2", "Two", 2, true);
    const auto c3 = f.addCategory("C3", "Three", 3, true);
    ASSERT_TRUE(f.context().save());

    platform::Clock::setNow(StoreFixture::t0().addSecs(9));
    // The new order g1, g3, g2 gives G1 1 again, takes G3 from 3 to 2 and G2 from 2 to 3. Two of
    // the three rows move, and just those two may carry the new time.
    f->groups().doOrderAddGroup(GroupList{g1, g3, g2});
    f->categories().doOrderAddCategory(CategoryList{c1, c3, c2}, 0);
    f.reopen();
    // Tracked rows start with an access date one day before the fixture's time, so an untouched
    // date is easy to tell from the stamp nine seconds after it.
    const QDateTime before = StoreFixture::t0().addDays(-1);
    const QDateTime moved = StoreFixture::t0().addSecs(9);
    EXPECT_EQ(f.byUuid<Group>("G1")->accessDate(), before) << "a row that keeps its place keeps its time";
    EXPECT_EQ(f.byUuid<Group>("G2")->accessDate(), moved);
    EXPECT_EQ(f.byUuid<Group>("G3")->accessDate(), moved);
    EXPECT_EQ(f.byUuid<Category_Plinvo>("C1")->accessDate(), before);
    EXPECT_EQ(f.byUuid<Category_Plinvo>("C2")->accessDate(), moved);
    EXPECT_EQ(f.byUuid<Category_Plinvo>("C3")->float1(), 2);
}

// Checks which categories each kind code returns, and that lookups by name and uuid skip
// tombstones.
TEST(CategoryAccess, KindCodesAndLookups)
{
    StoreFixture f;
    auto builtIn = f.addCategory("BI", "Shared name", 2);
    // Both categories share a name, so a lookup by name can tell them apart only by kind. The
    // built-in one has the higher order number although it is created first.
    builtIn->setIsDefault(1);
    f.addCategory("U", "Shared name", 1);
    // The tombstone has order number 0 and would come first in the lists below if it were not
    // filtered out.
    f.addCategory("GONE", "Gone", 0)->setStatus(1);
    ASSERT_TRUE(f.context().save());

    // Code 0 returns both kinds, sorted by order number: U with 1 before BI with 2.
    EXPECT_EQ(f.uuidsOf(f->categories().doGetAllCategory_isDefault(0, 1)), (QStringList{"U", "BI"}));
    EXPECT_EQ(f.uuidsOf(f->categories().doGetAllCategory_isDefault(1, 0)), QStringList{"BI"});
    // Code 5 behaves like code 2 and gives the user's categories.
    EXPECT_EQ(f.uuidsOf(f->categories().doGetAllCategory_isDefault(5, 0)), QStringList{"U"});
    EXPECT_EQ(f->categories().doAllCategoryCount_isDefault(5), f->categories().doAllCategoryCount_isDefault(2));
    // Here the second argument is the kind of the category: 1 finds the built-in one, 0 the user's
    // own.
    EXPECT_EQ(f->categories().doGetCategoryByName("Shared name", 1)->uuid(), "BI");
    EXPECT_EQ(f->categories().doGetCategoryByName("Shared name", 0)->uuid(), "U");
    EXPECT_FALSE(f->categories().doGetCategoryByName("Gone", 0));
    EXPECT_FALSE(f->categories().doGetCategoryByUuid("GONE"));
    EXPECT_FALSE(f->categories().doGetCategoryByUuid(QString()));
}

// Follows template fields through working copies, the sweep of those copies and the two bulk
// removals, counting rows at each stage.
TEST(CategoryAccess, TemplateCopiesAndRemovals)
{
    StoreFixture f;
    auto user = f.addCategory("U", "User");
    // The field with order 2 is created first, so T1 before T2 in the lists below proves sorting
    // by order number.
    f.addTemplateField(user, "second", 2, true)->setUuid("T2");
    f.addTemplateField(user, "first", 1)->setUuid("T1");
    auto builtIn = f.addCategory("BI", "Built in");
    builtIn->setIsDefault(1);
    f.addTemplateField(builtIn, "default", 1)->setIsDefault(1);
    f.addTemplateField(builtIn, "default tombstone", 2)->setIsDefault(1);
    // Relies on fetch giving the newest row last, which is the field added just above. Adding
    // another field in between would tombstone the wrong one.
    f.context().fetch<Categoryproperty>().back()->setStatus(1);
    ASSERT_TRUE(f.context().save());

    // Passing true returns copies that keep uuid, name and order but have no owner, neither as
    // parent uuid nor as object.
    const auto copies = f->categories().doGetCatePropertyByCategory(user, true);
    ASSERT_EQ(f.uuidsOf(copies), (QStringList{"T1", "T2"}));
    EXPECT_TRUE(copies[1]->parentUuid().isNull());
    EXPECT_FALSE(copies[1]->category());
    EXPECT_EQ(copies[1]->cateName(), "second");
    EXPECT_EQ(copies[1]->orderNum(), 2);
    // The copies exist by now, yet the owner's list still has two entries, because a copy without
    // an owner is not found through the category.
    EXPECT_EQ(f.uuidsOf(f->categories().doGetCatePropertyByCategory(user, false)), (QStringList{"T1", "T2"}));
    ASSERT_TRUE(f.context().save());
    // Two originals and their two copies; the two default fields of the built-in category are not
    // counted as custom.
    EXPECT_EQ(f->categories().dogetAllCustomCategoryproperty().size(), 4u);

    // The sweep takes the two ownerless copies and the next call the two default fields, live and
    // tombstoned alike. Of six rows, 6 - 2 - 2 = 2 remain.
    f->repair().checkCategoryPerty();
    f->categories().doDeleteAllDefaultCateProperty();
    f.reopen();
    // This list comes in order of creation, not by order number, hence T2 before T1.
    EXPECT_EQ(f.uuidsOf(f->categories().dogetAllCustomCategoryproperty()), (QStringList{"T2", "T1"}));
    EXPECT_EQ(f.context().fetch<Categoryproperty>().size(), 2u) << "built-in template fields all went";

    // T2 is tracked, yet the table must end up empty: this call removes the rows outright and
    // leaves no tombstones.
    f->categories().doDeleteCategroyPerty(f->categories().doGetCategoryByUuid("U"));
    f.reopen();
    EXPECT_TRUE(f.context().fetch<Categoryproperty>().empty());
}

// One case of group deletion: the code passed in, whether the sync has seen the group, and the
// states expected afterwards for the group and its two items.
struct GroupDeletionCase
{
    const char* name;
    // 0 releases the items from the group; the other codes in the table, 1 and 3, delete them with
    // it.
    int isDeleteAll;
    bool groupTracked;
    const char* group;
    const char* trackedItem;
    const char* untrackedItem;
};

class GroupDeletion : public ::testing::TestWithParam<GroupDeletionCase>
{
};

// Deletes the middle one of three groups and checks the group, its two items and the numbers of
// the groups that remain.
TEST_P(GroupDeletion, DeletesOrReleasesItsItemsAndRenumbersTheRest)
{
    const GroupDeletionCase& c = GetParam();
    StoreFixture f;
    auto category = f.addCategory("C", "Cat");
    f.addGroup("G1", 4);
    auto doomed = f.addGroup("GD", 5, c.groupTracked);
    f.addGroup("G3", 9);
    f.addItem("IT", category, doomed, true);
    f.addItem("IU", category, doomed);
    ASSERT_TRUE(f.context().save());

    // Moves the clock after the save, so that a stamp made by the deletion differs from the times
    // set up before.
    platform::Clock::setNow(StoreFixture::t0().addSecs(30));
    f->groups().doDeleteGroup(doomed, c.isDeleteAll);
    f.reopen();
    EXPECT_EQ(syncState(f.byUuid<Group>("GD")), c.group);
    EXPECT_EQ(syncState(f.byUuid<Logitem>("IT")), c.trackedItem);
    EXPECT_EQ(syncState(f.byUuid<Logitem>("IU")), c.untrackedItem);
    if (auto item = f.byUuid<Logitem>("IT")) {
        // A tracked item is stamped whether it was released or tombstoned, since both are changes
        // the sync has to pass on.
        EXPECT_EQ(item->accessDate(), StoreFixture::t0().addSecs(30));
        if (c.isDeleteAll == 0) {
            // Release has to clear both links, the stored uuid and the object. With one left, the
            // item would still point to a group that is deleted.
            EXPECT_TRUE(item->parentUuid2().isNull());
            EXPECT_FALSE(item->group());
        }
    }
    // The untracked item exists only in the release cases, and losing its group must not give it a
    // date.
    if (auto item = f.byUuid<Logitem>("IU")) {
        EXPECT_FALSE(item->accessDate().isValid());
    }
    const auto groups = f->groups().doGetAllGroup();
    ASSERT_EQ(f.uuidsOf(groups), (QStringList{"G1", "G3"}));
    // The orders 4 and 9 become 1 and 2, in the same sequence.
    EXPECT_EQ(groups[0]->float1(), 1);
    EXPECT_EQ(groups[1]->float1(), 2);
}

INSTANTIATE_TEST_SUITE_P(
    Rule, GroupDeletion,
    ::testing::Values(GroupDeletionCase{"ReleaseItemsUnsyncedGroup", 0, false, "gone", "live", "live"},
                      GroupDeletionCase{"ReleaseItemsSyncedGroup", 0, true, "tombstone", "live", "live"},
                      GroupDeletionCase{"DeleteItems", 1, false, "gone", "tombstone", "gone"},
                      GroupDeletionCase{"AnyOtherCodeDeletesItems", 3, true, "tombstone", "tombstone", "gone"}),
    [](const auto& info) { return std::string(info.param.name); });

// Covers equal order numbers at the start and the renumbering that has no group left to number.
TEST(GroupAccess, ReorderFromOneAndDeletingTheOnlyGroupLeavesNone)
{
    StoreFixture f;
    auto a = f.addGroup("A", 0, true);
    auto b = f.addGroup("B", 0);
    ASSERT_TRUE(f.context().save());
    f->groups().doOrderAddGroup(GroupList{b, a});
    f.reopen();
    EXPECT_EQ(f.uuidsOf(f->groups().doGetAllGroup()), (QStringList{"B", "A"}));
    EXPECT_EQ(f.byUuid<Group>("B")->float1(), 1);
    EXPECT_EQ(f.byUuid<Group>("A")->float1(), 2);
    // A moved from 0 to 2 and is tracked, so it is stamped; the clock was not moved in this test,
    // so the stamp is the fixture's own time.
    EXPECT_EQ(f.byUuid<Group>("A")->accessDate(), StoreFixture::t0());

    f->groups().doDeleteGroup(f->groups().doGetGroupByUuid("B"), 0);
    f->groups().doDeleteGroup(f->groups().doGetGroupByUuid("A"), 0);
    f.reopen();
    EXPECT_TRUE(f->groups().doGetAllGroup().empty());
    EXPECT_FALSE(f->groups().doGetGroupByUuid("A"));
    // fetch also returns tombstones, while doGetAllGroup and doGetGroupByUuid leave them out. The
    // untracked B went for good, so the one remaining row is A.
    EXPECT_EQ(f.context().fetch<Group>().size(), 1u) << "the synced group stays as a tombstone";
}
