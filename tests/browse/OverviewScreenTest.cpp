// The category overview on screen: the all-items row and the cards with
// their counts under each group filter, opening lists, and the search that
// comes back after a result was opened.
#include "BrowseScreenFixture.h"

#include "browse/AllLogCell.h"
#include "browse/CateShowItemController.h"
#include "browse/CateShowItemController_ipad.h"
#include "browse/CustomSearchBar.h"
#include "browse/LogShowController.h"
#include "browse/LogShowController_ipad.h"
#include "shared/ShowItemCell2.h"
#include "platform/app/NotificationCenter.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/SearchDisplayController.h"
#include "PixelChecks.h"
#include "SeededCategories.h"

namespace {


// Shows the phone and tablet overviews over a seeded store and checks what a user reads and
// reaches by tapping. SetUp lets the base fixture prepare first, then saves GitHub and Visa in the
// group Work and Mum in no group, each under a different card. Tests put a controller on screen
// with show, change the filter through doSaveGroupDelegate, and read labels and rows back from the
// table. Taps lead on to a list on top of nav or to an item recorded by opener, which stands for
// the editor.
class OverviewScreen : public BrowseScreenFixture
{
protected:
    void SetUp() override
    {
        BrowseScreenFixture::SetUp();
        work = store.addGroup(QStringLiteral("Work"));
        store.addItem("GitHub", store.category(website), work, {{"login", "octocat", 0}});
        store.addItem("Visa", store.category(creditCard), work, {{"card no.", "4111222233334444", 3}});
        store.addItem("Mum", store.category(contact), nullptr, {{"mobile", "0170 555", 1}}, "call on sundays");
        store.save();
    }

    // "name=count" of every card, by section title.
    static QStringList cards(platform::TableView* table)
    {
        QStringList out;
        for (int section = 1; section < table->numberOfSections(); ++section) {
            for (int row = 0; row < table->numberOfRowsInSection(section); ++row) {
                // The row is scrolled to before its cell is asked for, as a row out of view may
                // have no cell. A missing cell adds nothing to the result, so it shows up as a
                // list that is too short.
                table->scrollToRowAtIndexPath({section, row}, platform::TableView::ScrollPosition::None, false);
                platform::TableViewCell* cell = table->cellForRowAtIndexPath({section, row});
                if (auto* card = qobject_cast<ShowItemCell2*>(cell))
                    out << card->mainLbel()->text() + "=" + card->tipLbel()->text();
                else if (auto* tabletCard = qobject_cast<ShowItemCell*>(cell))
                    out << tabletCard->mainLbel()->text() + "=" + tabletCard->tipLbel()->text();
            }
        }
        return out;
    }

    std::shared_ptr<Group> work;
};

} // namespace

TEST_F(OverviewScreen, PhoneCountsPerCardUnderEachGroupFilter)
{
    auto* overview = new CateShowItemController(browse);
    show(overview, false);
    platform::TableView* table = overview->myTableView();

    // The all-items section has an empty header, which is why cards starts counting at section 1.
    EXPECT_EQ(headerTexts(table), (QStringList {"", "PASSWORDS", "BANKING", "OTHERS"}));
    EXPECT_EQ(cards(table), (QStringList {"Website=1", "Credit Card=1", "Contact=1"}));
    ASSERT_TRUE(overview->allLogCell());
    EXPECT_EQ(overview->allLogCell()->groupNameLbel()->text(), QStringLiteral("ALL ITEMS"));
    EXPECT_EQ(overview->allLogCell()->groupCountLbel()->text(), QStringLiteral("3"));
    EXPECT_EQ(overview->title(), QStringLiteral("All"));
    EXPECT_TRUE(overview->addTipImagV()->isHidden());

    // No initData follows: on the screens, unlike in the bare logic, choosing a group rebuilds the
    // table and the labels at once.
    overview->doSaveGroupDelegate(work, 2);
    EXPECT_EQ(cards(table), (QStringList {"Website=1", "Credit Card=1"}));
    EXPECT_EQ(overview->allLogCell()->groupNameLbel()->text(), QStringLiteral("WORK ITEMS"));
    EXPECT_EQ(overview->allLogCell()->groupCountLbel()->text(), QStringLiteral("2"));
    EXPECT_EQ(overview->title(), QStringLiteral("Group"));

    overview->doSaveGroupDelegate(nullptr, 1);
    EXPECT_EQ(cards(table), (QStringList {"Contact=1"}));
    EXPECT_EQ(overview->allLogCell()->groupNameLbel()->text(), QStringLiteral("DEFAULT GROUP ITEMS"));

    auto empty = store.addGroup(QStringLiteral("Empty"));
    overview->doSaveGroupDelegate(empty, 2);
    // The empty group leaves no section at all, and the hint picture takes the place of the rows.
    EXPECT_EQ(table->numberOfSections(), 0);
    EXPECT_FALSE(overview->addTipImagV()->isHidden());

    // The group leaves the store: the next rebuild shows everything again.
    store.app().groups().doDeleteGroup(empty, 0);
    // This notification makes the shown screen rebuild. The rebuild finds that its group has left
    // the store and falls back to the filter for everything.
    parts.notifications.post(QStringLiteral("dropbox_notifiction_name"));
    EXPECT_EQ(cards(table), (QStringList {"Website=1", "Credit Card=1", "Contact=1"}));
    EXPECT_EQ(overview->title(), QStringLiteral("All"));
}

