// Where the keyboard is in the browser: the address field takes it only when
// the browser waits for an address, and a dialog over the browser gives it
// back to where it was.
#include "BrowserScreenFixture.h"

#include "browser/BookmarkStore.h"
#include "browser/FillLogItemController.h"
#include "browser/ViewBookmarkViewController.h"
#include "platform/ui/BarButtonItem.h"
#include "platform/ui/NavigationBar.h"
#include "platform/ui/Popover.h"
#include "platform/web/PrintInteractionController.h"
#include "shared/ShowItemCell.h"

#include "AlertTaps.h"
#include "TableTaps.h"

#include <QPrintDialog>
#include <QWebEngineView>

#include <functional>

namespace {

const QString kSearchPage = QStringLiteral(R"(<input id=q style="position:absolute; left:20px; top:20px; width:200px">)");

class BrowserFocusTest : public BrowserScreenTest
{
protected:
    platform::TextField* field() const { return page->controls().address; }
    QWindow* handle() const { return window->windowHandle(); }

    // Clicks the page's point (the web view's coordinates) through the window.
    void clickOnPage(QPoint point)
    {
        QWidget* input = page->webView()->engineView()->focusProxy();
        ASSERT_NE(input, nullptr);
        const QPoint local = input->mapFrom(page->webView(), point);
        ASSERT_TRUE(WindowTaps::reachable(input, local));
        QTest::mouseClick(handle(), Qt::LeftButton, {}, input->mapTo(window.get(), local));
    }

    // The page's search box value once the page has taken every key so far.
    QString searchBox() { return valueOf(page->webView(), "q"); }

    // The engine takes the keyboard in its own process, a moment after the
    // window gives it to the page: waits until the page agrees with the
    // window on whether it has the keyboard, as a person's next key comes
    // later than that.
    void letThePageCatchUp()
    {
        QWidget* input = page->webView()->engineView()->focusProxy();
        const bool agreed = QTest::qWaitFor(
            [&] {
                const QString focused =
                    page->webView()->stringByEvaluatingJavaScriptFromString(QStringLiteral("String(document.hasFocus())"));
                return (focused == QLatin1String("true")) == input->hasFocus();
            },
            kPageTimeout);
        EXPECT_TRUE(agreed) << "the page and the window disagree on who has the keyboard";
    }

    // Types a letter to the window and tells where it went: "address", "page"
    // or "nowhere".
    QString whereKeysGo(char letter)
    {
        letThePageCatchUp();
        const QString address = field()->text();
        const QString box = searchBox();
        QTest::keyClick(handle(), letter);
        processEvents();
        if (field()->text() != address)
            return "address";
        return QTest::qWaitFor([&] { return searchBox() != box; }, 1000) ? "page" : "nowhere";
    }
};

TEST_P(BrowserFocusTest, AnItemsAddressOpensTheBrowserWithoutTakingTheKeyboard)
{
    server.setPage("/login", html("Login", kSearchPage));
    auto item = addItem(website, "Bank", {{"Login", "ann"}});
    handOver(server.url("/login"), item, 0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return page->urlToLoad() == server.url("/login"); }, kPageTimeout));
    processEvents();
    EXPECT_FALSE(field()->isFirstResponder());
    EXPECT_EQ(whereKeysGo('x'), "nowhere");
    EXPECT_TRUE(WindowTaps::reachable(page->controls().stopReload)) << "reload, not the clear button";
}

// Each dialog is opened and closed as a person does it while typing into
// the page. Afterwards the address was neither edited nor selected (on X11
// a selection is offered to every program), and the keys go where they went
// as the dialog opened: to the page on the phone, and nowhere on the tablet,
// whose toolbar buttons end the page's editing first.
TEST_P(BrowserFocusTest, AfterADialogClosesTheKeysGoWhereTheyWentAsItOpened)
{
    server.setPage("/search", html("Search", kSearchPage));
    addItem(website, "Elsewhere", {{"Login", "ann"}, {"website", "http://elsewhere.localhost/", 2}});
    BookmarkStore(store->defaults()).write({{"One", QUrl("http://127.0.0.1/1")}});
    page->initWeb();
    ASSERT_TRUE(open(server.url("/search")));
    platform::Clock::advance(BrowserPage::refreshDelay);

    struct Dialog
    {
        const char* name;
        std::function<void()> openAndClose;
    };
    const Dialog dialogs[] = {
        {"bookmark list",
         [&] {
             tap(page->controls().bookmarks);
             processEvents();
             if (isTablet()) {
                 ASSERT_TRUE(tablet->bookmarkPopoverController()->isPopoverVisible());
                 QTest::mouseClick(handle(), Qt::LeftButton, {}, QPoint(100, 300)); // beside the popover
             } else {
                 auto* list = window->findChild<ViewBookmarkViewController*>();
                 ASSERT_TRUE(list);
                 tap(list->navigationController()->navigationBar()->leftButton()); // Cancel
             }
         }},
        {"fill question",
         [&] {
             tap(page->controls().fill);
             processEvents();
             auto* picker = window->findChild<FillLogItemController*>();
             ASSERT_TRUE(picker);
             tapRow(picker->myTableView(), 0, 0);
             processEvents();
             AlertTaps::answer("Fill the login for elsewhere.localhost into 127.0.0.1?", "Cancel");
         }},
        {"print panel",
         [&] {
             tap(page->controls().action);
             processEvents();
             pressSheetButton(page->actionActionSheet(), "Print");
             ASSERT_TRUE(QTest::qWaitFor([&] { return page->printInteraction() != nullptr; }, 2000));
             QPrintDialog* panel = page->printInteraction()->panel();
             ASSERT_TRUE(panel && panel->isVisible());
             QTest::keyClick(panel->windowHandle(), Qt::Key_Escape);
             ASSERT_TRUE(QTest::qWaitFor([&] { return page->printInteraction() == nullptr; }, 2000));
         }},
    };
    char letter = 'a';
    for (const Dialog& dialog : dialogs) {
        SCOPED_TRACE(dialog.name);
        clickOnPage({60, 30});
        ASSERT_EQ(whereKeysGo(letter++), "page");

        dialog.openAndClose();
        processEvents();

        EXPECT_FALSE(field()->isFirstResponder());
        EXPECT_FALSE(field()->hasSelectedText());
        EXPECT_EQ(whereKeysGo(letter++), isTablet() ? "nowhere" : "page");
        EXPECT_EQ(field()->text(), server.url("/search").toString());
    }
}

INSTANTIATE_TEST_SUITE_P(Devices, BrowserFocusTest,
                         ::testing::Values(platform::DeviceFamily::Phone, platform::DeviceFamily::Tablet), deviceName);

} // namespace
