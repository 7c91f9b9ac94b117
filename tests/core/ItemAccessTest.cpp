// Item data access: which items the queries return, the deletion rule for
// items, fields and pictures, working copies and the favourites order, each
// checked in the store file after a reopen.
#include "StoreFixture.h"

#include "core/BuiltInCategories.h"
#include "SeededWebsites.h"

#include <gtest/gtest.h>

namespace {


// One case of item deletion. The test adds a tracked and an untracked field and picture in every
// case, so the item's own state is the one input that varies.
struct DeletionCase
{
    const char* name;
    bool itemTracked;
    // Outcome in the store file for the item and for a tracked and an
    // untracked field and picture: "gone", "tombstone" or "live".
    const char* item;
    const char* trackedChild;
    const char* untrackedChild;
};

// Names the state of a row found by uuid: no row is "gone", status 1 is "tombstone", and any other
// status counts as "live".
QString outcome(const std::shared_ptr<SyncRecord>& row)
{
    if (!row)
        return "gone";
    return row->status() == 1 ? "tombstone" : "live";
}

} // namespace

class ItemDeletion : public ::testing::TestWithParam<DeletionCase>
{
};

// Deletes an item with both kinds of children and reads each row back by uuid from the reopened
// store.
TEST_P(ItemDeletion, ItemWithItsFieldsAndPictures)
{
    const DeletionCase& c = GetParam();
    StoreFixture f;
    auto category = f.addCategory("C", "Cat");
    auto item = f.addItem("I", category, nullptr, c.itemTracked);
    f.addField(item, "tracked field", 0, true)->setUuid("FT");
    f.addField(item, "new field", 1, false)->setUuid("FU");
    f.addImage(item, 2, true)->setUuid("PT");
    f.addImage(item, 3, false)->setUuid("PU");
    ASSERT_TRUE(f.context().save());

    // Moves the clock so that the stamp of the deletion differs from the dates the rows were given
    // at set-up.
    platform::Clock::setNow(StoreFixture::t0().addSecs(60));
    f->items().doDeleteLogitem(item);
    f.reopen();

    EXPECT_EQ(outcome(f.byUuid<Logitem>("I")), c.item);
    EXPECT_EQ(outcome(f.byUuid<Logproperty>("FT")), c.trackedChild);
    EXPECT_EQ(outcome(f.byUuid<Logimage>("PT")), c.trackedChild);
    EXPECT_EQ(outcome(f.byUuid<Logproperty>("FU")), c.untrackedChild);
    EXPECT_EQ(outcome(f.byUuid<Logimage>("PU")), c.untrackedChild);
    // Items, fields and pictures share the SyncRecord base, so one loop can check their dates. In
    // the unsynced case all three lookups are null and are skipped.
    for (const auto& row : std::vector<std::shared_ptr<SyncRecord>>{
             f.byUuid<Logitem>("I"), f.byUuid<Logproperty>("FT"), f.byUuid<Logimage>("PT")}) {
        if (row) {
            EXPECT_EQ(row->accessDate(), StoreFixture::t0().addSecs(60));
        }
    }
    // The row stays so that the deletion can be passed on, but its picture data is dropped.
    if (auto picture = f.byUuid<Logimage>("PT")) {
        EXPECT_TRUE(picture->image().isNull()) << "a tombstoned picture keeps no picture";
    }
    // A tombstoned item keeps its name and its link to the category.
    if (auto tombstone = f.byUuid<Logitem>("I")) {
        EXPECT_EQ(tombstone->itemValue(), "name of I");
        EXPECT_EQ(tombstone->category()->uuid(), "C");
    }
}

// The item's state decides for its children too: when the item was not seen by the sync, even a
// tracked field goes for good. An untracked child goes in both cases.
INSTANTIATE_TEST_SUITE_P(
    Rule, ItemDeletion,
    ::testing::Values(DeletionCase{"UnsyncedItemTakesEvenSyncedChildren", false, "gone", "gone", "gone"},
                      DeletionCase{"SyncedItemTombstonesSyncedChildren", true, "tombstone", "tombstone", "gone"}),
    [](const auto& info) { return std::string(info.param.name); });

