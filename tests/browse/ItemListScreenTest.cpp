// The item list on screen: letter sections with their headers and index
// letters, the index scrolling the table, search by name, note and field
// value, and leaving when its category is gone.
#include "BrowseScreenFixture.h"

#include "shared/CSTableViewIndex.h"
#include "browse/CustomSearchBar.h"
#include "browse/LogShowController.h"
#include "browse/LogShowController_ipad.h"
#include "platform/app/NotificationCenter.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/SearchDisplayController.h"
#include "PixelChecks.h"
#include "SeededCategories.h"
#include "WindowTaps.h"

#include <QLabel>
#include <QScrollBar>
#include <QWindow>

namespace {


// Shows the item list of the phone or the tablet in a window over fourteen seeded items and works
// it by touch and typing. The items fall into eight letter sections, which give the headers of the
// table and the letters of the index beside it. Typing in the search bar swaps in a results table
// and hides the index. Tapped rows end up in the recording opener, where a test reads the item and
// the caption it was opened with.
class ItemListScreen : public BrowseScreenFixture
{
protected:
    void SetUp() override
    {
        // Must run first, as the base class readies what the seeding and the screens below rely
        // on.
        BrowseScreenFixture::SetUp();
        auto web = store.category(website);
        // Chosen for the edges of the sectioning: upper and lower case under one letter, a digit,
        // an accented first letter and an empty name. The last three belong under "#".
        const QStringList names = {"apple", "Banana", "42 things", QString::fromUtf8("\u00c9clair"), "zeta",
                                   "Azure", "Apple", "kiwi", "Kale", "mango", "Melon", "", "Yam"};
        // The login value becomes the second text of the row. The unnamed item gets "anon", so it
        // can still be recognised and found by search.
        for (const QString& name : names)
            store.addItem(name, web, nullptr, {{"login", name.isEmpty() ? "anon" : name.toLower() + "-user", 0}});
        // "shed" occurs only in the note and "forgotten-value" only in a field marked with a final
        // 1, so a search for either shows whether that text is looked at.
        store.addItem("Hidden", web, nullptr, {{"login", "x", 0}, {"old", "forgotten-value", 0, 1}},
                      "kept in the shed");
        store.save();
    }

    // Shows the list of one category, or of all items when the category is null. The style has to
    // agree with the category, 2 with one and 0 without, and both are set before the list is
    // shown.
    LogShowController* showPhoneList(const std::shared_ptr<Category_Plinvo>& category)
    {
        auto* list = new LogShowController(browse);
        list->setCateStly(category ? 2 : 0);
        list->setSelCategory(category);
        show(list, false);
        return list;
    }
};

} // namespace

TEST_F(ItemListScreen, SectionsHeadersAndIndexLetters)
{
    LogShowController* list = showPhoneList(store.category(website));
    EXPECT_EQ(list->title(), QStringLiteral("Website"));
    // Letters without items get no section, and "#" comes after Z. The index must offer the same
    // letters in the same order, since a picked letter's number is used as the section number.
    EXPECT_EQ(headerTexts(list->myTableView()), (QStringList {"A", "B", "H", "K", "M", "Y", "Z", "#"}));
    EXPECT_EQ(list->csTableIndexView()->letters(), (QStringList {"A", "B", "H", "K", "M", "Y", "Z", "#"}));
    const QStringList rows = rowTexts(list->myTableView());
    // Within the section capitals sort before small letters, so "Azure" stands ahead of "apple".
    EXPECT_EQ(rows.mid(0, 3), (QStringList {"Apple | apple-user", "Azure | azure-user", "apple | apple-user"}));
    EXPECT_EQ(rows.mid(5, 2), (QStringList {"Kale | kale-user", "kiwi | kiwi-user"}));
    // Eleven rows precede "#": three in A, one each in B and H, two each in K and M, and one each
    // in Y and Z. The empty name sorts first in the section.
    EXPECT_EQ(rows.mid(11), (QStringList {" | anon", "42 things | 42 things-user",
                                          QString::fromUtf8("\u00c9clair | \u00e9clair-user")}));
}

