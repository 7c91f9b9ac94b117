// Favourites in the user's order: positions made dense on reload, only real
// changes written and stamped, removal and moves stored.
#include "BrowseStore.h"
#include "browse/FavouriteLogic.h"

#include <gtest/gtest.h>

namespace {

// Works on FavouriteLogic without any screen: loading renumbers the favourites from 1, and removal
// and moves renumber what they affect. The stored position is float1, which this helper lists in
// the order of the items given. Each test seeds its own store and moves the manual clock between
// steps, so an access date tells which step last changed an item. Reopening the store separates
// what was saved from what is only in memory.
QList<qint64> positions(const LogitemList& items)
{
    QList<qint64> out;
    for (const auto& item : items)
        out << item->float1();
    return out;
}

} // namespace

TEST(Favourites, ReloadNumbersFromOneInStoredOrder)
{
    BrowseStore store;
    store.addFavourite("seven", 7);
    store.addFavourite("zero a", 0);
    store.addFavourite("zero b", 0);
    store.addItem("not a favourite", nullptr);
    store.save();

    FavouriteLogic list(store.app());
    list.initData();
    // Sorted by stored position, with ties in the order of adding: the two zeros come first and 7
    // last. On reload they have become 1, 2 and 3.
    EXPECT_EQ(store.namesOf(list.favouritArray()), (QStringList {"zero a", "zero b", "seven"}));

    store.reopen();
    FavouriteLogic again(store.app());
    again.initData();
    EXPECT_EQ(store.namesOf(again.favouritArray()), (QStringList {"zero a", "zero b", "seven"}));
    EXPECT_EQ(positions(again.favouritArray()), (QList<qint64> {1, 2, 3}));
}

TEST(Favourites, ReloadStampsOnlyTheItemsWhosePositionChanges)
{
    BrowseStore store;
    // The access date that addFavourite gives when its last argument is true, one day before the
    // start. With false the item has none.
    const QDateTime seen = BrowseStore::t0().addDays(-1);
    auto first = store.addFavourite("first", 1, true);
    auto second = store.addFavourite("second", 5, true);
    auto third = store.addFavourite("third", 9, false);
    store.save();
    platform::Clock::advance(60);

    FavouriteLogic list(store.app());
    list.initData();
    // "first" is already at 1 and keeps its old date. "second" goes from 5 to 2 and is stamped.
    EXPECT_EQ(first->accessDate(), seen);
    EXPECT_EQ(second->accessDate(), platform::Clock::now());
    // "third" also moves, from 9 to 3, but an item that had no access date is not given one by the
    // renumbering.
    EXPECT_FALSE(third->accessDate().isValid());
    EXPECT_FALSE(store.context().hasChanges());

    // Already dense: nothing is written at all.
    platform::Clock::advance(60);
    list.initData();
    // The date is still that of the first load, 60 seconds after the start, although the clock now
    // stands at 120.
    EXPECT_EQ(second->accessDate(), BrowseStore::t0().addSecs(60));
    EXPECT_FALSE(store.context().hasChanges());
}

TEST(Favourites, RemovingKeepsTheItemAndItsOldPosition)
{
    BrowseStore store;
    store.addFavourite("a", 1);
    auto b = store.addFavourite("b", 2, true);
    store.addFavourite("c", 3);
    store.save();
    platform::Clock::advance(30);

    FavouriteLogic list(store.app());
    list.initData();
    EXPECT_EQ(list.removeFavourite(1), b);
    EXPECT_EQ(store.namesOf(list.favouritArray()), (QStringList {"a", "c"}));
    // An index outside the list gives null and changes nothing. Two items are left here, so 5 is
    // past the end.
    EXPECT_EQ(list.removeFavourite(5), nullptr);
    EXPECT_EQ(list.removeFavourite(-1), nullptr);

    store.reopen();
    auto stored = store.app().items().doGetAllLogItem_isFavorite(2);
    ASSERT_EQ(store.namesOf(stored), QStringList {"b"});
    // "b" keeps position 2 although "c" has moved from 3 to 2. The clash does no harm, as "b" is
    // no longer among the favourites, but its removal is stamped.
    EXPECT_EQ(stored[0]->float1(), 2);
    EXPECT_EQ(stored[0]->accessDate(), BrowseStore::t0().addSecs(30));
    EXPECT_EQ(positions(store.app().items().doGetAllLogItem_isFavorite(1)), (QList<qint64> {1, 2}));
}

TEST(Favourites, MovesOnlyInEditModeAndAreStored)
{
    BrowseStore store;
    for (const char* name : {"a", "b", "c", "d"})
        store.addFavourite(name, 0, true);
    store.save();

    FavouriteLogic list(store.app());
    list.initData();
    // Refused because edit mode is off, although both rows exist.
    EXPECT_FALSE(list.moveRow(3, 0));
    list.doEidtTable();
    // Rows run from 0 to 3, so a source of 4 and a target of -1 are both refused even in edit
    // mode.
    EXPECT_FALSE(list.moveRow(4, 0));
    EXPECT_FALSE(list.moveRow(0, -1));
    // Loading has stamped the items at this time. The clock moves on before the move, so the two
    // stamps can be told apart.
    const QDateTime before = platform::Clock::now();
    platform::Clock::advance(10);
    EXPECT_TRUE(list.moveRow(3, 0));
    EXPECT_EQ(store.namesOf(list.favouritArray()), (QStringList {"d", "a", "b", "c"}));

    store.reopen();
    auto stored = store.app().items().doGetAllLogItem_isFavorite(1);
    EXPECT_EQ(store.namesOf(stored), (QStringList {"d", "a", "b", "c"}));
    EXPECT_EQ(positions(stored), (QList<qint64> {1, 2, 3, 4}));
    // Moving the last row to the top shifts all four positions, so every item carries the time of
    // the move.
    for (const auto& item : stored)
        EXPECT_EQ(item->accessDate(), before.addSecs(10));

    // Moving within the tail leaves the head untouched.
    FavouriteLogic again(store.app());
    again.initData();
    again.doEidtTable();
    platform::Clock::advance(10);
    EXPECT_TRUE(again.moveRow(3, 2));
    // The items fetched before the second move are read again. Exchanging rows 2 and 3 leaves "d"
    // at position 1 with its old date, while "b" goes from 3 to 4 and is stamped ten seconds
    // later.
    EXPECT_EQ(stored[0]->accessDate(), before.addSecs(10));
    EXPECT_EQ(stored[2]->accessDate(), before.addSecs(20));
}