// Deleting a single picture looks at the picture's own state. The item here is untracked, yet its
// tracked picture leaves a tombstone, unlike when the whole item is deleted.
TEST(ItemAccess, OnePictureFollowsTheDeletionRule)
{
    StoreFixture f;
    auto item = f.addItem("I", f.addCategory("C", "Cat"));
    auto tracked = f.addImage(item, 0, true);
    auto untracked = f.addImage(item, 1, false);
    tracked->setUuid("PT");
    untracked->setUuid("PU");
    ASSERT_TRUE(f.context().save());

    f->items().doDeleteLogImage(tracked);
    f->items().doDeleteLogImage(untracked);
    f->items().doDeleteLogImage(nullptr);
    f.reopen();
    ASSERT_TRUE(f.byUuid<Logimage>("PT"));
    EXPECT_EQ(f.byUuid<Logimage>("PT")->status(), 1);
    // The clock was not moved in this test, so the stamp is the fixture's own time.
    EXPECT_EQ(f.byUuid<Logimage>("PT")->accessDate(), StoreFixture::t0());
    EXPECT_TRUE(f.byUuid<Logimage>("PT")->image().isNull());
    EXPECT_FALSE(f.byUuid<Logimage>("PU"));
}

// This call clears an item's fields and pictures outright, without the tombstone rule: a live
// tracked field, a tracked picture and an existing tombstone all leave the file.
TEST(ItemAccess, RemovingAnItemsFieldsTakesTombstonesAndSyncedRowsToo)
{
    StoreFixture f;
    auto item = f.addItem("I", f.addCategory("C", "Cat"), nullptr, true);
    f.addField(item, "a", 0, true)->setStatus(1);
    f.addField(item, "b", 1, true);
    f.addImage(item, 2, true);
    ASSERT_TRUE(f.context().save());

    f->items().doDeleteLogitemPerty(item);
    f.reopen();
    EXPECT_TRUE(f.context().fetch<Logproperty>().empty());
    EXPECT_TRUE(f.context().fetch<Logimage>().empty());
    ASSERT_TRUE(f.byUuid<Logitem>("I"));
    // The item itself must stay live.
    EXPECT_EQ(f.byUuid<Logitem>("I")->status(), 0);
}

// Stores items that differ in category, group and favourite mark, named after what they are, and
// runs the combined query with each code.
TEST(ItemAccess, CombinedQueryNarrowsByCategoryGroupAndFavourite)
{
    StoreFixture f;
    f->seeding().App_FirstEnter_init(QString(), QString());
    auto website = f->categories().doGetCategoryByUuid(BuiltInCategories::kWebsiteUuid);
    auto google = f->categories().doGetCategoryByUuid(kGoogleUuid);
    auto youtube = f->categories().doGetCategoryByUuid(kYouTubeUuid);
    auto card = f->categories().doGetCategoryByUuid(BuiltInCategories::kCreditCardUuid);
    ASSERT_TRUE(website && google && youtube && card);
    auto a = f.addGroup("GA");
    auto b = f.addGroup("GB");
    f.addItem("web-A-fav", website, a)->setIsFavorite(1);
    f.addItem("google", google);
    f.addItem("card-A-fav", card, a)->setIsFavorite(1);
    f.addItem("youtube-B-fav", youtube, b)->setIsFavorite(1);
    // An item with float2 set to 1 is left out of the results, just like the tombstoned one below,
    // although both are in the Website category.
    f.addItem("web-unlisted", website)->setFloat2(1);
    f.addItem("web-deleted", website)->setStatus(1);
    f.addItem("no-category", nullptr);
    ASSERT_TRUE(f.context().save());
    f.reopen();
    // Looks the objects up again after the reopen, so the queries get objects of the store as it
    // is now.
    website = f->categories().doGetCategoryByUuid(BuiltInCategories::kWebsiteUuid);
    google = f->categories().doGetCategoryByUuid(kGoogleUuid);
    card = f->categories().doGetCategoryByUuid(BuiltInCategories::kCreditCardUuid);
    a = f->groups().doGetGroupByUuid("GA");

    // One query and the uuids it must return, in order of creation. Group code 0 takes any group,
    // 1 items without a group, 2 the given group. Category code 0 takes any category, 1
    // favourites, 2 the given category.
    struct Case
    {
        std::shared_ptr<Group> group;
        int isSysGroup;
        std::shared_ptr<Category_Plinvo> category;
        int isSysCategory;
        QStringList expected;
    };
    // An item has to pass both codes. Group code 1 with Website and code 2 first widens to
    // web-A-fav, google and youtube-B-fav; of these just google has no group, so it alone is left.
    const std::vector<Case> cases = {
        {nullptr, 0, nullptr, 0, {"web-A-fav", "google", "card-A-fav", "youtube-B-fav", "no-category"}},
        {nullptr, 1, nullptr, 0, {"google", "no-category"}},
        {a, 2, nullptr, 0, {"web-A-fav", "card-A-fav"}},
        {a, 2, nullptr, 1, {"web-A-fav", "card-A-fav"}},
        {nullptr, 0, nullptr, 1, {"web-A-fav", "card-A-fav", "youtube-B-fav"}},
        // The generic Website category brings the items of its templates.
        {nullptr, 0, website, 2, {"web-A-fav", "google", "youtube-B-fav"}},
        {nullptr, 0, google, 2, {"google"}},
        {a, 2, website, 2, {"web-A-fav"}},
        {nullptr, 1, website, 2, {"google"}},
        // A code that needs an object it is not given matches nothing.
        {nullptr, 2, nullptr, 0, {}},
        {nullptr, 0, nullptr, 2, {}},
        {nullptr, 0, nullptr, 7, {}},
    };
    // The cases have no names, so the index in the message, counted from 0, tells which one
    // failed.
    for (size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        EXPECT_EQ(f.uuidsOf(f->items().doGetAllLogItemForGroup_isSysGroup_forCategroy_isSysCategory(
                      c.group, c.isSysGroup, c.category, c.isSysCategory)),
                  c.expected)
            << "case " << i;
    }
    EXPECT_EQ(f.uuidsOf(f->items().doGetAllLogItemForGroup(a)), (QStringList{"web-A-fav", "card-A-fav"}));
    // The query by category alone widens Website to its templates as well.
    EXPECT_EQ(f.uuidsOf(f->items().doGetAllLogItemForCategory(website)),
              (QStringList{"web-A-fav", "google", "youtube-B-fav"}));
    // Code 2 gives the items that are not favourites, including one without a category.
    EXPECT_EQ(f.uuidsOf(f->items().doGetAllLogItem_isFavorite(2)), (QStringList{"google", "no-category"}));
    EXPECT_EQ(f->items().doGetLogItemByUuid("google")->uuid(), "google");
    // A lookup by uuid follows the same filter as the lists, so unlisted and tombstoned items are
    // not found, nor is anything for a null uuid.
    EXPECT_FALSE(f->items().doGetLogItemByUuid("web-unlisted"));
    EXPECT_FALSE(f->items().doGetLogItemByUuid("web-deleted"));
    EXPECT_FALSE(f->items().doGetLogItemByUuid(QString()));
}

