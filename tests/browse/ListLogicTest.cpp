// The item list and the category overview without their windows: what they
// list, their titles and labels, and how they react to rows leaving the store.
#include "BrowseStore.h"
#include "browse/CateShowItemLogic.h"
#include "browse/LogShowLogic.h"
#include "core/DefaultWebsiteHelp.h"
#include "core/Sarvex.h"
#include "core/Session.h"
#include "SeededCategories.h"

#include <gtest/gtest.h>

namespace {


// Drives LogShowLogic and CateShowItemLogic over a small store and checks the lists, titles and
// counts they work out, with no window shown. SetUp runs afresh before each test and saves four
// items: zulu and 9 lives in the group Work, alpha and Bravo in no group. A test sets the filter
// (cateStly with selCategory, selStly with selectGroup, or doSaveGroupDelegate), calls initData
// and then reads the sections. Titles and isGone are also read with no build in between. Searches
// go through searchWillBegin, searchTextChanged and searchLogitems in that order.
class Lists : public ::testing::Test
{
protected:
    void SetUp() override
    {
        work = store.addGroup(QStringLiteral("Work"));
        // alpha goes into a category from the default table, not into website itself. The website
        // list must show it all the same.
        auto templateCategory = store.category(store.app().defaultWebHelper().defualtcateUuid().value(5));
        store.addItem("zulu", store.category(website), work);
        store.addItem("alpha", templateCategory);
        // This item has a field, whose value cat@home is what the searches for "cat@" and "HOME"
        // find; its name holds neither.
        store.addItem("9 lives", store.category(email), work, {{"email address", "cat@home", 5}});
        store.addItem("Bravo", store.category(email));
        store.save();
    }

    BrowseStore store;
    std::shared_ptr<Group> work;
};

} // namespace

TEST_F(Lists, ItemListSectionsTheCategoryWithItsTemplates)
{
    LogShowLogic list(store.app());
    list.cateStly = 2;
    list.selCategory = store.category(website);
    ASSERT_FALSE(list.isGone());
    list.initData();
    EXPECT_EQ(list.headTittleArray(), (QStringList {"A", "Z"}));
    EXPECT_EQ(store.namesOf(list.allLogItemArray()), (QStringList {"alpha", "zulu"}));
    EXPECT_EQ(store.nameOf(list.itemAt(1, 0)), QStringLiteral("zulu"));
    EXPECT_TRUE(list.isLastRowOfSection(1, 0));
    // The list has sections 0 and 1, and section 1 has one row, so these three places lie just
    // outside it. itemAt answers with a null handle there instead of reading past an end.
    EXPECT_EQ(list.itemAt(1, 1), nullptr);
    EXPECT_EQ(list.itemAt(2, 0), nullptr);
    EXPECT_EQ(list.itemAt(-1, 0), nullptr);
    EXPECT_EQ(list.title(false), QStringLiteral("Website"));
    EXPECT_EQ(list.title(true), QStringLiteral("Website"));
}

TEST_F(Lists, ItemListTitlesAndGroupChoices)
{
    LogShowLogic list(store.app());
    list.initData();
    EXPECT_EQ(list.headTittleArray(), (QStringList {"A", "B", "Z", "#"}));
    // The flag picks between two wordings: the phone screens show the one for false, the tablet
    // screens the one for true.
    EXPECT_EQ(list.title(false), QStringLiteral("All Items"));
    EXPECT_EQ(list.title(true), QStringLiteral("All Group"));

    list.selStly = 1;
    list.initData();
    // Name order goes by character code, so B (66) comes before a (97), while the sections of the
    // same items put A before B. allLogItemArray is therefore not the sections joined together.
    EXPECT_EQ(store.namesOf(list.allLogItemArray()), (QStringList {"Bravo", "alpha"}));
    EXPECT_EQ(list.title(false), QStringLiteral("Default"));
    EXPECT_EQ(list.title(true), QStringLiteral("Default Group"));

    list.selStly = 2;
    list.selectGroup = work;
    list.initData();
    EXPECT_EQ(store.namesOf(list.allLogItemArray()), (QStringList {"9 lives", "zulu"}));
    EXPECT_EQ(list.title(false), QStringLiteral("Work"));

    // The category's name wins over the group.
    list.cateStly = 2;
    list.selCategory = store.category(email);
    EXPECT_EQ(list.title(false), QStringLiteral("Email"));
}