// Icon x, label x and label width of the shown row.
static QList<int> rowLayout(platform::TableView* table, const platform::IndexPath& path)
{
    // A row that has no cell on screen, or a cell of another class, gives an empty list. The
    // comparison then fails with a message and nothing is dereferenced.
    auto* cell = qobject_cast<ShowItemCell*>(table->cellForRowAtIndexPath(path));
    if (!cell)
        return {};
    return {cell->iconImagV()->x(), cell->mainLbel()->x(), cell->tipLbel()->x(), cell->mainLbel()->width()};
}

// The phone list's rows take the item-row layout as they are shown; its
// search results and the tablet's rows keep the plain one.
TEST_F(ItemListScreen, RowsShowTheLayoutOfTheirList)
{
    const QList<int> itemRow = {30, 70, 70, 190};
    const QList<int> plainRow = {10, 50, 50, 214};
    LogShowController* phoneList = showPhoneList(nullptr);
    // The first and a later row of one section, and a row of another section, so the layout is not
    // just that of the first cell made.
    for (const platform::IndexPath& path : {platform::IndexPath{0, 0}, platform::IndexPath{0, 2}, platform::IndexPath{2, 0}})
        EXPECT_EQ(rowLayout(phoneList->myTableView(), path), itemRow) << path.section << "," << path.row;
    // The results table makes its own cells, which must not take over the item-row layout of the
    // list behind it.
    typeSearch(phoneList->searchBar()->textField(), "yam");
    EXPECT_EQ(rowLayout(phoneList->searchDisplayController()->searchResultsTableView(), {0, 0}), plainRow);

    opener.pushEditor = false;
    auto* tabletList = new LogShowController_ipad(browse);
    show(tabletList, true);
    EXPECT_EQ(rowLayout(tabletList->myTableView(), {0, 0}), plainRow);
}

// A touch on the index shows the letter's section from its header on, and
// sliding on shows each letter passed.
TEST_F(ItemListScreen, IndexTouchScrollsToItsSection)
{
    LogShowController* list = showPhoneList(nullptr);
    CSTableViewIndex* index = list->csTableIndexView();
    platform::TableView* table = list->myTableView();
    // The sizes and touch points below are reckoned with eight letters, so the test stops here if
    // the seeding gives another number.
    ASSERT_EQ(index->letters().size(), 8);
    // A tall phone: the column is centred in 568 - 88 points, 14 points a letter.
    EXPECT_EQ(index->height(), 8 * 14);
    // Eight letters of 14 points make 112, which leaves (480 - 112) / 2 = 184 above the column.
    EXPECT_EQ(index->y(), (480 - 8 * 14) / 2);

    QWindow* screen = window->windowHandle();
    // The mouse events go to the window and not to the index, so a height within the column is
    // first mapped to window coordinates.
    const auto at = [index, this](int y) { return index->mapTo(window.get(), QPoint(10, y)); };
    // 3 * 14 + 3 = 45 lies three points into the fourth letter, number 3, which is K. The test
    // stops if something else covers that point, as the press would then go elsewhere.
    ASSERT_TRUE(WindowTaps::reachable(index, QPoint(10, 3 * 14 + 3)));
    QTest::mousePress(screen, Qt::LeftButton, {}, at(3 * 14 + 3));
    // The offset must equal the top of the header, not of the first row, or the letter would be
    // scrolled out of sight.
    EXPECT_EQ(table->contentOffset().y(), table->rectForHeaderInSection(3).top());
    auto* letter = table->headerViewForSection(3) ? table->headerViewForSection(3)->findChild<QLabel*>() : nullptr;
    ASSERT_TRUE(letter);
    EXPECT_EQ(letter->text(), QStringLiteral("K"));
    // Having the right text is not enough: the header must also be uncovered on screen after the
    // scroll.
    EXPECT_TRUE(WindowTaps::reachable(letter));
    // 28 is the very top of the third letter, so the boundary point belongs to the letter below
    // it, number 2.
    QTest::mouseMove(screen, at(2 * 14));
    EXPECT_EQ(table->contentOffset().y(), table->rectForHeaderInSection(2).top());
    QTest::mouseRelease(screen, Qt::LeftButton, {}, at(2 * 14));
    // Below the last letter nothing is picked.
    table->setContentOffset(QPoint(0, 0));
    // 8 * 14 + 1 = 113 is past the 112 points of the column. The table was put back to 0 first, so
    // any scroll would show.
    index->sendEventToDelegate(QPointF(10, 8 * 14 + 1));
    EXPECT_EQ(table->contentOffset().y(), 0);
}