TEST_F(OverviewScreen, PhoneOpensTheListOfACardOrOfEverything)
{
    auto* overview = new CateShowItemController(browse);
    show(overview, false);
    overview->doSaveGroupDelegate(work, 2);

    // Under Work the OTHERS section is gone, which leaves section 1 with Website and section 2
    // with Credit Card.
    tapRow(overview->myTableView(), 2, 0);
    auto* list = dynamic_cast<LogShowController*>(nav->topViewController());
    ASSERT_TRUE(list);
    EXPECT_EQ(overview->m_logShowContor(), list);
    EXPECT_EQ(list->title(), QStringLiteral("Credit Card"));
    // The card number is shown masked: of 4111222233334444 the first and last four digits stay,
    // and four stars stand for the eight between.
    EXPECT_EQ(rowTexts(list->myTableView()), QStringList {"Visa | 4111****4444"});

    nav->popViewController(false);
    // The overview knows its list only while that is on the stack; once popped, the pointer must
    // read null and not lead to a screen that has gone.
    EXPECT_EQ(overview->m_logShowContor(), nullptr);
    tapRow(overview->myTableView(), 0, 0);
    list = dynamic_cast<LogShowController*>(nav->topViewController());
    ASSERT_TRUE(list);
    // The all-items row hands the group filter on, so the list is named after the group and leaves
    // Mum out.
    EXPECT_EQ(list->title(), QStringLiteral("Work"));
    EXPECT_EQ(rowTexts(list->myTableView()), (QStringList {"GitHub | octocat", "Visa | 4111****4444"}));
}

TEST_F(OverviewScreen, PhoneSearchFindsByNoteAndComesBackAfterAnOpenedResult)
{
    auto* overview = new CateShowItemController(browse);
    show(overview, false);
    platform::SearchDisplayController* search = overview->searchDisplayController();

    // The word is in Mum's note, not in a name or field, and in another case: "SUNDAY" has to
    // match "call on sundays".
    typeSearch(overview->searchBar()->textField(), "SUNDAY");
    ASSERT_TRUE(search->isActive());
    platform::TableView* results = search->searchResultsTableView();
    EXPECT_TRUE(results->isVisible());
    EXPECT_EQ(rowTexts(results), QStringList {"Mum | 0170 555"});

    tapRow(results, 0, 0);
    ASSERT_EQ(opener.opened.size(), 1u);
    EXPECT_EQ(store.nameOf(opener.opened[0].item), QStringLiteral("Mum"));
    EXPECT_EQ(opener.opened[0].caption, QStringLiteral("All"));
    // On the phone, opening a result closes the search. What was typed must be remembered, since
    // the way back starts the search again.
    EXPECT_FALSE(search->isActive());

    // Back from the editor: the same search, fresh results.
    nav->popViewController(false);
    EXPECT_TRUE(search->isActive());
    EXPECT_EQ(overview->searchBar()->text(), QStringLiteral("SUNDAY"));
    EXPECT_EQ(rowTexts(results), QStringList {"Mum | 0170 555"});

    WindowTaps::tap(overview->searchBar()->cancelButton());
    EXPECT_FALSE(search->isActive());
    // Cancelling clears the remembered text as well; otherwise coming back to the screen could
    // bring the search up again.
    EXPECT_EQ(overview->logic().search.m_searchStr, QString(""));
}