TEST_F(Lists, ItemListSearchesItsOwnItemsInNameOrder)
{
    LogShowLogic list(store.app());
    list.selStly = 2;
    list.selectGroup = work;
    list.initData();
    list.search.searchWillBegin();
    list.search.searchTextChanged("I");
    EXPECT_EQ(store.namesOf(list.search.searchLogitems()), (QStringList {"9 lives"}));
    list.search.searchTextChanged("cat@");
    EXPECT_EQ(store.namesOf(list.search.searchLogitems()), (QStringList {"9 lives"}));
    list.search.searchTextChanged("u");
    EXPECT_EQ(store.namesOf(list.search.searchLogitems()), (QStringList {"zulu"}));
}

// Names in clear are kept from one build to the next: a renamed item, a new
// item and another master password must show through all the same.
TEST_F(Lists, ItemListRebuildsFollowRenamesAndThePassword)
{
    LogShowLogic list(store.app());
    list.selStly = 2;
    list.selectGroup = work;
    list.initData();
    ASSERT_EQ(store.namesOf(list.allLogItemArray()), (QStringList {"9 lives", "zulu"}));

    // Row 0 of section 0 is zulu and not 9 lives: letter sections come first and "#" last,
    // although the digit leads in name order.
    auto zulu = list.itemAt(0, 0);
    // A name is held as cipher text, so the new one is encrypted under the session's password;
    // plain text here would not decrypt.
    zulu->setItemValue(Sarvex::encrypt(QStringLiteral("Echo"), BrowseStore::password()));
    store.addItem("delta", store.category(website), work);
    store.save();
    list.initData();
    EXPECT_EQ(store.namesOf(list.allLogItemArray()), (QStringList {"9 lives", "Echo", "delta"}));
    EXPECT_EQ(list.headTittleArray(), (QStringList {"D", "E", "#"}));
    list.search.searchWillBegin();
    list.search.searchTextChanged("zulu");
    // The old name must leave the search as well as the list, so a name kept in clear may not
    // outlive the cipher text it was read from.
    EXPECT_TRUE(list.search.searchLogitems().empty());
    list.search.searchTextChanged("echo");
    EXPECT_EQ(list.search.searchLogitems().size(), 1u);

    // Under another password no name decrypts: every item files under "#".
    store.app().session().setTarnel(QStringLiteral("other"));
    list.initData();
    EXPECT_EQ(list.headTittleArray(), (QStringList {"#"}));
    store.app().session().setTarnel(BrowseStore::password());
    list.initData();
    EXPECT_EQ(list.headTittleArray(), (QStringList {"D", "E", "#"}));
}

TEST_F(Lists, ItemListIsGoneOnceItsCategoryOrGroupIsRemoved)
{
    auto lockers = store.addUserCategory("Lockers", 40);
    store.save();
    // Neither list is built in this test: isGone has to answer from the chosen category or group
    // and the store.
    LogShowLogic byCategory(store.app());
    byCategory.cateStly = 2;
    byCategory.selCategory = lockers;
    LogShowLogic byGroup(store.app());
    byGroup.selStly = 2;
    byGroup.selectGroup = work;
    EXPECT_FALSE(byCategory.isGone());
    EXPECT_FALSE(byGroup.isGone());

    store.app().categories().doDeleteCategroy(lockers);
    // The fixture and byGroup still hold the group, so its handle stays non-null after the
    // removal. A null check could not tell that it is gone.
    store.app().groups().doDeleteGroup(work, 0);
    EXPECT_TRUE(byCategory.isGone());
    EXPECT_TRUE(byGroup.isGone());
}

