// Bookmarks: added from the page, listed, opened, edited, reordered and
// deleted through the window, legible, and still there after a restart.
#include "BrowserScreenFixture.h"

#include "browser/AddBookmarkViewController.h"
#include "browser/BookmarkCell.h"
#include "browser/BookmarkStore.h"
#include "browser/EditBookmarkViewController.h"
#include "browser/FitWidthLabel.h"
#include "browser/ViewBookmarkViewController.h"
#include "platform/ui/BarButtonItem.h"
#include "platform/ui/NavigationBar.h"
#include "platform/ui/NavigationItem.h"
#include "platform/ui/Popover.h"
#include "platform/ui/TableView.h"

#include "PixelChecks.h"
#include "TableTaps.h"

#include <QLabel>
#include <QScrollBar>
#include <QToolButton>

namespace {

// Runs on the device given by the test parameter. The helpers work the window with taps and keys,
// and the tests compare both what the rows show and what the defaults file holds.
class BookmarksTest : public BrowserScreenTest
{
protected:
    // The list as a new process reads it from the defaults file.
    QList<BookmarkObject> storedAfterRestart()
    {
        // A second UserDefaults on the same file sees only what has been written to it, so a
        // change still held in the running app's memory would be missed here and fail the test.
        platform::UserDefaults fresh(store->defaults().fileName());
        return BookmarkStore(fresh).read();
    }

    // Runs the action sheet's button of that title.
    void pressAction(const QString& title)
    {
        tap(page->controls().action);
        // The sheet is asked for only after the events of the tap have run, so that it has had the
        // chance to come up.
        processEvents();
        pressSheetButton(page->actionActionSheet(), title);
    }

    // Finds the visible screen of one class anywhere below the window, or null when there is none,
    // which the tests also use to prove that a screen has closed. With several visible, the last
    // one found is returned. Pending events run first, so a screen just opened or closed by a tap
    // is judged in its new state.
    template <class Screen>
    Screen* shown()
    {
        processEvents();
        Screen* found = nullptr;
        for (Screen* candidate : window->findChildren<Screen*>())
            if (candidate->isViewLoaded() && candidate->view()->isVisible())
                found = candidate;
        return found;
    }

    // Call it only for a screen that sits in a navigation controller.
    static platform::NavigationBar* barOf(platform::ViewController* screen)
    {
        return screen->navigationController()->navigationBar();
    }

    // Reads the names from the cells and not from the store, so it tells what the list shows. Each
    // row of section 0 must be a BookmarkCell, as the cast is not checked.
    QStringList rowNames(ViewBookmarkViewController* list)
    {
        QStringList names;
        platform::TableView* table = list->table();
        for (int row = 0; row < table->numberOfRowsInSection(0); ++row)
            names << static_cast<BookmarkCell*>(table->cellForRowAtIndexPath({0, row}))->nameLabel()->text();
        return names;
    }

    // Taps into the field and types text over what it holds.
    static void typeInto(platform::TextField* field, const QString& text)
    {
        WindowTaps::tap(field);
        // Select all first, so that the typed text replaces the old one and is not added to it.
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
        // Typing an empty text sends no key at all and would leave the old text selected but in
        // place; Backspace removes it.
        if (text.isEmpty())
            QTest::keyClick(field, Qt::Key_Backspace);
        else
            QTest::keyClicks(field, text);
    }

    // Goes the whole way through the form and confirms with Return; an empty name clears the field
    // first. A failed ASSERT leaves only this helper, so the calling test goes on and fails at its
    // own checks.
    void addThisPage(const QString& name)
    {
        pressAction("Add Bookmark");
        auto* form = shown<AddBookmarkViewController>();
        ASSERT_TRUE(form);
        typeInto(form->nameTextField(), name);
        QTest::keyClick(form->nameTextField(), Qt::Key_Return);
        processEvents();
    }

    ViewBookmarkViewController* openList()
    {
        tap(page->controls().bookmarks);
        return shown<ViewBookmarkViewController>();
    }