// Nothing of the rows' arrows lies under the letter column on either device:
// with the letters taken away, the column shows only the rows' backgrounds.
// The table's scroll bar runs beside the column, not over its letters.
TEST_F(ItemListScreen, TheLetterColumnLeavesTheRowsArrowsAndTheScrollBarClear)
{
    for (const bool tablet : {false, true}) {
        opener.pushEditor = false;
        LogShowControllerBase* list = nullptr;
        if (tablet)
            list = new LogShowController_ipad(browse);
        else
            list = new LogShowController(browse);
        show(list, tablet);
        CSTableViewIndex* index = list->csTableIndexView();
        // The column's place is taken in window coordinates while it is visible, and serves for
        // both the pixel check and the scroll bar check.
        const QRect column = PixelChecks::areaIn(index, window.get());
        ASSERT_FALSE(column.isEmpty());
        index->hide();
        // Taken while the index is hidden, otherwise its own letters would be measured. It is
        // shown again before the scroll bar is compared.
        const QImage beneath = PixelChecks::grab(window.get(), column);
        index->show();
        // The arrows are light on dark rows, so a lightest pixel below 100 means that none reaches
        // into the column.
        EXPECT_LT(PixelChecks::lightest(beneath), 100)
            << (tablet ? "tablet" : "phone") << ": an arrow is drawn where the letters are";
        auto* bar = list->myTableView()->findChild<QScrollBar*>(QStringLiteral("scrollIndicator"));
        // A table too short to scroll would have no visible bar, and the check after it would pass
        // without testing anything.
        ASSERT_TRUE(bar && bar->isVisible()) << "the list is long enough to scroll";
        EXPECT_FALSE(PixelChecks::areaIn(bar, window.get()).intersects(column))
            << (tablet ? "tablet" : "phone") << ": the scroll bar is drawn over the letters";
    }
}

TEST_F(ItemListScreen, SearchByNameNoteAndLiveFieldValuesHidesTheIndex)
{
    LogShowController* list = showPhoneList(nullptr);
    platform::SearchDisplayController* search = list->searchDisplayController();
    platform::TextField* field = list->searchBar()->textField();

    // Typed in capitals against the note "kept in the shed", so case is ignored. The match comes
    // from the note alone.
    typeSearch(field, "SHED");
    EXPECT_TRUE(list->csTableIndexView()->isHidden());
    platform::TableView* results = search->searchResultsTableView();
    EXPECT_EQ(rowTexts(results), QStringList {"Hidden | x"});

    field->clear();
    // Search is already active, so keys go straight into the cleared field. "melon-US" matches no
    // name, only the login value "melon-user".
    QTest::keyClicks(field, "melon-US");
    EXPECT_EQ(rowTexts(results), QStringList {"Melon | melon-user"});

    field->clear();
    // The text stands only in the field marked with 1, so nothing may be found.
    QTest::keyClicks(field, "forgotten");
    EXPECT_EQ(rowTexts(results), QStringList());

    field->clear();
    // Matches in the middle of a text count too. The unnamed item is found through "anon", and the
    // hits keep the order of names with the empty one first.
    QTest::keyClicks(field, "an");
    EXPECT_EQ(rowTexts(results), (QStringList {" | anon", "Banana | banana-user", "mango | mango-user"}));

    WindowTaps::tap(list->searchBar()->cancelButton());
    EXPECT_FALSE(list->csTableIndexView()->isHidden());
}

// The texts in clear are readied while the screen is idle, before any search.
TEST_F(ItemListScreen, SearchTextsAreReadiedWhileIdle)
{
    LogShowController* list = showPhoneList(nullptr);
    // Runs the event loop for at most two seconds, which gives the idle work its chance. Nothing
    // is typed before this, so the search itself cannot have prepared the texts.
    EXPECT_TRUE(QTest::qWaitFor([&] { return list->logic().search.isPrepared(); }, 2000));
    typeSearch(list->searchBar()->textField(), "SHED");
    EXPECT_EQ(rowTexts(list->searchDisplayController()->searchResultsTableView()), QStringList {"Hidden | x"});
}