TEST_F(Lists, OverviewRowsLabelsAndFallbackToAll)
{
    CateShowItemLogic overview(store.app());
    overview.initData();
    // The all-items row is a section of its own, so two sections here mean one section of cards.
    EXPECT_EQ(overview.numberOfSections(), 2);
    EXPECT_EQ(overview.numberOfRows(0), 1);
    EXPECT_EQ(overview.sectionTitle(1), QStringLiteral("PASSWORDS"));
    EXPECT_EQ(overview.numberOfRows(1), 2);
    // Website and Email have two items apiece, since alpha counts under Website and gets no third
    // card.
    EXPECT_EQ(overview.cardAt(1, 0)->_dataCount, 2);
    EXPECT_EQ(overview.cardAt(1, 2), nullptr);
    EXPECT_EQ(overview.cardAt(0, 0), nullptr);
    EXPECT_EQ(overview.numberOfRows(7), 0);
    EXPECT_EQ(overview.navigationTitle(), QStringLiteral("All"));
    EXPECT_EQ(overview.groupNameText(false), QStringLiteral("ALL ITEMS"));
    EXPECT_EQ(overview.groupNameText(true), QStringLiteral("All Group"));
    EXPECT_EQ(overview.groupCountText(false), QStringLiteral("4"));
    EXPECT_EQ(overview.groupCountText(true), QStringLiteral("4 items"));

    overview.doSaveGroupDelegate(nullptr, 1);
    overview.initData();
    EXPECT_EQ(overview.navigationTitle(), QStringLiteral("Group"));
    EXPECT_EQ(overview.groupNameText(false), QStringLiteral("DEFAULT GROUP ITEMS"));
    EXPECT_EQ(overview.groupNameText(true), QStringLiteral("Default Group"));

    auto empty = store.addGroup(QString::fromUtf8("straße"));
    overview.doSaveGroupDelegate(empty, 2);
    overview.initData();
    // With nothing under the filter the all-items section goes too, so section 0 has no row left.
    EXPECT_EQ(overview.numberOfSections(), 0);
    EXPECT_EQ(overview.numberOfRows(0), 0);
    // Upper case turns ß into SS, so the text grows by a letter; the other wording keeps the name
    // as it was given.
    EXPECT_EQ(overview.groupNameText(false), QString::fromUtf8("STRASSE ITEMS"));
    EXPECT_EQ(overview.groupNameText(true), QString::fromUtf8("straße"));
    // Zero takes the singular; the plural begins at two.
    EXPECT_EQ(overview.groupCountText(true), QStringLiteral("0 item"));

    // Removed outright, the group stops being the filter.
    store.app().groups().doDeleteGroup(empty, 0);
    overview.initData();
    EXPECT_EQ(overview.selStly, 0);
    EXPECT_EQ(overview.selectGroup, nullptr);
    EXPECT_EQ(overview.groupNameText(false), QStringLiteral("ALL ITEMS"));
}

TEST_F(Lists, OverviewSearchCoversEveryItemUnderTheFilter)
{
    CateShowItemLogic overview(store.app());
    overview.doSaveGroupDelegate(work, 2);
    overview.initData();
    overview.search.searchWillBegin();
    overview.search.searchTextChanged("Z");
    EXPECT_EQ(store.namesOf(overview.search.searchLogitems()), (QStringList {"zulu"}));
    overview.search.searchTextChanged("HOME");
    EXPECT_EQ(store.namesOf(overview.search.searchLogitems()), (QStringList {"9 lives"}));
    EXPECT_EQ(CateShowItemLogic::itemCountText(1), QStringLiteral("1 item"));
    EXPECT_EQ(CateShowItemLogic::itemCountText(2), QStringLiteral("2 items"));
}
