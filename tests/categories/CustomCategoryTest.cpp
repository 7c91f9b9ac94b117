// The custom-category list's rules on real store files: the user's
// categories in order with their counts, deleting one with its items, and
// reordering against the store's current list.
#include "CategoryStore.h"
#include "StoreFaults.h"

#include "categories/SelCustmCateLogic.h"

#include <gtest/gtest.h>

namespace {

// The bank of CategoryStore, two more user-made categories and items.
struct ThreeCategories : CategoryStore
{
    // The positions run on from the base store: Login 0, Card 1, Bank 2, Cards 3, Shops 4. Cards
    // is the one category added without the seen flag, so tests can compare how seen and
    // never-seen categories are deleted or stamped. Of Bank's two items only I-2 is seen.
    ThreeCategories()
    {
        auto builtIn2 = addCategory("B-2", "Card", 1);
        builtIn2->setIsDefault(1);
        cards = addCategory("C-2", "Cards", 3);
        shops = addCategory("C-3", "Shops", 4, true);
        addItem("I-1", bank);
        addItem("I-2", bank, nullptr, true);
        addItem("I-3", shops);
        context().save();
    }
    // Reads the card list and the category list by the same index, since a card shown at row i
    // must belong to the category a move or delete at row i would act on.
    QStringList shown(const SelCustmCateLogic& logic)
    {
        QStringList out;
        for (std::size_t i = 0; i < logic.cateItemsArray().size(); ++i) {
            const auto& card = logic.cateItemsArray()[i];
            EXPECT_EQ(card->_category, logic.cateArray()[i]) << "the two lists match";
            out << QStringLiteral("%1 %2").arg(card->_dataName).arg(card->_dataCount);
        }
        return out;
    }
    std::shared_ptr<Category_Plinvo> cards;
    std::shared_ptr<Category_Plinvo> shops;
};

} // namespace

TEST(CustomCategories, ListsTheUsersCategoriesInOrderWithTheirCounts)
{
    ThreeCategories f;
    SelCustmCateLogic logic(f.core());
    logic.initData();
    EXPECT_EQ(f.shown(logic), (QStringList{"Bank 2", "Cards 0", "Shops 1"}));
    EXPECT_EQ(SelCustmCateLogic::countText(0), "0 item");
    EXPECT_EQ(SelCustmCateLogic::countText(1), "1 item");
    EXPECT_EQ(SelCustmCateLogic::countText(2), "2 items");

    // These deletes go past the logic object straight to the store, so its list still holds three
    // cards until initData() reads the store again.
    for (const auto& category : {f.bank, f.cards, f.shops})
        ASSERT_TRUE(f->categories().doDeleteCategroy(category));
    logic.initData();
    EXPECT_EQ(logic.count(), 0);
    EXPECT_TRUE(logic.cateItemsArray().empty());
}

TEST(CustomCategories, DeletingACategoryTakesItsItemsAndTemplateAndRenumbersTheRest)
{
    ThreeCategories f;
    SelCustmCateLogic logic(f.core());
    logic.initData();
    // Each delete through the logic pushes once and reloads the list, which is why shown() needs
    // no initData() afterwards.
    ASSERT_TRUE(logic.deleteCategory(f.cards)); // never seen by the sync: gone for good
    ASSERT_TRUE(logic.deleteCategory(f.bank));  // seen: tombstones for the push
    EXPECT_EQ(f.cloud.pushes, (QStringList{"all", "all"}));
    EXPECT_EQ(f.shown(logic), QStringList{"Shops 1"});
    // Reopening makes the checks below read what was written, not objects still held in memory.
    f.reopen();
    EXPECT_EQ(f.byUuid<Category_Plinvo>("C-2"), nullptr);
    EXPECT_EQ(f.byUuid<Category_Plinvo>("C-1")->status(), 1);
    EXPECT_EQ(f.byUuid<Logitem>("I-1"), nullptr) << "an item the sync never saw goes for good";
    EXPECT_EQ(f.byUuid<Logitem>("I-2")->status(), 1);
    EXPECT_EQ(f.byUuid<Logitem>("I-3")->status(), 0);
    // F-old was a tombstone before the delete and has to stay one, because the sync has not passed
    // it on yet.
    for (const char* uuid : {"F-login", "F-pin", "F-old"})
        EXPECT_EQ(f.byUuid<Categoryproperty>(uuid)->status(), 1) << uuid;
    for (const char* uuid : {"F-note", "F-web"})
        EXPECT_EQ(f.byUuid<Categoryproperty>(uuid), nullptr) << uuid;
    QStringList all;
    // With 0 as first argument the built-in categories come too, where userCategories() passes 2
    // to leave them out. The numbers close the gaps: Login 0 to 1, Card 1 to 2, Shops 4 to 3.
    for (const auto& c : f->categories().doGetAllCategory_isDefault(0, 0))
        all << QStringLiteral("%1:%2").arg(c->categoryName()).arg(c->float1());
    EXPECT_EQ(all, (QStringList{"Login:1", "Card:2", "Shops:3"})) << "every live category from 1";
}