    // The Edit Bookmark form of the one stored bookmark, reached through the
    // list's Edit and its row.
    EditBookmarkViewController* openEditFormOf(const BookmarkObject& bookmark)
    {
        // Written before the list is opened, so that the list comes up with this bookmark as row
        // 0.
        BookmarkStore(store->defaults()).write({bookmark});
        auto* list = openList();
        // A plain return, because ASSERT macros work only in functions that return void; callers
        // must assert that the form is not null.
        if (!list)
            return nullptr;
        // Edit mode has to be on before the row is tapped: there a tap leads to the form, while
        // outside it a tap opens the page.
        WindowTaps::tap(barOf(list)->rightButton());
        tapRow(list->table(), 0, 0);
        return shown<EditBookmarkViewController>();
    }
};

// Whether a field's or label's text stands out from a dark field: the
// commonest colour of its area is dark, and the text's pixels differ from
// it clearly.
::testing::AssertionResult legibleOnDark(QWidget* widget)
{
    const QImage image = PixelChecks::grabOver(widget);
    QHash<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ++counts[image.pixel(x, y)];
    // Starts from a colour value of 0. Unless the image has such pixels its count reads as 0, so
    // the first colour met takes over and the commonest one wins in the end.
    QRgb background = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > counts.value(background))
            background = it.key();
    int contrast = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            // Contrast is the largest difference in one colour channel that any pixel has from the
            // background. On a field of (40, 40, 40) a pixel of (200, 60, 60) differs by 160, 20
            // and 20, so it counts as 160 and passes the bound of 150.
            contrast = std::max({contrast, std::abs(qRed(p) - qRed(background)), std::abs(qGreen(p) - qGreen(background)),
                                 std::abs(qBlue(p) - qBlue(background))});
        }
    }
    // Light fields are refused before the contrast is judged, since dark text on white would pass
    // that check too.
    if (qGray(background) > 90)
        return ::testing::AssertionFailure() << "the field is light: " << QColor(background).name().toStdString();
    if (contrast < 150)
        return ::testing::AssertionFailure() << "the text hardly differs from its field: " << contrast;
    return ::testing::AssertionSuccess();
}

TEST_P(BookmarksTest, APageWithoutTitleHasNothingToOffer)
{
    server.setPage("/untitled", "<html><body>no title</body></html>");
    page->initWeb();
    ASSERT_TRUE(open(server.url("/untitled")));
    pressAction("Add Bookmark");
    EXPECT_EQ(alertMessages(), QStringList{"|Content is empty"});
    // The alert comes in place of the form, so no form may be in sight.
    EXPECT_EQ(shown<AddBookmarkViewController>(), nullptr);
}

TEST_P(BookmarksTest, AddedOnceEvenWhenAddedTwiceAndOpenedFromTheList)
{
    server.setPage("/a", html("Page A", ""));
    server.setPage("/b", html("Page B", ""));
    page->initWeb();
    ASSERT_TRUE(open(server.url("/a")));
    addThisPage("Mine A");
    // The same address a second time adds nothing and does not rename: the expected list below
    // still has "Mine A".
    addThisPage("Renamed A");
    ASSERT_TRUE(open(server.url("/b")));
    // An empty name is accepted and stored as empty; the page title does not step in for it.
    addThisPage("");
    EXPECT_EQ(storedAfterRestart(), (QList<BookmarkObject>{{"Mine A", server.url("/a")}, {"", server.url("/b")}}));

    auto* list = openList();
    ASSERT_TRUE(list);
    EXPECT_EQ(rowNames(list), (QStringList{"Mine A", ""}));
    tapRow(list->table(), 0, 0);
    // The page loads asynchronously, so the test waits for its title. Page B was open until the
    // tap, so "Page A" can only come from the bookmark.
    ASSERT_TRUE(QTest::qWaitFor([&] { return page->pageTitle() == "Page A"; }, kPageTimeout));
    EXPECT_EQ(shown<ViewBookmarkViewController>(), nullptr);
}

TEST_P(BookmarksTest, TheFormsShowNameAndAddressLegiblyOnTheirDarkRows)
{
    server.setPage("/a", html("Page A", ""));
    page->initWeb();
    ASSERT_TRUE(open(server.url("/a")));
    pressAction("Add Bookmark");
    auto* add = shown<AddBookmarkViewController>();
    ASSERT_TRUE(add);
    typeInto(add->nameTextField(), "Typed name");
    processEvents();
    EXPECT_TRUE(legibleOnDark(add->nameTextField())) << "typed name";
    EXPECT_TRUE(legibleOnDark(add->view()->findChild<QLabel*>("urlLabel"))) << "address";
    // Return stores the bookmark, which gives the list opened next the row that is tapped for
    // editing.
    QTest::keyClick(add->nameTextField(), Qt::Key_Return);
    processEvents();

    auto* list = openList();
    ASSERT_TRUE(list);
    WindowTaps::tap(barOf(list)->rightButton()); // Edit
    tapRow(list->table(), 0, 0);
    auto* edit = shown<EditBookmarkViewController>();
    ASSERT_TRUE(edit);
    EXPECT_TRUE(legibleOnDark(edit->nameTextField())) << "name shown";
    typeInto(edit->urlTextField(), "http://typed.example/");
    processEvents();
    EXPECT_TRUE(legibleOnDark(edit->urlTextField())) << "typed address";
}