// Uuids and names may hold quotes and brackets. They must be matched as plain values, so these
// marks cannot change the meaning of a query.
TEST(ItemAccess, UuidsAndNamesAreComparedNeverParsed)
{
    StoreFixture f;
    // As part of a query text, the quote would end the value and the rest would match other
    // parents as well. Compared as a value, it finds in-odd and not in-plain.
    const QString quoted = "x') OR (parentUuid != 'x";
    auto odd = f.addCategory(quoted, "O'Brien's \"list\"");
    auto plain = f.addCategory("P", "Plain");
    f.addItem("in-odd", odd);
    f.addItem("in-plain", plain);
    ASSERT_TRUE(f.context().save());

    EXPECT_EQ(f.uuidsOf(f->items().doGetAllLogItemForCategory(odd)), QStringList{"in-odd"});
    EXPECT_EQ(f->categories().doGetCategoryByUuid(quoted), odd);
    EXPECT_EQ(f->categories().doGetCategoryByName("O'Brien's \"list\"", 0), odd);
    // Read as a condition, this text would be true for any category with a name; as a name it
    // belongs to none, so nothing is found.
    EXPECT_FALSE(f->categories().doGetCategoryByName("' OR categoryName != '", 0));
    EXPECT_FALSE(f->items().doGetLogItemByUuid("in-odd' OR uuid != '"));
}