TEST_F(ItemListScreen, PhoneReopensTheSearchAfterAnOpenedResult)
{
    LogShowController* list = showPhoneList(nullptr);
    typeSearch(list->searchBar()->textField(), "kiwi");
    // The row comes from the results table, where "kiwi" is the only hit. In the full list section
    // 0, row 0 is "Apple".
    tapRow(list->searchDisplayController()->searchResultsTableView(), 0, 0);
    ASSERT_EQ(opener.opened.size(), 1u);
    EXPECT_EQ(store.nameOf(opener.opened[0].item), QStringLiteral("kiwi"));
    EXPECT_EQ(opener.opened[0].caption, QStringLiteral("All Items"));

    nav->popViewController(false);
    // Coming back restores the whole search: active, with the typed text, its hits and the index
    // still hidden.
    EXPECT_TRUE(list->searchDisplayController()->isActive());
    EXPECT_EQ(list->searchBar()->text(), QStringLiteral("kiwi"));
    EXPECT_EQ(rowTexts(list->searchDisplayController()->searchResultsTableView()), QStringList {"kiwi | kiwi-user"});
    EXPECT_TRUE(list->csTableIndexView()->isHidden());
}

TEST_F(ItemListScreen, TappingARowHandsTheItemToTheEditor)
{
    LogShowController* list = showPhoneList(store.category(website));
    // Section 1 is B and holds only "Banana", so a mix-up of section and row would open another
    // item.
    tapRow(list->myTableView(), 1, 0);
    ASSERT_EQ(opener.opened.size(), 1u);
    EXPECT_EQ(store.nameOf(opener.opened[0].item), QStringLiteral("Banana"));
    EXPECT_EQ(opener.opened[0].caption, QStringLiteral("Website"));
}

TEST_F(ItemListScreen, APhoneListLeavesWhenASyncRemovesItsCategory)
{
    auto lockers = store.addUserCategory("Lockers", 40);
    store.addItem("locker 7", lockers);
    store.save();
    // A plain screen lies beneath the list, so that the list has something to return to when it
    // leaves.
    auto* root = new platform::ViewController;
    show(root, false);
    auto* list = new LogShowController(browse);
    list->setCateStly(2);
    list->setSelCategory(lockers);
    nav->pushViewController(list, false);
    EXPECT_EQ(nav->topViewController(), list);

    // The category is deleted before the notification is posted, so the list finds it gone when it
    // hears of the change and pops itself.
    store.app().categories().doDeleteCategroy(lockers);
    parts.notifications.post(QStringLiteral("dropbox_notifiction_name"));
    EXPECT_EQ(nav->topViewController(), root);
}

TEST_F(ItemListScreen, TabletTitleIndexAndButtons)
{
    opener.pushEditor = false;
    auto* list = new LogShowController_ipad(browse);
    // Set before the list is shown, as this selects the "Default Group" title checked next.
    list->setSelStly(1);
    show(list, true);
    EXPECT_EQ(list->naviTittleLbel()->text(), QStringLiteral("Default Group"));
    CSTableViewIndex* index = list->csTableIndexView();
    // The tablet centres the column in 600 points, against 480 on the phone, with the same 14
    // points a letter.
    EXPECT_EQ(index->y(), (600 - index->height()) / 2);
    EXPECT_EQ(index->letterHeight(), 14);

    typeSearch(list->searchBar()->textField(), "yam");
    tapRow(list->searchDisplayController()->searchResultsTableView(), 0, 0);
    ASSERT_EQ(opener.opened.size(), 1u);
    // The tablet keeps its search open until the list is rebuilt.
    EXPECT_TRUE(list->searchDisplayController()->isActive());
    // Rebuilding the list ends the search, so code that calls initData on the tablet also drops
    // what the user had typed.
    list->initData();
    EXPECT_FALSE(list->searchDisplayController()->isActive());

    WindowTaps::tap(list->addBtn());
    EXPECT_EQ(opener.newItems, 1);
}