TEST_P(BookmarksTest, TheAddFormShrinksALongAddressToShowItWhole)
{
    const QString path = "/a-rather-long-address/of-one-page/";
    server.setPage(path, html("Long", ""));
    page->initWeb();
    ASSERT_TRUE(open(server.url(path)));
    pressAction("Add Bookmark");
    auto* add = shown<AddBookmarkViewController>();
    ASSERT_TRUE(add);
    auto* address = add->view()->findChild<FitWidthLabel*>("urlLabel");
    ASSERT_TRUE(address);
    // The text stays complete, the font drops below 17 pixels, and the measured width must fit the
    // label: room is made by size, not by cutting the address.
    EXPECT_EQ(address->text(), server.url(path).toString()) << "shown whole";
    EXPECT_LT(address->font().pixelSize(), 17);
    EXPECT_LE(QFontMetrics(address->font()).horizontalAdvance(address->text()), address->contentsRect().width());
    EXPECT_EQ(add->table()->verticalScrollBar()->maximum(), 0) << "both rows in sight, nothing to scroll";
}

TEST_P(BookmarksTest, EditedReorderedAndDeletedAtOnceAndKeptAfterARestart)
{
    BookmarkStore(store->defaults()).write({{"One", QUrl("http://127.0.0.1/1")}, {"Two", QUrl("http://127.0.0.1/2")},
                                            {"Three", QUrl("http://127.0.0.1/3")}});
    auto* list = openList();
    ASSERT_TRUE(list);
    platform::TableView* table = list->table();

    WindowTaps::tap(barOf(list)->rightButton());
    EXPECT_TRUE(table->isEditing());
    EXPECT_EQ(list->navigationItem()->rightBarButtonItem()->title(), "Done");
    // Row 1 is "Two", which the address check below confirms before anything is typed.
    tapRow(table, 0, 1);
    auto* form = shown<EditBookmarkViewController>();
    ASSERT_TRUE(form);
    EXPECT_EQ(form->urlTextField()->text(), "http://127.0.0.1/2");
    typeInto(form->nameTextField(), "Second");
    // An odd address does not keep Save from storing the new name. Only the names are checked
    // afterwards, and this row is deleted before the stored list is compared.
    typeInto(form->urlTextField(), "::not an address");
    WindowTaps::tap(barOf(form)->rightButton()); // Save
    processEvents();
    // The very same list object must be back in front, not a new one, so the table pointer taken
    // earlier still serves.
    ASSERT_EQ(shown<ViewBookmarkViewController>(), list);
    EXPECT_EQ(rowNames(list), (QStringList{"One", "Second", "Three"}));

    // Moving row 2 to row 0 pushes the others down by one, so "Second" becomes row 2, the one
    // deleted next.
    TableTaps::dragRow(table, 2, 0);
    EXPECT_EQ(rowNames(list), (QStringList{"Three", "One", "Second"}));
    TableTaps::deleteRow(list->table(), 2);
    const QList<BookmarkObject> expected{{"Three", QUrl("http://127.0.0.1/3")}, {"One", QUrl("http://127.0.0.1/1")}};
    EXPECT_EQ(storedAfterRestart(), expected) << "written at once, without Done";

    TableTaps::deleteRow(list->table(), 0);
    // Row 0 again, because "One" has moved up into the place of the deleted "Three".
    TableTaps::deleteRow(list->table(), 0);
    EXPECT_FALSE(table->isEditing()) << "the last delete leaves edit mode";
    // With the list empty, the right button stays enabled on the phone and is disabled on the
    // tablet.
    EXPECT_EQ(list->navigationItem()->rightBarButtonItem()->isEnabled(), !isTablet());
    EXPECT_TRUE(storedAfterRestart().isEmpty());
}

// A list just opened: the first thing done in edit mode is a delete.
TEST_P(BookmarksTest, TheMinusOfAFreshlyOpenedListBringsUpDelete)
{
    BookmarkStore(store->defaults()).write({{"One", QUrl("http://127.0.0.1/1")}, {"Two", QUrl("http://127.0.0.1/2")}});
    auto* list = openList();
    ASSERT_TRUE(list);
    WindowTaps::tap(barOf(list)->rightButton());
    TableTaps::deleteRow(list->table(), 0);
    EXPECT_EQ(rowNames(list), QStringList{"Two"});
    EXPECT_EQ(storedAfterRestart(), (QList<BookmarkObject>{{"Two", QUrl("http://127.0.0.1/2")}}));
}