// Favourites are sorted by float1, and a reorder writes new numbers from 1 in the order of the
// list.
TEST(ItemAccess, FavouritesComeInTheirOrderAndAreRenumberedFromOne)
{
    StoreFixture f;
    auto c = f.addCategory("C", "Cat");
    // The item with the highest number is created first, so the order of creation cannot pass for
    // the sorted order.
    auto first = f.addItem("third", c, nullptr, true);
    first->setIsFavorite(1);
    first->setFloat1(3);
    auto tieA = f.addItem("tie-a", c);
    tieA->setIsFavorite(1);
    tieA->setFloat1(1);
    auto tieB = f.addItem("tie-b", c);
    tieB->setIsFavorite(1);
    tieB->setFloat1(1);
    f.addItem("plain", c);
    ASSERT_TRUE(f.context().save());

    // Both ties have the number 1 and keep their order of creation; the item that is not a
    // favourite does not appear.
    EXPECT_EQ(f.uuidsOf(f->items().doGetAllLogItem_isFavorite(1)), (QStringList{"tie-a", "tie-b", "third"}));

    platform::Clock::setNow(StoreFixture::t0().addSecs(5));
    // The list turns the ties round and puts the last item first, so every position differs from
    // the order just checked.
    f->items().doOrderFavouritLog({first, tieB, tieA});
    f.reopen();
    EXPECT_EQ(f.uuidsOf(f->items().doGetAllLogItem_isFavorite(1)), (QStringList{"third", "tie-b", "tie-a"}));
    EXPECT_EQ(f.byUuid<Logitem>("third")->float1(), 1);
    EXPECT_EQ(f.byUuid<Logitem>("tie-b")->float1(), 2);
    EXPECT_EQ(f.byUuid<Logitem>("tie-a")->float1(), 3);
    // The item moved from 3 to 1 and is tracked, so it takes the time of the reorder.
    EXPECT_EQ(f.byUuid<Logitem>("third")->accessDate(), StoreFixture::t0().addSecs(5));
    EXPECT_FALSE(f.byUuid<Logitem>("tie-b")->accessDate().isValid()) << "an unsynced item stays unstamped";
}

// Working copies share uuid and content with their originals but have no owner. They stay in the
// store until the repair sweep removes them.
TEST(ItemAccess, WorkingCopiesAreOwnerlessTwinsUntilTheSweep)
{
    StoreFixture f;
    auto item = f.addItem("I", f.addCategory("C", "Cat"), nullptr, true);
    // The field with order 1 is created before the one with order 0, so F1 before F2 below proves
    // sorting by order number.
    f.addField(item, "second", 1, true)->setUuid("F2");
    f.addField(item, "first", 0)->setUuid("F1");
    // The tombstoned field must not appear in the owner's list and gets no copy, but it still
    // counts in the totals further down.
    f.addField(item, "deleted", 2, true)->setStatus(1);
    f.addImage(item, 3)->setUuid("P1");
    ASSERT_TRUE(f.context().save());

    EXPECT_EQ(f.uuidsOf(f->items().doGetLogPropertyByLogItem(item, false)), (QStringList{"F1", "F2"}));
    const auto copies = f->items().doGetLogPropertyByLogItem(item, true);
    const auto pictureCopies = f->items().doGetImagePropertyByLogItem(item, true);
    ASSERT_EQ(f.uuidsOf(copies), (QStringList{"F1", "F2"}));
    ASSERT_EQ(f.uuidsOf(pictureCopies), QStringList{"P1"});
    EXPECT_TRUE(copies[0]->parentUuid().isNull());
    EXPECT_FALSE(copies[0]->logitem());
    EXPECT_EQ(copies[1]->propertyName(), "second");
    EXPECT_EQ(copies[1]->propertyValue(), "value of second");
    EXPECT_EQ(copies[1]->orderNum(), 1);
    // The copy carries the original's access date and is not stamped with the current time.
    EXPECT_EQ(copies[1]->accessDate(), StoreFixture::t0().addDays(-1));
    EXPECT_EQ(pictureCopies[0]->image(), QByteArray("picture"));
    EXPECT_EQ(f->items().doGetLogPropertyByLogItem(item, false).size(), 2u) << "owner queries never see copies";
    EXPECT_TRUE(f->items().doGetLogPropertyByLogItem(nullptr, true).empty());

    // A save made elsewhere writes the copies to the file.
    ASSERT_TRUE(f.context().save());
    f.reopen();
    // Three stored fields, the tombstone among them, and two copies make 5; for pictures it is one
    // original and one copy.
    EXPECT_EQ(f->items().dogetAllLogproperty().size(), 5u);
    EXPECT_EQ(f->items().dogetAllLogimage().size(), 2u);

    f->repair().checkLogitemPerty();
    f.reopen();
    // The sweep goes by the missing owner, not by status: 5 - 2 = 3 fields stay, including the
    // tombstone, which still has its parent uuid.
    EXPECT_EQ(f.uuidsOf(f->items().dogetAllLogproperty()).size(), 3u);
    for (const auto& field : f->items().dogetAllLogproperty())
        EXPECT_EQ(field->parentUuid(), "I");
    EXPECT_EQ(f->items().dogetAllLogimage().size(), 1u);
}
