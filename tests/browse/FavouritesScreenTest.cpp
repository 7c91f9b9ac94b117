// The favourites lists on screen: edit mode, removing and dragging rows, and
// what the store holds afterwards.
#include "BrowseScreenFixture.h"
#include "PixelChecks.h"
#include "StoreFaults.h"

#include "browse/FavouriteController.h"
#include "browse/FavouriteController_ipad.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/NavigationBar.h"

namespace {

// Runs the favourites lists of the phone and the tablet in a real window, with taps and drags, and
// compares the rows on screen with what the store holds. SetUp seeds four favourites before each
// test. A test shows a controller, enters edit mode through its button, changes rows, and then
// reads the result from the table, from the recording opener, or from the reopened store. Screens
// are torn down by resetting the window before storedFavourites reopens the store.
class FavouritesScreen : public BrowseScreenFixture
{
protected:
    void SetUp() override
    {
        // The base fixture has to be called by name, since this override replaces it and gtest
        // calls only the override.
        BrowseScreenFixture::SetUp();
        // The four share position 0, so the order seen in the tests is the order in which they
        // were added.
        for (const char* name : {"Alpha", "Bravo", "Charlie", "Delta"})
            store.addFavourite(name, 0, true);
        store.save();
    }

    // Reopens the store first, so the names come from what was saved and not from objects still in
    // memory. Call it only once the screen is gone, because the reopening happens underneath any
    // controller still showing.
    QStringList storedFavourites()
    {
        store.reopen();
        return store.namesOf(store.app().items().doGetAllLogItem_isFavorite(1));
    }
};

} // namespace

TEST_F(FavouritesScreen, PhoneEditModeRemovesAndReordersWithPositionsStored)
{
    auto* favourites = new FavouriteController(browse);
    show(favourites, false);
    platform::TableView* table = favourites->myTableView();
    EXPECT_EQ(favourites->title(), QStringLiteral("Favorites"));
    EXPECT_EQ(rowTexts(table), (QStringList {"Alpha | ", "Bravo | ", "Charlie | ", "Delta | "}));
    // The delete control already exists outside edit mode but must stay invisible there.
    EXPECT_FALSE(table->cellForRowAtIndexPath({0, 0})->editingControl()->isVisible());

    platform::Button* edit = nav->navigationBar()->rightButton();
    EXPECT_EQ(edit->currentTitle(), QStringLiteral("Edit"));
    WindowTaps::tap(edit);
    EXPECT_TRUE(table->isEditing());
    EXPECT_EQ(nav->navigationBar()->rightButton()->currentTitle(), QStringLiteral("Done"));

    // Row 1 is Bravo. The rows close up at once, so the row numbers of the drag that follows count
    // the three that are left.
    TableTaps::deleteRow(table, 1);
    EXPECT_EQ(rowTexts(table), (QStringList {"Alpha | ", "Charlie | ", "Delta | "}));
    // Row 2 is now Delta. Dropped at 0, it pushes Alpha and Charlie down by one.
    TableTaps::dragRow(table, 2, 0);
    EXPECT_EQ(rowTexts(table), (QStringList {"Delta | ", "Alpha | ", "Charlie | "}));

    WindowTaps::tap(nav->navigationBar()->rightButton());
    EXPECT_FALSE(table->isEditing());

    // The window goes before the store is reopened, so no live screen is left on the old store.
    window.reset();
    EXPECT_EQ(storedFavourites(), (QStringList {"Delta", "Alpha", "Charlie"}));
    QList<qint64> positions;
    for (const auto& item : store.app().items().doGetAllLogItem_isFavorite(1))
        positions << item->float1();
    // The positions are dense again after both changes: Delta 1, Alpha 2, Charlie 3, with no gap
    // where Bravo was.
    EXPECT_EQ(positions, (QList<qint64> {1, 2, 3}));
    // Bravo stays an item, with its old position.
    auto others = store.app().items().doGetAllLogItem_isFavorite(2);
    ASSERT_EQ(store.namesOf(others), QStringList {"Bravo"});
    EXPECT_EQ(others[0]->float1(), 2);
}

// In edit mode a row shows one red delete mark: the one that slides in.
// The delete control beneath it takes the taps and draws nothing of its own,
// also after the list reloads.
TEST_F(FavouritesScreen, AnEditingRowShowsOneDeleteMark)
{
    auto* favourites = new FavouriteController(browse);
    show(favourites, false);
    platform::TableView* table = favourites->myTableView();
    WindowTaps::tap(nav->navigationBar()->rightButton());
    // One second is well past the 0.3 second slide, so the mark is at rest when the pixels are
    // counted.
    platform::Clock::advance(1);
    for (int pass = 0; pass < 2; ++pass) {
        // The cell is fetched anew in each pass, since the reload at the end of the first may have
        // put another cell in the row.
        auto* cell = qobject_cast<ShowItemCell*>(table->cellForRowAtIndexPath({0, 0}));
        ASSERT_TRUE(cell);
        // The strip runs from the cell's left edge to 10 points into the content view, which
        // covers the place of the delete mark and leaves the rest of the row out of the count.
        const QRect mark(0, 0, cell->contentView()->x() + 10, cell->height());
        // Grabs the cell again on every call, so the same test of red pixels can be made with the
        // sliding mark shown and then hidden.
        const auto redIn = [&] {
            return PixelChecks::countWhere(PixelChecks::grabOver(cell).copy(mark), [](QRgb c) {
                return qRed(c) > 180 && qGreen(c) < 120 && qBlue(c) < 120;
            });
        };
        EXPECT_GT(redIn(), 50) << "no delete mark";
        // With the sliding mark hidden, any red left in the strip would have been drawn by the
        // control beneath it.
        cell->headImageV()->hide();
        EXPECT_EQ(redIn(), 0) << "a second delete mark beside the one that slid in, pass " << pass;
        cell->headImageV()->show();
        favourites->initData();
    }
    TableTaps::deleteRow(table, 0);
    EXPECT_EQ(rowTexts(table).size(), 3) << "the taps still reach the delete control";
}

