// Bookmarks: added from the page, listed, opened, edited, reordered and
// deleted, and still there after a restart.
#include "BrowserScreenFixture.h"

#include "browser/AddBookmarkViewController.h"
#include "browser/BookmarkCell.h"
#include "browser/BookmarkStore.h"
#include "browser/EditBookmarkViewController.h"
#include "browser/ViewBookmarkViewController.h"
#include "platform/ui/BarButtonItem.h"
#include "platform/ui/NavigationItem.h"
#include "platform/ui/Popover.h"
#include "platform/ui/TableView.h"

#include <QLabel>

namespace {

class BookmarksTest : public BrowserScreenTest
{
protected:
    // The list as a new process reads it from the defaults file.
    QList<BookmarkObject> storedAfterRestart()
    {
        platform::UserDefaults fresh(store->defaults().fileName());
        return BookmarkStore(fresh).read();
    }

    // Runs the action sheet's button of that title.
    void pressAction(const QString& title)
    {
        tap(page->controls().action);
        processEvents();
        pressSheetButton(page->actionActionSheet(), title);
    }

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

    QStringList rowNames(ViewBookmarkViewController* list)
    {
        QStringList names;
        platform::TableView* table = list->table();
        for (int row = 0; row < table->numberOfRowsInSection(0); ++row)
            names << static_cast<BookmarkCell*>(table->cellForRowAtIndexPath({0, row}))->nameLabel()->text();
        return names;
    }

    void addThisPage(const QString& name)
    {
        pressAction("Add Bookmark");
        auto* form = shown<AddBookmarkViewController>();
        ASSERT_TRUE(form);
        form->nameTextField()->setText(name);
        QTest::keyClick(form->nameTextField(), Qt::Key_Return);
        processEvents();
    }
};

TEST_P(BookmarksTest, APageWithoutTitleHasNothingToOffer)
{
    server.setPage("/untitled", "<html><body>no title</body></html>");
    page->initWeb();
    ASSERT_TRUE(open(server.url("/untitled")));
    pressAction("Add Bookmark");
    EXPECT_EQ(alertMessages(), QStringList{"|Content is empty"});
    EXPECT_EQ(shown<AddBookmarkViewController>(), nullptr);
}

TEST_P(BookmarksTest, AddedOnceEvenWhenAddedTwiceAndOpenedFromTheList)
{
    server.setPage("/a", html("Page A", ""));
    server.setPage("/b", html("Page B", ""));
    page->initWeb();
    ASSERT_TRUE(open(server.url("/a")));
    addThisPage("Mine A");
    addThisPage("Renamed A");
    ASSERT_TRUE(open(server.url("/b")));
    addThisPage("");
    EXPECT_EQ(storedAfterRestart(), (QList<BookmarkObject>{{"Mine A", server.url("/a")}, {"", server.url("/b")}}));

    tap(page->controls().bookmarks);
    auto* list = shown<ViewBookmarkViewController>();
    ASSERT_TRUE(list);
    EXPECT_EQ(rowNames(list), (QStringList{"Mine A", ""}));
    list->tableView_didSelectRowAtIndexPath(list->table(), {0, 0});
    ASSERT_TRUE(QTest::qWaitFor([&] { return page->pageTitle() == "Page A"; }, kPageTimeout));
    EXPECT_EQ(shown<ViewBookmarkViewController>(), nullptr);
}

TEST_P(BookmarksTest, EditedReorderedAndDeletedAtOnceAndKeptAfterARestart)
{
    BookmarkStore(store->defaults()).write({{"One", QUrl("http://127.0.0.1/1")}, {"Two", QUrl("http://127.0.0.1/2")},
                                            {"Three", QUrl("http://127.0.0.1/3")}});
    tap(page->controls().bookmarks);
    auto* list = shown<ViewBookmarkViewController>();
    ASSERT_TRUE(list);
    platform::TableView* table = list->table();

    list->editButtonAction();
    EXPECT_TRUE(table->isEditing());
    EXPECT_EQ(list->navigationItem()->rightBarButtonItem()->title(), "Done");
    list->tableView_didSelectRowAtIndexPath(table, {0, 1});
    auto* form = shown<EditBookmarkViewController>();
    ASSERT_TRUE(form);
    EXPECT_EQ(form->urlTextField()->text(), "http://127.0.0.1/2");
    form->nameTextField()->setText("Second");
    form->urlTextField()->setText("::not an address");
    form->save();

    list->tableView_moveRowAtIndexPath_toIndexPath(table, {0, 2}, {0, 0});
    list->tableView_commitEditingStyle_forRowAtIndexPath(table, platform::EditingStyle::Delete, {0, 2});
    const QList<BookmarkObject> expected{{"Three", QUrl("http://127.0.0.1/3")}, {"One", QUrl("http://127.0.0.1/1")}};
    EXPECT_EQ(storedAfterRestart(), expected) << "written at once, without Done";

    list->tableView_commitEditingStyle_forRowAtIndexPath(table, platform::EditingStyle::Delete, {0, 0});
    list->tableView_commitEditingStyle_forRowAtIndexPath(table, platform::EditingStyle::Delete, {0, 0});
    EXPECT_FALSE(table->isEditing()) << "the last delete leaves edit mode";
    EXPECT_EQ(list->navigationItem()->rightBarButtonItem()->isEnabled(), !isTablet());

    EXPECT_TRUE(storedAfterRestart().isEmpty());
}

TEST_P(BookmarksTest, AnEditedAddressThatDoesNotParseLeavesTheBookmarkWithoutOne)
{
    BookmarkStore(store->defaults()).write({{"One", QUrl("http://127.0.0.1/1")}});
    tap(page->controls().bookmarks);
    auto* list = shown<ViewBookmarkViewController>();
    ASSERT_TRUE(list);
    list->editButtonAction();
    list->tableView_didSelectRowAtIndexPath(list->table(), {0, 0});
    auto* form = shown<EditBookmarkViewController>();
    ASSERT_TRUE(form);
    form->urlTextField()->setText("http://exa mple.org");
    form->save();

    const QList<BookmarkObject> after = storedAfterRestart();
    ASSERT_EQ(after.size(), 1);
    EXPECT_EQ(after[0].name, "One");
    EXPECT_TRUE(after[0].url.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Devices, BookmarksTest,
                         ::testing::Values(platform::DeviceFamily::Phone, platform::DeviceFamily::Tablet), deviceName);

} // namespace
