// Category cards with their item counts, in their sections, under each group
// filter.
#include "BrowseStore.h"
#include "core/DefaultWebsiteHelp.h"
#include "SeededCategories.h"

#include <gtest/gtest.h>

namespace {

// Checks the card sections that doGetAllCardItem builds from a store of categories, groups and
// items. The fixture's SetUp seeds the same store before each test, and cardDump flattens a result
// into lines such as "BANKING: Credit Card=2", so a test compares whole lists at once. The
// expected counts follow from the seeding, so a changed item there shifts the numbers in several
// tests.
const QString passport = QStringLiteral("08C918BB-4A20-4D08-A2D0-3423406BD621");

// Keeps the order of the sections and of the cards within them, so comparing the dumps also checks
// the order.
QStringList cardDump(const std::vector<CateUnitData<ItemUnitData>>& sections)
{
    QStringList out;
    for (const auto& section : sections) {
        QStringList cards;
        for (const auto& card : section._dataArray)
            cards << QStringLiteral("%1=%2").arg(card->_dataName).arg(card->_dataCount);
        // A section's count is its number of cards, not of items: BANKING holds one card with two
        // items and must say 1. The expectation is non-fatal, so the dump is still returned.
        EXPECT_EQ(section._dataCount, qint64(section._dataArray.size()));
        out << section._dataName + ": " + cards.join(' ');
    }
    return out;
}

class Cards : public ::testing::Test
{
protected:
    void SetUp() override
    {
        work = store.addGroup(QStringLiteral("Work"));
        home = store.addGroup(QStringLiteral("Home"));
        lockers = store.addUserCategory(QStringLiteral("Lockers"), 50);
        bikes = store.addUserCategory(QStringLiteral("Bikes"), 40);
        // The item in this category is expected on the Website card as well: Website=2 is "site"
        // plus "template site", and under the Home filter the 1 is "template site" alone.
        auto templateCategory = store.category(store.app().defaultWebHelper().defualtcateUuid().value(0));

        store.addItem("site", store.category(website), work);
        store.addItem("template site", templateCategory, home);
        store.addItem("mail", store.category(email));
        store.addItem("visa", store.category(creditCard), work);
        store.addItem("amex", store.category(creditCard), work);
        store.addItem("mum", store.category(contact), home);
        store.addItem("locker 1", lockers);
        // Neither this item nor the one with status 1 may be counted. Three items go into email,
        // yet its card must say 1.
        auto hidden = store.addItem("unlisted", store.category(email));
        hidden->setFloat2(1);
        auto deleted = store.addItem("deleted", store.category(email));
        deleted->setStatus(1);
        store.save();
    }

    BrowseStore store;
    std::shared_ptr<Group> work, home;
    std::shared_ptr<Category_Plinvo> lockers, bikes;
};

} // namespace

TEST_F(Cards, CountsPerCardUnderEachGroupFilter)
{
    AppCore& app = store.app();
    EXPECT_EQ(cardDump(app.lists().doGetAllCardItem(false, nullptr, 0, false)),
              (QStringList {"PASSWORDS: Website=2 Email=1", "BANKING: Credit Card=2", "OTHERS: Contact=1 Lockers=1"}));
    // Mode 1 takes items without a group. "mail" and "locker 1" are the ones seeded so, which
    // leaves Email=1 and Lockers=1 and no BANKING section.
    EXPECT_EQ(cardDump(app.lists().doGetAllCardItem(false, nullptr, 1, false)),
              (QStringList {"PASSWORDS: Email=1", "OTHERS: Lockers=1"}));
    EXPECT_EQ(cardDump(app.lists().doGetAllCardItem(false, work, 2, false)),
              (QStringList {"PASSWORDS: Website=1", "BANKING: Credit Card=2"}));
    EXPECT_EQ(cardDump(app.lists().doGetAllCardItem(false, home, 2, false)),
              (QStringList {"PASSWORDS: Website=1", "OTHERS: Contact=1"}));
    auto empty = store.addGroup(QStringLiteral("Empty"));
    // Without show-all, a group with no items gives no sections, not sections of zero cards.
    EXPECT_TRUE(app.lists().doGetAllCardItem(false, empty, 2, false).empty());
}

TEST_F(Cards, ShowAllKeepsEveryLiveCategoryInItsFixedPlace)
{
    AppCore& app = store.app();
    // A built-in category renumbered or tombstoned: its card keeps its place or goes.
    store.category(email)->setFloat1(99);
    // With status 1 the category must be missing from IDS even under show-all, while email,
    // renumbered to 99, stays third in PASSWORDS.
    store.category(passport)->setStatus(1);
    EXPECT_EQ(cardDump(app.lists().doGetAllCardItem(false, nullptr, 0, true)),
              (QStringList {
                  "PASSWORDS: Website=2 App=0 Email=1 Wireless=0",
                  "IDS: Membership=0 Driver's License=0 Software License=0",
                  "BANKING: Credit Card=2 Bank Account=0 PayPal Account=0",
                  "OTHERS: Contact=1 Secure Notes=0 Bikes=0 Lockers=1",
              }));
    // A first argument of true leaves only the user-made categories. Bikes (40) comes before
    // Lockers (50), although Lockers was added first.
    EXPECT_EQ(cardDump(app.lists().doGetAllCardItem(true, nullptr, 0, true)), (QStringList {"OTHERS: Bikes=0 Lockers=1"}));
    EXPECT_EQ(cardDump(app.lists().doGetAllCardItem(true, nullptr, 0, false)), (QStringList {"OTHERS: Lockers=1"}));
}

TEST_F(Cards, NoUserMadeCategoryGivesNoSectionEvenWithShowAll)
{
    // With both user-made categories gone, show-all has nothing to list, and the empty OTHERS
    // section must be dropped too.
    store.context().deleteObject(lockers);
    store.context().deleteObject(bikes);
    EXPECT_TRUE(store.app().lists().doGetAllCardItem(true, nullptr, 0, true).empty());
}

TEST_F(Cards, CardsCopyNameAndIconWhenBuilt)
{
    auto sections = store.app().lists().doGetAllCardItem(false, nullptr, 0, false);
    auto card = sections.back()._dataArray.back();
    ASSERT_EQ(card->_category, lockers);
    EXPECT_EQ(card->_iconName, QStringLiteral("icon_20.png"));
    // The rename comes after the card was built. The card points at the same category but keeps
    // its own copy of the name, so a list must be rebuilt to show a new one.
    lockers->setCategoryName(QStringLiteral("Renamed"));
    EXPECT_EQ(card->_dataName, QStringLiteral("Lockers"));
}