TEST(CustomCategories, MovingNumbersTheUsersCategoriesAfterTheBuiltIns)
{
    struct Case
    {
        // Both are rows of the user's list, and "to" counts after the row has been taken out: from
        // 0 to 2 puts Bank last of three.
        int from;
        int to;
        QStringList order;
        // Says whether the number of Shops changes, not whether it was dragged. From 0 to 2 leaves
        // it at 4, so it gets no stamp; from 0 to 1 pushes it from 4 to 5, so it does.
        bool shopsMoves;
    };
    for (const Case& c : {Case{2, 0, {"Shops:3", "Bank:4", "Cards:5"}, true},
                          Case{0, 2, {"Cards:3", "Shops:4", "Bank:5"}, false},
                          Case{0, 1, {"Cards:3", "Bank:4", "Shops:5"}, true}}) {
        ThreeCategories f;
        // Set after the fixture is built, so that an accessDate equal to now points to the move.
        platform::Clock::setNow(StoreFixture::t0().addSecs(30));
        SelCustmCateLogic logic(f.core());
        logic.initData();
        ASSERT_TRUE(logic.moveCategory(c.from, c.to));
        EXPECT_EQ(f.cloud.pushes, QStringList{"all"});
        f.reopen();
        EXPECT_EQ(f.userCategories(), c.order) << c.from << " to " << c.to;
        EXPECT_EQ(f.byUuid<Category_Plinvo>("C-3")->accessDate() == platform::Clock::now(), c.shopsMoves)
            << "seen: stamped when it moves, and only then";
        EXPECT_FALSE(f.byUuid<Category_Plinvo>("C-2")->accessDate().isValid()) << "never seen: stays so";
    }
}

TEST(CustomCategories, MovingWorksOnTheStoresCurrentList)
{
    ThreeCategories f;
    SelCustmCateLogic logic(f.core());
    logic.initData(); // Bank, Cards, Shops
    // A sync pass meanwhile: a category arrives and one goes, without a reload of the list.
    f.addCategory("C-4", "Travel", 3);
    // Deleting in the context renumbers nothing. Travel takes position 3 that Cards had, so row 2
    // is Shops in the old list and in the store alike.
    f.context().deleteObject(f.cards);
    f.context().save();

    ASSERT_TRUE(logic.moveCategory(2, 0)); // Shops to the top, as the screen showed it
    EXPECT_EQ(f.userCategories(), (QStringList{"Shops:3", "Bank:4", "Travel:5"}));
    EXPECT_EQ(f.shown(logic), (QStringList{"Shops 1", "Bank 2", "Travel 0"})) << "the list shows the store";
}

TEST(CustomCategories, AFailedMoveOrDeleteIsUndoneAndShowsTheStoredList)
{
    ThreeCategories f;
    QStringList told;
    f->store().setFailureHandler([&](const QString& title, const QString&) { told << title; });
    SelCustmCateLogic logic(f.core());
    logic.initData();
    const QStringList before = f.dump();
    // Refused only after the fixture has saved and the dump is taken. Bank is seen, so deleting it
    // has to update its row to a tombstone, and the refused UPDATE stops the delete as well as the
    // move.
    StoreFaults::refuseWrites(f.storePath(), "UPDATE", "Category_Plinvo");
    EXPECT_FALSE(logic.moveCategory(2, 0));
    EXPECT_FALSE(logic.deleteCategory(f.bank));
    EXPECT_EQ(told, (QStringList{"Not Saved", "Not Saved"}));
    EXPECT_EQ(f.dump(), before);
    EXPECT_EQ(f.shown(logic), (QStringList{"Bank 2", "Cards 0", "Shops 1"}));
    // A push belongs to a save that succeeded; after a refused one the cloud must hear nothing.
    EXPECT_TRUE(f.cloud.pushes.isEmpty());
}
