// The phone root screen in a shown window over a seeded store: the bottom
// bar and its three stacks, full-height mode around the item editor, the
// "+" button, the picture tour and the slide-in browser container.
#include "BrowseStore.h"
#include "ScreenParts.h"
#include "UrlCatcher.h"

#include "browse/BrowseContext.h"
#include "browse/AllLogCell.h"
#include "browse/LogShowControllerBase.h"
#include "platform/ui/SearchBar.h"
#include "browse/CateShowItemController.h"
#include "browse/FavouriteController.h"
#include "browse/ItemEditorOpener.h"
#include "shared/BrowserScreen.h"
#include "browse/root/NeighbourScreens.h"
#include "browse/root/RootTabBarView.h"
#include "browse/root/RootViewController.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/PageControl.h"
#include "platform/ui/TableView.h"
#include "platform/ui/TableViewCell.h"
#include "platform/ui/ViewAnimation.h"
#include "platform/ui/Window.h"

#include "WindowTaps.h"

#include <QCoreApplication>
#include <QTest>
#include <gtest/gtest.h>

using platform::Clock;
using platform::ViewAnimation;

namespace {

// Stands in for the item editor: like it, it asks for the full height while
// it shows and gives it back when it goes.
class FullHeightEditor : public platform::ViewController
{
public:
    explicit FullHeightEditor(RootViewController* root)
        : m_root(root)
    {
    }
    // The navigation stack makes these two calls as the editor is pushed and popped, so the bar
    // goes and comes back without the test asking for it.
    void viewWillAppear(bool) override { m_root->setControllViewFrame_isFull(true); }
    void viewWillDisappear(bool) override { m_root->setControllViewFrame_isFull(false); }

private:
    // Not owned: the editor sits on one of this root screen's own stacks.
    RootViewController* m_root;
};

// The editor's side of the hand-over: pushes the stand-in editor.
class PushingOpener : public ItemEditorOpener
{
public:
    // Set after show(), which is where the root screen is made; it has to be in place before a row
    // is tapped.
    RootViewController* root = nullptr;
    std::shared_ptr<Logitem> opened;
    void openItem(platform::ViewController* from, const std::shared_ptr<Logitem>& item, const QString&) override
    {
        opened = item;
        // The push goes to the stack of the screen that asked, so the editor opens inside the tab
        // in use and not over the whole root screen.
        from->navigationController()->pushViewController(new FullHeightEditor(root), true);
    }
    void startNewItem(platform::ViewController*) override {}
    void itemFavouriteChanged(const std::shared_ptr<Logitem>&) override {}
};

// A browser that loads nothing. It notes the items it is handed and counts its starts, which is
// enough to see what the root screen asks of it.
class PhoneRecordingBrowser : public BrowserScreen
{
public:
    // In the order they came, null handles included, so the last entry tells what the latest call
    // passed.
    QList<std::shared_ptr<Logitem>> items;
    int initWebCount = 0;
    void setSelectMode(qint64) override {}
    void setURL(const QUrl&) override {}
    void setCurrent_logitem(const std::shared_ptr<Logitem>& item) override { items << item; }
    void initWeb() override { ++initWebCount; }
    void dissPrint() override {}
};

// Holds the phone root screen in a real window. A test fills the store and browse first, calls
// show(), then taps and lets the test clock run with settle() before it reads positions and
// alphas. Nothing moves by real time.
class RootPhoneTest : public ::testing::Test
{
protected:
    void TearDown() override
    {
        // The window goes first and takes its screens with it, while the store and contexts they
        // refer to are still there.
        window.reset();
        // No event loop runs between tests, so objects waiting for a deferred delete have to be
        // deleted by hand here. Left alone, they would outlive the fixture's store.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void show()
    {
        window = std::make_unique<platform::Window>(platform::Window::phoneSize(true));
        root = new RootViewController(browse);
        // The root screen sits in a navigation controller of its own, apart from the three stacks
        // inside it.
        window->setRootViewController(new platform::NavigationController(root));
        window->makeKeyAndVisible();
        settle();
    }
    // Half a second is longer than the slides, fades and the bounce of the "+" button, so
    // everything has come to rest afterwards.
    static void settle() { Clock::advance(0.5); }
    static void tap(QWidget* widget) { WindowTaps::tap(widget); }
    bool showsStack(platform::NavigationController* stack) const
    {
        // Being visible is not enough: the stack's view must also be the one placed in
        // controllView.
        return stack->view()->parentWidget() == root->controllView && stack->view()->isVisible();
    }
    QList<bool> selectedLooks() const
    {
        // The order is favourites, categories, settings. The "+" and browser buttons are left out,
        // as they select no tab.
        return {root->favouriteBtn->isSelected(), root->categoryBtn->isSelected(), root->settingBtn->isSelected()};
    }
    // The bar is hidden by fading and not by hiding the widget, so isVisible would not tell. The
    // exact comparison holds only once the fade has finished.
    bool barShown() const { return ViewAnimation::alpha(root->tabarView) == 1.0; }
    // 320, the width of the phone, means parked beyond the right edge; 0 means it covers the
    // screen.
    int containerX() const { return root->navBackView->x(); }

    // The order of the members matters: parts is built from store and browse from parts, and they
    // are destroyed the other way round.
    BrowseStore store;
    ScreenParts parts{store.app()};
    // Starts with no opener and no neighbouring screens; a test puts in the ones it needs.
    BrowseContext browse{parts.context, nullptr, {}};
    std::unique_ptr<platform::Window> window;
    // Owned through the window, so it points nowhere once TearDown has reset that.
    RootViewController* root = nullptr;
};

TEST_F(RootPhoneTest, StartsOnTheCategoriesStackWithTheBarShown)
{
    show();
    EXPECT_TRUE(root->navigationController()->isNavigationBarHidden());
    EXPECT_EQ(root->selectIndex(), 1);
    EXPECT_TRUE(showsStack(root->cateshowNaviContor()));
    EXPECT_FALSE(showsStack(root->favoutNaviContor()));
    EXPECT_EQ(selectedLooks(), QList<bool>({false, true, false}));
    EXPECT_TRUE(barShown());
    EXPECT_EQ(root->controllView->geometry(), QRect(0, 0, 320, 568 - RootTabBarView::barHeight));
    EXPECT_EQ(root->tabarView->geometry(), QRect(0, 568 - RootTabBarView::barHeight, 320, RootTabBarView::barHeight));
    // The stack must shrink with controllView, or its lowest rows would lie under the bar.
    EXPECT_EQ(root->cateshowNaviContor()->view()->size(), QSize(320, 568 - RootTabBarView::barHeight));
    EXPECT_EQ(containerX(), 320);
}

TEST_F(RootPhoneTest, BarSwitchesStacksAndEachKeepsItsScreens)
{
    show();
    // An extra screen on the categories stack marks it: if switching tabs rebuilt or emptied the
    // stack, this would no longer be on top.
    auto* pushed = new platform::ViewController;
    root->cateshowNaviContor()->pushViewController(pushed, false);

    tap(root->favouriteBtn);
    EXPECT_EQ(root->selectIndex(), 0);
    EXPECT_TRUE(showsStack(root->favoutNaviContor()));
    EXPECT_FALSE(showsStack(root->cateshowNaviContor()));
    EXPECT_EQ(selectedLooks(), QList<bool>({true, false, false}));

    tap(root->settingBtn);
    // Settings has index 3 and not 2, so an index is not the position among the three stacks.
    EXPECT_EQ(root->selectIndex(), 3);
    EXPECT_TRUE(showsStack(root->settingNaviContor()));
    EXPECT_FALSE(showsStack(root->favoutNaviContor()));
    EXPECT_EQ(selectedLooks(), QList<bool>({false, false, true}));

    tap(root->categoryBtn);
    EXPECT_TRUE(showsStack(root->cateshowNaviContor()));
    EXPECT_EQ(root->cateshowNaviContor()->topViewController(), pushed);

    // The tab already shown: nothing changes, not even the pushed screen.
    tap(root->categoryBtn);
    EXPECT_EQ(root->cateshowNaviContor()->topViewController(), pushed);
    EXPECT_TRUE(showsStack(root->cateshowNaviContor()));
}

TEST_F(RootPhoneTest, OutOfRangeIndexesChangeNothing)
{
    show();
    // Both ways of selecting by number are tried, with values below and above the range. Neither
    // the index nor the look of the buttons may move, since they have to agree with the stack
    // shown.
    for (qint64 index : {-1, 5, 99}) {
        root->doSelectIndex(index);
        root->btnSelect(index);
    }
    // The third way in is a button's tag; 7 belongs to no tab.
    platform::Button stray;
    stray.setTag(7);
    root->doSelectAction(&stray);
    EXPECT_EQ(root->selectIndex(), 1);
    EXPECT_EQ(selectedLooks(), QList<bool>({false, true, false}));
    EXPECT_TRUE(showsStack(root->cateshowNaviContor()));
}

TEST_F(RootPhoneTest, EditorHandOverTakesTheFullHeightUntilTheUserComesBack)
{
    PushingOpener opener;
    browse.opener = &opener;
    auto item = store.addFavourite(QStringLiteral("Mail"), 1);
    store.save();
    show();
    opener.root = root;
    tap(root->favouriteBtn);
    settle();

    platform::TableView* table = root->favoutContor()->myTableView();
    ASSERT_EQ(table->numberOfRowsInSection(0), 1);
    // The tap runs through the whole hand-over: the favourites list calls openItem, the opener
    // pushes the editor, and the editor's viewWillAppear asks the root screen for the full height.
    tap(table->cellForRowAtIndexPath(platform::IndexPath::forRow(0, 0)));
    settle();
    ASSERT_EQ(opener.opened, item);
    EXPECT_EQ(ViewAnimation::alpha(root->tabarView), 0.0);
    EXPECT_EQ(root->controllView->height(), 568);
    EXPECT_EQ(root->favoutNaviContor()->view()->height(), 568);
    // The faded bar still lies over the bottom of the editor, so it has to let taps through to
    // what is below it.
    EXPECT_TRUE(root->tabarView->testAttribute(Qt::WA_TransparentForMouseEvents));

    root->favoutNaviContor()->popViewController(true);
    settle();
    EXPECT_TRUE(barShown());
    EXPECT_EQ(root->controllView->height(), 568 - RootTabBarView::barHeight);
    EXPECT_EQ(root->favoutNaviContor()->view()->height(), 568 - RootTabBarView::barHeight);
    EXPECT_FALSE(root->tabarView->testAttribute(Qt::WA_TransparentForMouseEvents));
}

TEST_F(RootPhoneTest, PlusOpensTheCategorySelectorAfterItsBounce)
{
    browse.neighbours.selCategyController = [] { return new platform::ViewController; };
    show();
    tap(root->addBtn);
    EXPECT_FALSE(root->isFinish());
    // The bounce takes 0.3 seconds. Stopping just short of it and then adding the last hundredth
    // shows that the selector waits for the end; settle() would jump past both moments.
    Clock::advance(0.29);
    EXPECT_EQ(root->presentedViewController(), nullptr);
    Clock::advance(0.01);
    EXPECT_EQ(root->presentedViewController(), root->addCateNaviContor());
    // The picture of the screen has been taken by the time the selector is up.
    EXPECT_FALSE(parts.snapshot.m_cropViewImage().isNull());
    EXPECT_EQ(root->selectIndex(), 1);

    root->dismissViewController(false);
    settle();
    EXPECT_TRUE(root->isFinish());
    root->addItem(); // after the bounce: at once
    EXPECT_EQ(root->presentedViewController(), root->addCateNaviContor());
}

TEST_F(RootPhoneTest, PlusWithoutCategorySelectorDoesNothing)
{
    show();
    tap(root->addBtn);
    // Well past the 0.3 seconds of the bounce, so the selector is missing because there is none
    // and not because it is still to come.
    settle();
    EXPECT_EQ(root->presentedViewController(), nullptr);
    EXPECT_EQ(root->addCateNaviContor(), nullptr);
}

TEST_F(RootPhoneTest, OverviewSyncButtonPresentsTheSyncScreen)
{
    show();
    emit root->cateshowContor()->syncScreenRequested(); // nothing without a sync screen
    EXPECT_EQ(root->presentedViewController(), nullptr);

    platform::ViewController* sync = nullptr;
    // Set after the root screen was built, and still found: the root screen looks for the
    // neighbour when the signal arrives. The lambda keeps the screen it made so that it can be
    // compared below.
    browse.neighbours.sdropboxController = [&sync] { return sync = new platform::ViewController; };
    emit root->cateshowContor()->syncScreenRequested();
    auto* presented = qobject_cast<platform::NavigationController*>(root->presentedViewController());
    ASSERT_NE(presented, nullptr);
    EXPECT_EQ(presented->topViewController(), sync);
}

TEST_F(RootPhoneTest, PlusPictureKeepsTurning)
{
    show();
    const qreal before = ViewAnimation::rotation(root->addImagV);
    Clock::advance(3.0);
    // 100 degrees in 3 seconds is a full turn in about 10.8 seconds. The margin accepts 90 to 110
    // degrees.
    EXPECT_NEAR(ViewAnimation::rotation(root->addImagV) - before, 100.0, 10.0);
}

TEST_F(RootPhoneTest, TourSlidesInAndItsCloseSlidesItOut)
{
    show();
    tap(root->browserBtn);
    settle();
    Lite_ShowViewController_iphone* tour = root->liteViewController();
    ASSERT_NE(tour, nullptr);
    EXPECT_EQ(tour->isSliderView(), 1);
    EXPECT_EQ(tour->pageArray().first(), QStringLiteral("full_1_5.png"));
    EXPECT_EQ(containerX(), 0);
    EXPECT_EQ(ViewAnimation::alpha(root->navBackShadow), 1.0);
    // The content behind shrinks to 95 percent while the container covers it, and must be back at
    // exactly 1 after closing.
    EXPECT_DOUBLE_EQ(ViewAnimation::scale(root->cuscontentView), 0.95);
    EXPECT_EQ(root->selectIndex(), 1);
    EXPECT_EQ(selectedLooks(), QList<bool>({false, true, false}));

    tap(tour->closeBtn);
    settle();
    EXPECT_EQ(containerX(), 320);
    EXPECT_EQ(ViewAnimation::alpha(root->navBackShadow), 0.0);
    EXPECT_DOUBLE_EQ(ViewAnimation::scale(root->cuscontentView), 1.0);
    EXPECT_TRUE(barShown());

    // Each opening makes a new tour on its first page.
    QPointer<Lite_ShowViewController_iphone> first = tour;
    // Moves the old tour off its first page, so that page 0 further down can only come from a new
    // one.
    tour->doNext();
    tap(root->browserBtn);
    settle();
    // The old tour is deleted later, not at once, so the pending delete has to be delivered before
    // the pointer is checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(first.isNull());
    ASSERT_NE(root->liteViewController(), nullptr);
    EXPECT_EQ(root->liteViewController()->pageControl->currentPage(), 0);
    EXPECT_EQ(containerX(), 0);
}

TEST_F(RootPhoneTest, TourStoreButtonOpensTheStorePageSetting)
{
    UrlCatcher catcher;
    store.app().defaults().setObject(QStringLiteral("https://store.example/app/velkin"), QStringLiteral("AppStorePageURL"));
    show();
    tap(root->browserBtn);
    settle();
    tap(root->liteViewController()->storeBtn);
    EXPECT_EQ(catcher.opened, QList<QUrl>{QUrl("https://store.example/app/velkin")});

    // An address of another scheme never leaves the app.
    store.app().defaults().setObject(QStringLiteral("file:///etc/passwd"), QStringLiteral("AppStorePageURL"));
    // The tour is still the one opened before the setting changed, so the address is read at each
    // tap. The count staying at 1 means nothing more was opened.
    tap(root->liteViewController()->storeBtn);
    EXPECT_EQ(catcher.opened.size(), 1);
}

TEST_F(RootPhoneTest, BrowserOpenedFromFullHeightKeepsItOnce)
{
    auto* browser = new PhoneRecordingBrowser;
    // Set before show(), as the root screen builds the browser and its stack right away and keeps
    // them in the container.
    browse.neighbours.browserViewController = [browser] { return browser; };
    auto item = store.addItem(QStringLiteral("Bank"), store.category(QStringLiteral("C518E723-F878-43D9-9B3B-493981BAD457")));
    store.save();
    show();
    EXPECT_EQ(root->browserController(), browser);
    EXPECT_EQ(root->browserNaviContor()->view()->parentWidget(), root->navBackView);
    EXPECT_TRUE(root->navBackView->isAncestorOf(browser->view()));

    // The editor in full height opens the browser for its item.
    root->setControllViewFrame_isFull(true);
    // Says that the screen below wants the full height kept when the browser closes. Without it,
    // closing would bring the bar back over the editor.
    root->setIsNeedFull(true);
    root->slidBrowserOrBack_logitem_stly(item, 1);
    settle();
    EXPECT_EQ(browser->items.last(), item);
    EXPECT_EQ(browser->initWebCount, 1);
    EXPECT_EQ(containerX(), 0);
    EXPECT_FALSE(window->grab().isNull()); // the faded bar inside the scaled content draws

    root->slidBrowserOrBack_logitem_stly(nullptr, 0);
    settle();
    EXPECT_EQ(containerX(), 320);
    // The closing uses the wish up, so it holds for one round trip; the bar stays faded this time.
    EXPECT_FALSE(root->isNeedFull());
    EXPECT_EQ(ViewAnimation::alpha(root->tabarView), 0.0);

    // Opened from elsewhere, closing shows the bar again.
    root->slidBrowserOrBack_logitem_stly(nullptr, 1);
    root->slidBrowserOrBack_logitem_stly(nullptr, 0);
    settle();
    EXPECT_TRUE(barShown());
    EXPECT_EQ(browser->items.last(), nullptr);
}

TEST_F(RootPhoneTest, PushOrPopTwiceOpensThenCloses)
{
    show();
    // The container is still drawn at 320 when the second call comes. Going by that, it would open
    // again and end at 0 instead of 320.
    root->doPushOrPopBrowser();
    root->doPushOrPopBrowser(); // decided by where the container is going, not where it is drawn
    settle();
    EXPECT_EQ(containerX(), 320);
    root->doPushOrPopBrowser();
    // 1 opens and 0 closes; with 7 the opening under way must run on to its end.
    root->slidBrowserOrBack_logitem_stly(nullptr, 7); // any other stly changes nothing
    settle();
    EXPECT_EQ(containerX(), 0);
}

TEST_F(RootPhoneTest, ClosingTheContainerRefreshesTheFavouritesShown)
{
    show();
    tap(root->favouriteBtn);
    root->doPushOrPopBrowser();
    settle();
    platform::TableView* table = root->favoutContor()->myTableView();
    EXPECT_EQ(table->numberOfRowsInSection(0), 0);
    // Added while the container covers the list, with no notification posted, so the row can only
    // appear through the refresh on closing.
    store.addFavourite(QStringLiteral("New"), 1);
    store.save();
    root->doPushOrPopBrowser();
    settle();
    EXPECT_EQ(table->numberOfRowsInSection(0), 1);
}

} // namespace