TEST_F(FavouritesScreen, PhoneOpensAnItemAndShowsTheHintWhenEmpty)
{
    auto* favourites = new FavouriteController(browse);
    show(favourites, false);
    EXPECT_TRUE(favourites->addTipImagV()->isHidden());
    // Section 0, row 2 is Charlie, so the item passed on is checked against a row other than the
    // first.
    tapRow(favourites->myTableView(), 0, 2);
    ASSERT_EQ(opener.opened.size(), 1u);
    EXPECT_EQ(store.nameOf(opener.opened[0].item), QStringLiteral("Charlie"));
    EXPECT_EQ(opener.opened[0].caption, QStringLiteral("Favorites"));

    // Opening the item put another screen on top. It has to be popped before the navigation bar's
    // right button is the list's Edit button again.
    nav->popViewController(false);
    WindowTaps::tap(nav->navigationBar()->rightButton());
    // Row 0 is deleted four times, because the next favourite moves up into it after each removal.
    for (int left = 4; left > 0; --left)
        TableTaps::deleteRow(favourites->myTableView(), 0);
    EXPECT_FALSE(favourites->addTipImagV()->isHidden());
}

TEST_F(FavouritesScreen, TabletRemovalTellsTheItemPane)
{
    // Keeps the opener from pushing an editor, as the tablet shows the item in a pane beside the
    // list.
    opener.pushEditor = false;
    auto* favourites = new FavouriteController_ipad(browse);
    show(favourites, true);
    platform::TableView* table = favourites->myTableView();
    WindowTaps::tap(favourites->editBtn());
    EXPECT_EQ(favourites->editBtn()->currentTitle(), QStringLiteral("Done"));
    TableTaps::deleteRow(table, 0);
    // Removing one row must report exactly one changed item, which lets the pane update the
    // favourite it may be showing.
    ASSERT_EQ(opener.favouriteChanged.size(), 1u);
    EXPECT_EQ(store.nameOf(opener.favouriteChanged[0]), QStringLiteral("Alpha"));
    EXPECT_EQ(rowTexts(table), (QStringList {"Bravo | ", "Charlie | ", "Delta | "}));

    bool toCategories = false;
    // The lambda writes to a local by reference, so the signal must arrive before this test
    // returns. The tap below delivers it.
    QObject::connect(favourites, &FavouriteController_ipad::leftPaneSwitchRequested,
                     [&](bool isCategory) { toCategories = isCategory; });
    WindowTaps::tap(favourites->clickBtn());
    // Lets the header finish opening. Its button for the categories is tapped only once the height
    // has reached 90.
    platform::Clock::advance(0.3);
    EXPECT_EQ(favourites->headView()->height(), 90);
    WindowTaps::tap(favourites->headFavouritBtn());
    EXPECT_TRUE(toCategories);
}

// The store refuses the writes (a full disk): a removed or dragged row comes
// back where the store has it, each refused change is told once, and nothing
// of them is written once the store takes writes again.
TEST_F(FavouritesScreen, ChangesTheStoreRefusesLeaveTheListAsStored)
{
    QStringList told;
    // Only the title is kept for each failure, enough to count the reports and tell their kind.
    store.app().store().setFailureHandler([&](const QString& title, const QString&) { told << title; });
    auto* favourites = new FavouriteController(browse);
    show(favourites, false);
    platform::TableView* table = favourites->myTableView();
    WindowTaps::tap(nav->navigationBar()->rightButton());
    // The refusal starts after the list is shown and in edit mode, so what fails is the removal
    // and the drag, not the loading. It covers UPDATE on the item table, which both changes need.
    StoreFaults::refuseWrites(store.storePath(), "UPDATE", "Logitem");

    TableTaps::deleteRow(table, 1);
    EXPECT_EQ(rowTexts(table), (QStringList {"Alpha | ", "Bravo | ", "Charlie | ", "Delta | "}));
    TableTaps::dragRow(table, 2, 0);
    EXPECT_EQ(rowTexts(table), (QStringList {"Alpha | ", "Bravo | ", "Charlie | ", "Delta | "}));
    // Two refused changes give two reports, one for the removal and one for the drag.
    EXPECT_EQ(told, (QStringList {StoreStack::NotSavedTitle, StoreStack::NotSavedTitle}));

    // Writes work again while the list is still open. Leaving edit mode and reopening the store
    // must then show the old order, which proves that no refused change was kept back and saved
    // later.
    StoreFaults::allowWrites(store.storePath());
    WindowTaps::tap(nav->navigationBar()->rightButton());
    window.reset();
    EXPECT_EQ(storedFavourites(), (QStringList {"Alpha", "Bravo", "Charlie", "Delta"}));
}