TEST_F(OverviewScreen, TabletCountsAndHeader)
{
    auto* overview = new CateShowItemController_ipad(browse);
    show(overview, true);
    platform::TableView* table = overview->myTableView();
    EXPECT_EQ(cards(table), (QStringList {"Website=1 item", "Credit Card=1 item", "Contact=1 item"}));
    ASSERT_TRUE(overview->allLogCell());
    EXPECT_EQ(overview->allLogCell()->groupNameLbel()->text(), QStringLiteral("All Group"));
    EXPECT_EQ(overview->allLogCell()->groupCountLbel()->text(), QStringLiteral("3 items"));

    overview->doSaveGroupDelegate(work, 2);
    EXPECT_EQ(overview->allLogCell()->groupNameLbel()->text(), QStringLiteral("Work"));
    EXPECT_EQ(overview->allLogCell()->groupCountLbel()->text(), QStringLiteral("2 items"));

    // Expanding shows the favourites button; it asks for the favourites pane.
    EXPECT_EQ(overview->headView()->height(), 60);
    WindowTaps::tap(overview->clickBtn());
    // The header grows from 60 to 90 in an animation, so the test clock is moved on before the
    // height is read.
    platform::Clock::advance(0.3);
    EXPECT_TRUE(overview->m_isExport());
    EXPECT_EQ(overview->headView()->height(), 90);
    bool toFavourites = false;
    QObject::connect(overview, &CateShowItemController_ipad::leftPaneSwitchRequested,
                     [&](bool isCategory) { toFavourites = !isCategory; });
    WindowTaps::tap(overview->headFavouritBtn());
    EXPECT_TRUE(toFavourites);

    WindowTaps::tap(overview->headerButton(1));
    EXPECT_EQ(opener.newItems, 1);
}

TEST_F(OverviewScreen, TabletOpensResultsInTheItemPaneAndARefreshEndsTheSearch)
{
    // The opener records the item but pushes no screen, as on the tablet the item shows in a pane
    // beside the list. The overview therefore stays on top of nav.
    opener.pushEditor = false;
    auto* overview = new CateShowItemController_ipad(browse);
    show(overview, true);
    platform::SearchDisplayController* search = overview->searchDisplayController();
    typeSearch(overview->searchBar()->textField(), "octo");
    platform::TableView* results = search->searchResultsTableView();
    // The results cover the table but start below the header, which is 60 high.
    EXPECT_EQ(results->geometry(), QRect(0, 60, 320, overview->view()->height() - 60));
    EXPECT_EQ(rowTexts(results), QStringList {"GitHub | octocat"});
    tapRow(results, 0, 0);
    ASSERT_EQ(opener.opened.size(), 1u);
    // Unlike on the phone, the search outlasts the opened result, so the next one can be tapped
    // straight away.
    EXPECT_TRUE(search->isActive());

    // Rebuilding the data ends the search. As long as the results lay over the table, the tap
    // below could not reach its row.
    overview->initData(true);
    EXPECT_FALSE(search->isActive());
    // With the results gone the all-items row can be reached again.
    tapRow(overview->myTableView(), 0, 0);
    auto* list = dynamic_cast<LogShowController_ipad*>(nav->topViewController());
    ASSERT_TRUE(list);
    EXPECT_EQ(list->naviTittleLbel()->text(), QStringLiteral("All Group"));
}

// The all-items row is drawn in the dark theme on both devices, so its light
// count stands out from it.
TEST_F(OverviewScreen, TheAllItemsRowIsDarkAndItsCountReads)
{
    for (const bool tablet : {false, true}) {
        CateShowItemControllerBase* overview = nullptr;
        if (tablet)
            overview = new CateShowItemController_ipad(browse);
        else
            overview = new CateShowItemController(browse);
        show(overview, tablet);
        AllLogCell* cell = overview->allLogCell();
        ASSERT_TRUE(cell);
        // A pixel three in from the corner stands for the background, clear of the labels. Grey
        // runs from 0 for black to 255 for white.
        const int background = qGray(PixelChecks::grabOver(cell).pixel(3, 3));
        EXPECT_LT(background, 60) << (tablet ? "tablet" : "phone");
        const QImage count = PixelChecks::grabOver(cell->groupCountLbel());
        // The lightest pixel is taken because the smoothed edges of the digits are darker than
        // their middle. With a background of 40 it has to be above 120.
        EXPECT_GT(PixelChecks::lightest(count) - background, 80)
            << (tablet ? "tablet" : "phone") << ": the count hardly shows";
    }
}