TEST_P(BookmarksTest, AnEditedAddressThatDoesNotParseLeavesTheBookmarkWithoutOne)
{
    auto* form = openEditFormOf({"One", QUrl("http://127.0.0.1/1")});
    ASSERT_TRUE(form);
    // The space in the host makes the address invalid for QUrl. The bookmark must survive with its
    // name and an empty address, neither keeping the old address nor being dropped.
    typeInto(form->urlTextField(), "http://exa mple.org");
    QTest::keyClick(form->urlTextField(), Qt::Key_Return);
    processEvents();

    const QList<BookmarkObject> after = storedAfterRestart();
    ASSERT_EQ(after.size(), 1);
    EXPECT_EQ(after[0].name, "One");
    EXPECT_TRUE(after[0].url.isEmpty());
}

TEST_P(BookmarksTest, InEditModeGripsSitMidRowAndADraggedRowHidesTheRowsItPasses)
{
    BookmarkStore(store->defaults()).write({{"One", QUrl("http://127.0.0.1/1")}, {"Two", QUrl("http://127.0.0.1/2")},
                                            {"Three", QUrl("http://127.0.0.1/3")}});
    auto* list = openList();
    ASSERT_TRUE(list);
    platform::TableView* table = list->table();
    WindowTaps::tap(barOf(list)->rightButton()); // Edit
    for (int row = 0; row < 3; ++row) {
        platform::TableViewCell* cell = table->cellForRowAtIndexPath({0, row});
        // The grip's corner is mapped into the cell's coordinates, so the centres can be compared
        // whatever widgets lie between. One pixel of tolerance allows for rounding: a QRect 44
        // high from 0 has its centre at 21.
        const QRect grip(cell->reorderControl()->mapTo(cell, QPoint(0, 0)), cell->reorderControl()->size());
        EXPECT_NEAR(grip.center().y(), cell->rect().center().y(), 1) << "row " << row;
    }

    // One is held by its grip over Two.
    platform::TableViewCell* dragged = table->cellForRowAtIndexPath({0, 0});
    auto* beneath = static_cast<BookmarkCell*>(table->cellForRowAtIndexPath({0, 1}));
    platform::ImageView* grip = dragged->reorderControl();
    QWindow* handle = window->windowHandle();
    // The events go to the native window in window coordinates, so Qt picks the widget that
    // receives them, as with real input.
    const QPoint start = grip->mapTo(window.get(), grip->rect().center());
    QTest::mousePress(handle, Qt::LeftButton, {}, start);
    QTest::mouseMove(handle, start + QPoint(0, dragged->height() / 2));
    QTest::mouseMove(handle, start + QPoint(0, dragged->height()));
    processEvents();
    const QRect over = PixelChecks::areaIn(dragged, window.get()).intersected(PixelChecks::areaIn(beneath, window.get()));
    // The held row must cover more than half a row's height of the one beneath; with little or no
    // overlap the next check would prove nothing.
    ASSERT_GT(over.height(), dragged->height() / 2);
    // The covered row gets a wide new text while the drag is held. If the dragged row let anything
    // through, the pixels of the shared area would change.
    EXPECT_TRUE(PixelChecks::hidesChangesBeneath(window.get(), over, [&] {
        beneath->nameLabel()->setText("WWWWWWWWWWWWWW");
        processEvents();
    }));
    // Lets the row go, so that no drag is still under way when the window is taken down.
    QTest::mouseRelease(handle, Qt::LeftButton, {}, start + QPoint(0, dragged->height()));
}

TEST_P(BookmarksTest, TheEditFormShowsAClearButtonOnlyOnTheFieldBeingEdited)
{
    auto* form = openEditFormOf({"One", QUrl("http://127.0.0.1/1")});
    ASSERT_TRUE(form);
    // Any visible tool button inside the field counts as its clear button.
    const auto clearShown = [](platform::TextField* field) {
        for (QToolButton* button : field->findChildren<QToolButton*>())
            if (button->isVisible())
                return true;
        return false;
    };
    // Puts both fields into one text: "name", "url", "name url" for both, or empty for neither.
    // One comparison thus also proves that the other field shows no button.
    const auto shownOn = [&] {
        return QStringList{clearShown(form->nameTextField()) ? "name" : "", clearShown(form->urlTextField()) ? "url" : ""}
            .join(' ')
            .trimmed();
    };
    // Both fields hold text already, so it is editing that brings the button up, not having
    // something to clear.
    EXPECT_EQ(shownOn(), QString());
    WindowTaps::tap(form->nameTextField());
    processEvents();
    EXPECT_EQ(shownOn(), QString("name"));
    WindowTaps::tap(form->urlTextField());
    processEvents();
    EXPECT_EQ(shownOn(), QString("url"));
}

// Every test above runs twice, once for each device family, and deviceName supplies the name of
// each run.
INSTANTIATE_TEST_SUITE_P(Devices, BookmarksTest,
                         ::testing::Values(platform::DeviceFamily::Phone, platform::DeviceFamily::Tablet), deviceName);

} // namespace
