// The tablet main screen in a shown window over a seeded store: pane frames
// in both orientations, the right pane's editors and their refresh, centre
// panels, the browser holder, the popover registry, the reload notification
// and the tour.
#include "BrowseStore.h"
#include "PixelChecks.h"
#include "ScreenParts.h"
#include "UrlCatcher.h"
#include "TableTaps.h"

#include "browse/BrowseContext.h"
#include "browse/AllLogCell.h"
#include "browse/LogShowControllerBase.h"
#include "browse/LogShowController_ipad.h"
#include "platform/ui/SearchBar.h"
#include "browse/CateShowItemController_ipad.h"
#include "browse/FavouriteController_ipad.h"
#include "shared/BrowserScreen_ipad.h"
#include "shared/EditLogItemScreen_ipad.h"
#include "browse/root/Lite_ShowViewController_ipad.h"
#include "browse/root/MainHeadView_ipad.h"
#include "browse/root/MainViewController_ipad.h"
#include "browse/root/NeighbourScreens.h"
#include "browse/root/SelCategyScreen_ipad.h"
#include "shared/SettingScreen_ipad.h"
#include "platform/app/NotificationCenter.h"
#include "platform/ui/BlurView.h"
#include "platform/ui/NavigationBar.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/OverlayView.h"
#include "platform/ui/PageControl.h"
#include "platform/ui/Popover.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/ViewAnimation.h"
#include "platform/ui/Window.h"

#include "WindowTaps.h"

#include <QCoreApplication>
#include <QTest>
#include <gtest/gtest.h>

using platform::Clock;
using platform::ViewAnimation;

namespace {

// Category id passed to store.category() wherever a test just needs a place for its item. No check
// depends on this category's title.
const QString kNotes = QStringLiteral("C518E723-F878-43D9-9B3B-493981BAD457");

// Stands in for the tablet item editor: records how the main screen reloads it.
class RecordingEditor : public EditLogItemScreen_ipad
{
public:
    // The arguments fix the mode for good: an item with edit false is a pane in view mode, an item
    // with edit true is one with unsaved edits, and a null item with a category and edit true is a
    // pane for adding.
    RecordingEditor(std::shared_ptr<Logitem> item, std::shared_ptr<Category_Plinvo> category, bool edit)
        : m_item(std::move(item))
        , m_category(std::move(category))
        , m_edit(edit)
    {
    }
    std::shared_ptr<Logitem> editLogItem() const override { return m_item; }
    std::shared_ptr<Category_Plinvo> editCategory() const override { return m_category; }
    bool m_isEdit() const override { return m_edit; }
    void initData(bool reload) override { reloads << reload; }

    // One entry per initData call, in order. True asks for a rebuild from the store, false leaves
    // the editor's contents alone. Tests clear the list before the step they want to judge.
    QList<bool> reloads;

private:
    std::shared_ptr<Logitem> m_item;
    std::shared_ptr<Category_Plinvo> m_category;
    bool m_edit;
};

class TabletRecordingBrowser : public BrowserScreen_ipad
{
public:
    // The landscape flag of each layout request, oldest first.
    QList<bool> layouts;
    int closes = 0;
    void setSelectMode(qint64) override {}
    void setURL(const QUrl&) override {}
    void setCurrent_logitem(const std::shared_ptr<Logitem>&) override {}
    void initWeb() override {}
    void closeDown() override {}
    void doCloseWebView() override { ++closes; }
    void adjustView_dirt(bool landscape) override { layouts << landscape; }
};

class RecordingSelector : public SelCategyScreen_ipad
{
public:
    int relayouts = 0;
    void flashFram() override { ++relayouts; }
};

class RecordingSettings : public SettingScreen_ipad
{
public:
    int syncViews = 0;
    void pushSyncView() override { ++syncViews; }
};

// Shared set-up. A test seeds the store and fills browse.neighbours first, then calls show(),
// which builds the main screen from that context. After that it drives the screen through main and
// lets animations finish with settle().
class RootTabletTest : public ::testing::Test
{
protected:
    // The window goes while the context and the store are still alive. Objects queued with
    // deleteLater are then freed by hand, since no event loop runs here to do it before the
    // fixture's members are destroyed.
    void TearDown() override
    {
        window.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // May be called again within a test: the new window replaces the old one and main points to a
    // new screen, so pointers taken from the earlier screen must be fetched again.
    void show(bool landscape = true)
    {
        window = std::make_unique<platform::Window>(platform::Window::tabletSize(landscape));
        main = new MainViewController_ipad(browse);
        window->setRootViewController(main);
        window->makeKeyAndVisible();
        settle();
    }
    // Moves the platform clock on by one second, which the tests count on to outlast the pushes,
    // pops, rotations and browser slides they start.
    static void settle() { Clock::advance(1.0); }
    // Orientations 1 and 2 are portrait, 3 and 4 landscape. The ASSERT leaves only this helper
    // when it fails, so the calling test still runs on.
    void rotate(int orientation)
    {
        ASSERT_TRUE(window->setInterfaceOrientation(orientation));
        settle();
    }
    RecordingEditor* editor(const std::shared_ptr<Logitem>& item, bool edit)
    {
        return new RecordingEditor(item, nullptr, edit);
    }
    // A bare centre panel, 482 wide and 704 high. The main screen is expected to keep the width
    // and stretch the height to the full screen, 768 or 1024.
    platform::ViewController* panel()
    {
        auto* panel = new platform::ViewController(main);
        panel->view()->resize(482, 704);
        return panel;
    }

    // The order of these members matters: parts is built from the store's app and browse from
    // parts.context, so each must be declared after the one it uses.
    BrowseStore store;
    ScreenParts parts{store.app()};
    BrowseContext browse{parts.context, nullptr, {}};
    std::unique_ptr<platform::Window> window;
    // Plain pointer to the window's root controller, null until show() and not to be used once the
    // window has been reset.
    MainViewController_ipad* main = nullptr;
};

// Expected frames for one orientation. The header is 64 high, the left pane 320 wide, and the
// right pane takes what remains: 768 - 320 = 448 in portrait, 1024 - 320 = 704 in landscape.
struct LayoutCase
{
    int orientation;
    QSize screen;
    QRect head;
    QRect left;
    QRect right;
    // Centred across the screen at full height: x is (768 - 482) / 2 = 143 in portrait and (1024 -
    // 482) / 2 = 271 in landscape.
    QRect panel;
};

TEST_F(RootTabletTest, PanesFollowTheOrientation)
{
    // Starting from landscape, the order 1, 4, 2, 3 makes every step swap portrait and landscape,
    // so no case can pass on frames left over from the one before.
    const LayoutCase cases[] = {
        {1, {768, 1024}, {0, 0, 768, 64}, {0, 64, 320, 960}, {320, 64, 448, 960}, {143, 0, 482, 1024}},
        {4, {1024, 768}, {0, 0, 1024, 64}, {0, 64, 320, 704}, {320, 64, 704, 704}, {271, 0, 482, 768}},
        {2, {768, 1024}, {0, 0, 768, 64}, {0, 64, 320, 960}, {320, 64, 448, 960}, {143, 0, 482, 1024}},
        {3, {1024, 768}, {0, 0, 1024, 64}, {0, 64, 320, 704}, {320, 64, 704, 704}, {271, 0, 482, 768}},
    };
    show(true);
    platform::ViewController* centre = panel();
    // Not settled here on purpose of the check below: the first rotation arrives while the panel
    // is still sliding up, and the panel must end in the right place all the same.
    main->mainControlPush(centre);
    for (const LayoutCase& c : cases) {
        SCOPED_TRACE(c.orientation);
        rotate(c.orientation);
        const QRect screen(QPoint(0, 0), c.screen);
        EXPECT_EQ(main->isHorizontal(), c.screen.width() > c.screen.height());
        EXPECT_EQ(main->allUI_View->geometry(), screen);
        EXPECT_EQ(main->appView->geometry(), screen);
        EXPECT_EQ(main->mainShadowView->geometry(), screen);
        // The closed browser holder waits exactly one screen width to the left, so its offset has
        // to change with the width or a strip of it would show.
        EXPECT_EQ(main->webView->geometry(), QRect(QPoint(-c.screen.width(), 0), c.screen));
        EXPECT_EQ(main->headView->geometry(), c.head);
        EXPECT_EQ(main->headImagV->geometry(), QRect(QPoint(0, 0), c.head.size()));
        EXPECT_EQ(main->leftView->geometry(), c.left);
        EXPECT_EQ(main->rightView->geometry(), c.right);
        EXPECT_EQ(main->categorgNaviContor()->view()->geometry(), QRect(QPoint(0, 0), c.left.size()));
        EXPECT_EQ(centre->view()->geometry(), c.panel);
        // The tip picture is centred in the right pane, not on the screen, so its place moves when
        // the pane's width changes.
        EXPECT_EQ(main->addTipImagV->x(), (c.right.width() - main->addTipImagV->width()) / 2);
    }
}

TEST_F(RootTabletTest, RotationKeepsUnsavedEditsAndRefreshReloadsOnlyViewMode)
{
    auto item = store.addItem(QStringLiteral("Bank"), store.category(kNotes));
    store.save();
    show(true);

    RecordingEditor* viewing = editor(item, false);
    main->addEidtLogContor_stly(viewing, true);
    EXPECT_EQ(viewing->view()->geometry(), QRect(0, 0, 704, 704));
    rotate(1);
    EXPECT_EQ(viewing->view()->geometry(), QRect(0, 0, 448, 960));
    // The list covers both the handing in and the rotation: together they make a single call, and
    // with false.
    EXPECT_EQ(viewing->reloads, QList<bool>({false}));
    viewing->reloads.clear();
    main->flashData();
    EXPECT_TRUE(viewing->reloads.contains(true)); // view mode: rebuilt from the store

    RecordingEditor* editing = editor(item, true);
    main->addEidtLogContor_stly(editing, true);
    main->flashData();
    // Needed beside the next check, which would also pass if the refresh had never reached the
    // editor.
    EXPECT_FALSE(editing->reloads.isEmpty());
    EXPECT_FALSE(editing->reloads.contains(true)); // edit mode: unsaved edits stay
    EXPECT_EQ(main->m_editLogItemContor(), editing);
}

TEST_F(RootTabletTest, HandingInAnEditorDropsTheOtherPane)
{
    auto item = store.addItem(QStringLiteral("Bank"), store.category(kNotes));
    store.save();
    show(true);
    // A QPointer turns null when its object is deleted, which is how the test sees that the
    // dropped editor is really freed.
    QPointer<RecordingEditor> adding = new RecordingEditor(nullptr, store.category(kNotes), true);
    // The second argument picks the slot: false makes this the add pane, true the edit pane.
    // Filling one must empty the other.
    main->addEidtLogContor_stly(adding, false);
    EXPECT_EQ(main->m_addLogItemContor(), adding);
    EXPECT_EQ(adding->view()->parentWidget(), main->rightView);

    RecordingEditor* viewing = editor(item, false);
    main->addEidtLogContor_stly(viewing, true);
    // Runs the pending deleteLater calls now, so that a dropped editor is gone before the pointer
    // is checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(adding.isNull());
    EXPECT_EQ(main->m_addLogItemContor(), nullptr);
    EXPECT_EQ(main->m_editLogItemContor(), viewing);

    // The same editor handed in again stays.
    main->addEidtLogContor_stly(viewing, true);
    // Flushed once more, so that a deletion wrongly queued for the editor that stays would show up
    // in the checks below.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(main->m_editLogItemContor(), viewing);
    EXPECT_TRUE(viewing->view()->isVisible());
}

TEST_F(RootTabletTest, RefreshDropsPanesWhoseItemOrCategoryIsGone)
{
    auto custom = store.addUserCategory(QStringLiteral("Keys"), 40);
    auto item = store.addItem(QStringLiteral("Bank"), store.category(kNotes));
    store.save();
    show(true);

    RecordingEditor* viewing = editor(item, false);
    main->addEidtLogContor_stly(viewing, true);
    // The item is deleted in the store, not through the screen. The pane is expected to go at the
    // refresh that follows.
    store.app().items().doDeleteLogitem(item);
    main->flashData();
    EXPECT_EQ(main->m_editLogItemContor(), nullptr);
    // The dropped editor is still read here, so deferred deletions must not be flushed between the
    // refresh and this line.
    EXPECT_EQ(viewing->view()->parentWidget(), nullptr);

    auto* adding = new RecordingEditor(nullptr, custom, true);
    main->addEidtLogContor_stly(adding, false);
    // A refresh while the category still exists must keep the pane. Only then does its loss after
    // the deletion prove anything.
    main->flashData();
    EXPECT_EQ(main->m_addLogItemContor(), adding);
    store.app().categories().doDeleteCategroy(custom);
    main->flashData();
    EXPECT_EQ(main->m_addLogItemContor(), nullptr);
}

TEST_F(RootTabletTest, ReloadNotificationRefreshesWheneverOnScreen)
{
    auto item = store.addItem(QStringLiteral("Bank"), store.category(kNotes));
    store.save();
    show(true);
    RecordingEditor* viewing = editor(item, false);
    main->addEidtLogContor_stly(viewing, true);
    // The name is matched as a string, so its spelling must stay the same as the one the main
    // screen listens for.
    auto post = [this] { parts.notifications.post(QStringLiteral("dropbox_notifiction_name")); };

    post();
    EXPECT_TRUE(viewing->reloads.contains(true));

    // Covered by a presented screen and back: still refreshed on the notification.
    main->presentViewController(new platform::ViewController, false);
    settle();
    // Cleared only after the other screen covers this one, so the list shows just what arrives
    // while covered: nothing, until the dismissal makes up for it.
    viewing->reloads.clear();
    post();
    EXPECT_TRUE(viewing->reloads.isEmpty());
    main->dismissViewController(false);
    settle();
    EXPECT_TRUE(viewing->reloads.contains(true)); // the posting missed meanwhile
    viewing->reloads.clear();
    post();
    EXPECT_TRUE(viewing->reloads.contains(true));
}

TEST_F(RootTabletTest, CentrePanelSlidesUpAndAway)
{
    show(true);
    platform::ViewController* centre = panel();
    main->mainControlPush(centre);
    EXPECT_EQ(main->m_mainViewControl(), centre);
    EXPECT_EQ(centre->view()->parentWidget(), main->mainShadowView);
    // Read before the clock moves: the panel starts right below the 768 high screen.
    EXPECT_EQ(centre->view()->y(), 768);
    // The extra 0.02 seconds carries the clock just past the end of the slide, so that its closing
    // steps have run too.
    Clock::advance(MainViewController_ipad::pushDuration + 0.02);
    EXPECT_EQ(centre->view()->geometry(), QRect(271, 0, 482, 768));
    EXPECT_EQ(ViewAnimation::alpha(main->mainShadowView), 1.0);
    EXPECT_FALSE(main->mainShadowView->isDynamic());

    main->mainControlPop();
    Clock::advance(MainViewController_ipad::popDuration + 0.02);
    EXPECT_EQ(main->m_mainViewControl(), nullptr);
    // Popping takes the view out of the shadow view but must leave the controller alive, as it is
    // pushed again further down.
    EXPECT_EQ(centre->view()->parentWidget(), nullptr);
    EXPECT_EQ(ViewAnimation::alpha(main->mainShadowView), 0.0);

    // A panel pushed while the last one is still going stays.
    main->mainControlPush(centre);
    settle();
    // No settle after this pop: the next panel arrives while the old one is still sliding out, and
    // the end of that slide must not take the new panel with it.
    main->mainControlPop();
    platform::ViewController* next = panel();
    main->mainControlPush(next);
    settle();
    EXPECT_EQ(main->m_mainViewControl(), next);
    EXPECT_EQ(next->view()->parentWidget(), main->mainShadowView);
}

TEST_F(RootTabletTest, HeaderOpensSettingsAndSync)
{
    auto* settings = new RecordingSettings;
    // Neighbour screens come from factory functions. This one returns the same recorder each time,
    // so the test can read its count afterwards.
    browse.neighbours.settingViewController_ipad2 = [settings] { return settings; };
    show(true);
    WindowTaps::tap(main->headView->settingBtn);
    settle();
    EXPECT_EQ(main->m_mainViewControl(), main->settingNaviContor());
    EXPECT_EQ(main->settingNaviContor()->view()->geometry(), QRect(271, 0, 482, 768));
    main->mainControlPop();
    settle();
    WindowTaps::tap(main->headView->syncBtn);
    // The sync button opens the same settings panel as the settings button, and in addition asks
    // it once for the sync view.
    EXPECT_EQ(settings->syncViews, 1);
    EXPECT_EQ(main->m_mainViewControl(), main->settingNaviContor());
}

TEST_F(RootTabletTest, AbsentNeighboursLeaveTheirButtonsOff)
{
    show(true);
    EXPECT_FALSE(main->headView->settingBtn->isEnabled());
    EXPECT_FALSE(main->headView->webBtn->isEnabled());
    // These are called directly because the buttons are disabled. With no factory to make the
    // screens, each call must return without opening anything.
    main->DoSettingBtn();
    main->popWebView();
    main->mainControlAddLogView();
    settle();
    EXPECT_EQ(main->m_mainViewControl(), nullptr);
    EXPECT_EQ(main->webView->x(), -1024);
}

TEST_F(RootTabletTest, BrowserHolderStaysOpenAcrossRotation)
{
    auto* browser = new TabletRecordingBrowser;
    browse.neighbours.browserViewController_ipad = [browser] { return browser; };
    // Passes its arguments straight into the recorder, so the test can see which item and which
    // mode the main screen asked for.
    browse.neighbours.editLogItemController_ipad = [](const std::shared_ptr<Logitem>& item,
                                                      const std::shared_ptr<Category_Plinvo>& category,
                                                      bool edit) { return new RecordingEditor(item, category, edit); };
    auto item = store.addItem(QStringLiteral("Bank"), store.category(kNotes));
    store.save();
    show(true);
    WindowTaps::tap(main->headView->webBtn);
    settle();
    EXPECT_EQ(main->webView->geometry(), QRect(0, 0, 1024, 768));
    // While the browser is open the app behind it is shrunk to 95 percent and the shadow view
    // stands at 0.9.
    EXPECT_DOUBLE_EQ(ViewAnimation::scale(main->appView), 0.95);
    EXPECT_DOUBLE_EQ(ViewAnimation::alpha(main->mainShadowView), 0.9);
    rotate(1);
    // Still at x = 0 and now in portrait size: a rotation must not send an open holder back to its
    // closed place on the left.
    EXPECT_EQ(main->webView->geometry(), QRect(0, 0, 768, 1024));
    EXPECT_EQ(browser->layouts.last(), false);

    // The fill picker's item button: the item in view mode, the browser closes.
    main->mainWebShowLogitem(item);
    auto* shown = dynamic_cast<RecordingEditor*>(main->m_editLogItemContor());
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->editLogItem(), item);
    EXPECT_FALSE(shown->m_isEdit());
    // The main screen asks the browser to close rather than moving the holder itself. The recorder
    // merely counts the request.
    EXPECT_EQ(browser->closes, 1);
}

// The browser's page is composed under the window's own picture, so while
// the browser lies over the screen the app beneath draws nothing, whatever
// changes there: here the browser's screen is see-through as a page is. As
// the browser slides away the app is drawn and reachable again.
TEST_F(RootTabletTest, NothingBeneathTheOpenBrowserIsDrawnOverItsPage)
{
    auto* browser = new TabletRecordingBrowser;
    browse.neighbours.browserViewController_ipad = [browser] { return browser; };
    store.addItem(QStringLiteral("Bank"), store.category(kNotes));
    store.save();
    show(true);
    WindowTaps::tap(main->headView->webBtn);
    settle();
    ASSERT_EQ(main->webView->geometry(), QRect(0, 0, 1024, 768));
    // Share of black pixels in a picture of the whole window, from 0 to 1. Where nothing is drawn
    // the picture is black, so a value near 1 means the app beneath stays hidden.
    const auto bare = [this] {
        return PixelChecks::shareOf(PixelChecks::grab(window.get(), window->rect()), Qt::black);
    };
    EXPECT_GT(bare(), 0.99) << "the app beneath shows where the page is";
    // Changes the lists under the open browser, as the refresh could otherwise make the app
    // beneath paint itself again.
    store.addItem(QStringLiteral("Car"), store.category(kNotes));
    store.save();
    main->flashData();
    settle();
    EXPECT_GT(bare(), 0.99) << "the app beneath shows where the page is once it changed";

    // The browser's own close slides the holder away.
    ViewAnimation::animate(MainViewController_ipad::browserDuration, [this] {
        ViewAnimation::setOrigin(main->webView, QPoint(-1024, 0));
        ViewAnimation::setAlpha(main->mainShadowView, 0);
        ViewAnimation::setScale(main->appView, 1.0);
    });
    settle();
    EXPECT_TRUE(WindowTaps::reachable(main->headView->webBtn));
    EXPECT_TRUE(WindowTaps::reachable(main->categorgContor()->myTableView()));
}

TEST_F(RootTabletTest, NewItemPanelOnlyWithoutAnAddPane)
{
    auto* selector = new RecordingSelector;
    browse.neighbours.selCategyController_ipad = [selector] { return selector; };
    show(true);
    main->mainControlAddLogView();
    settle();
    EXPECT_EQ(main->m_mainViewControl(), main->addSelCateNaviContor());
    EXPECT_EQ(main->addSelCateNaviContor()->view()->geometry(), QRect(271, 0, 482, 768));
    rotate(1); // an open category editor in the selector is laid out again
    // One rotation must lead to exactly one new layout.
    EXPECT_EQ(selector->relayouts, 1);
    main->mainControlPop();
    settle();

    // With an add pane already in the right pane, asking for a new item must not bring up the
    // selector as well.
    main->addEidtLogContor_stly(new RecordingEditor(nullptr, store.category(kNotes), true), false);
    main->mainControlAddLogView();
    settle();
    EXPECT_EQ(main->m_mainViewControl(), nullptr);
}

TEST_F(RootTabletTest, PopoverRegistryKeepsOneOpen)
{
    show(true);
    auto* first = new platform::Popover(new platform::ViewController, main);
    first->presentPopoverFromRect(QRect(0, 0, 44, 44), main->headView, platform::Popover::ArrowDirectionAny, false);
    main->setPopoverController(first);
    auto* second = new platform::Popover(new platform::ViewController, main);
    // The main screen is the delegate, so it hears when the user dismisses this popover and can
    // clear its registry.
    second->setDelegate(main);
    second->presentPopoverFromRect(QRect(0, 0, 44, 44), main->headView, platform::Popover::ArrowDirectionAny, false);
    // Registering a second popover must close the first one.
    main->setPopoverController(second);
    settle();
    EXPECT_FALSE(first->isPopoverVisible());
    EXPECT_TRUE(second->isPopoverVisible());
    EXPECT_EQ(main->popoverController(), second);

    // Someone else's popover going leaves the registry alone.
    main->popoverControllerDidDismissPopover(first);
    EXPECT_EQ(main->popoverController(), second);

    // The user taps beside the registered one.
    const auto overlays = window->findChildren<platform::OverlayView*>();
    ASSERT_FALSE(overlays.isEmpty());
    // The last overlay found is taken as the one on top. The point (900, 700) is inside the 1024
    // by 768 window and far from the popover's anchor in the header's corner.
    WindowTaps::tapAt(overlays.last(), QPoint(900, 700));
    settle();
    EXPECT_FALSE(second->isPopoverVisible());
    EXPECT_EQ(main->popoverController(), nullptr);

    // Setting none only drops the reference: the caller dismisses.
    second->presentPopoverFromRect(QRect(0, 0, 44, 44), main->headView, platform::Popover::ArrowDirectionAny, false);
    main->setPopoverController(second);
    main->setPopoverController(nullptr);
    settle();
    EXPECT_TRUE(second->isPopoverVisible());
    EXPECT_EQ(main->popoverController(), nullptr);
    // The registry no longer holds it, so the test has to close it.
    second->dismissPopoverAnimated(false);
}

// The left pane's stack shows no bar of its own: the overview and every list
// opened from it carry their own header, at the top of the pane, and reach
// its bottom. A list opened from a card or under a group filter is titled
// for what it shows.
TEST_F(RootTabletTest, ListsOpenInTheLeftPaneUnderTheirOwnHeaderAndTitle)
{
    const QString website = QStringLiteral("5450336B-D505-40E9-B7CE-23AF1154B4D3");
    auto work = store.addGroup(QStringLiteral("Work"));
    store.addItem(QStringLiteral("GitHub"), store.category(website), work);
    store.addItem(QStringLiteral("Notes"), store.category(kNotes));
    store.save();
    // One way to open a list. Group and kind set the overview's filter: kind 2 goes with a named
    // group, 1 with the default group and 0 with no filter. Section 0 is the row for all items,
    // section 1 holds the cards.
    struct Case
    {
        const char* name;
        std::shared_ptr<Group> group;
        qint64 kind;
        platform::IndexPath row;
        QString title;
    };
    // The group holds only the GitHub item, so under it the first card has to be Website. The
    // second item has no group and keeps the default group from being empty.
    const Case cases[] = {
        {"a card", nullptr, 0, {1, 0}, "Website"},
        {"all items of a group", work, 2, {0, 0}, "Work"},
        {"a card under a group", work, 2, {1, 0}, "Website"},
        {"all items of the default group", nullptr, 1, {0, 0}, "Default Group"},
    };
    for (const bool landscape : {true, false}) {
        show(landscape);
        CateShowItemController_ipad* overview = main->categorgContor();
        platform::NavigationController* pane = main->categorgNaviContor();
        const QRect paneRect(QPoint(0, 0), main->leftView->size());
        EXPECT_FALSE(pane->navigationBar()->isVisible());
        EXPECT_EQ(overview->view()->geometry(), paneRect);
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (landscape ? ", landscape" : ", portrait"));
            // The filter is set anew for every case, so none depends on what the one before left
            // behind.
            overview->doSaveGroupDelegate(c.group, c.kind);
            tapRow(overview->myTableView(), c.row.section, c.row.row);
            settle();
            auto* list = dynamic_cast<LogShowController_ipad*>(pane->topViewController());
            ASSERT_TRUE(list);
            EXPECT_EQ(list->naviTittleLbel()->text(), c.title);
            EXPECT_FALSE(pane->navigationBar()->isVisible());
            EXPECT_EQ(list->view()->geometry(), paneRect);
            // The table's lower edge in window coordinates. In landscape the pane starts at 64 and
            // is 704 high, so it should come to 768.
            const QPoint tableBottom = list->myTableView()->mapTo(window.get(), QPoint(0, list->myTableView()->height()));
            EXPECT_EQ(tableBottom.y(), window->height()) << "the pane's bottom is on screen";
            // Goes back to the overview, where the next case taps its row.
            list->cancel();
            settle();
        }
    }
}

TEST_F(RootTabletTest, LeftPaneSwitchesBetweenCategoriesAndFavourites)
{
    show(true);
    EXPECT_TRUE(main->m_isCategory());
    emit main->categorgContor()->leftPaneSwitchRequested(false); // the overview's favourites button
    EXPECT_FALSE(main->m_isCategory());
    EXPECT_EQ(main->favouritContor()->view()->parentWidget(), main->leftView);
    EXPECT_EQ(main->favouritContor()->view()->geometry(), QRect(0, 0, 320, 704));
    // The pane not shown is taken out of the left view altogether, not just hidden.
    EXPECT_EQ(main->categorgNaviContor()->view()->parentWidget(), nullptr);
    // Asking for the side that is already shown must change nothing.
    main->doChangeLetfStly(false);
    EXPECT_EQ(main->favouritContor()->view()->parentWidget(), main->leftView);
    emit main->favouritContor()->leftPaneSwitchRequested(true); // the favourites' categories button
    EXPECT_EQ(main->categorgNaviContor()->view()->parentWidget(), main->leftView);
    EXPECT_EQ(main->favouritContor()->view()->parentWidget(), nullptr);
}

// The group manager pushed in the left pane is refreshed and laid out with
// the overview, by the main screen's refresh and by a rotation.
TEST_F(RootTabletTest, TheHeldGroupManagerFollowsEveryRefreshAndRotation)
{
    show(true);
    CateShowItemController_ipad* overview = main->categorgContor();
    auto* groups = new platform::ViewController;
    int refreshes = 0;
    // The callback holds a reference to a local counter, so it must not be called after the test
    // body ends. The pop below makes the overview let go of it.
    overview->setM_groupContor(groups, [&refreshes] { ++refreshes; });
    overview->navigationController()->pushViewController(groups, false);
    settle();

    main->flashData();
    // How many times one refresh calls back is left open. The later checks compare with a saved
    // count instead of a fixed number.
    EXPECT_GE(refreshes, 1);
    const int afterRefresh = refreshes;
    rotate(1);
    EXPECT_GT(refreshes, afterRefresh);
    EXPECT_EQ(groups->view()->geometry(), overview->view()->geometry());

    // Once back on the overview, the manager is no longer held.
    overview->navigationController()->popViewController(false);
    settle();
    const int afterPop = refreshes;
    main->flashData();
    EXPECT_EQ(refreshes, afterPop);
}

TEST_F(RootTabletTest, TourFollowsRotationAndStartsOverAfterClose)
{
    show(true);
    // Argument 1 puts the full_2 picture first. The picture names end in hp in landscape and in sp
    // in portrait, so a rotation must swap the whole list but keep the page.
    main->persentLiteController(1);
    settle();
    Lite_ShowViewController_ipad* tour = main->lite_ShowController();
    ASSERT_EQ(main->presentedViewController(), tour);
    EXPECT_EQ(tour->pageArray(), QStringList({"full_2_hp.png", "full_1_hp.png", "full_3_hp.png"}));
    EXPECT_EQ(tour->scrollView->size(), QSize(1024, 768));
    EXPECT_EQ(tour->pageControl->y(), 768 - 80);

    tour->doNext();
    settle();
    EXPECT_EQ(tour->pageControl->currentPage(), 1);
    rotate(1);
    EXPECT_EQ(tour->pageArray(), QStringList({"full_2_sp.png", "full_1_sp.png", "full_3_sp.png"}));
    EXPECT_EQ(tour->scrollView->size(), QSize(768, 1024));
    EXPECT_EQ(main->rightView->geometry(), QRect(320, 64, 448, 960)); // the main screen beneath as well

    WindowTaps::tap(tour->closeBtn);
    settle();
    EXPECT_EQ(main->presentedViewController(), nullptr);
    // The same tour controller is read after it was dismissed, so closing must keep it alive and
    // put it back on its first page.
    EXPECT_EQ(tour->pageControl->currentPage(), 0);
    EXPECT_EQ(tour->scrollView->contentOffset(), QPoint(0, 0));
}

TEST_F(RootTabletTest, TourStoreButtonOpensTheStorePageSetting)
{
    UrlCatcher catcher;
    store.app().defaults().setObject(QStringLiteral("https://store.example/app/velkin"), QStringLiteral("AppStorePageURL"));
    show(true);
    main->persentLiteController(0);
    settle();
    WindowTaps::tap(main->lite_ShowController()->storeBtn);
    // Comparing the whole list also proves that one tap opens the page only once.
    EXPECT_EQ(catcher.opened, QList<QUrl>{QUrl("https://store.example/app/velkin")});
}

TEST_F(RootTabletTest, HeaderTourButtonOpensTheTour)
{
    // Portrait from the start, so the first picture must be the sp one without any rotation.
    show(false);
    WindowTaps::tap(main->headView->tourBtn);
    settle();
    ASSERT_EQ(main->presentedViewController(), main->lite_ShowController());
    EXPECT_EQ(main->lite_ShowController()->pageArray().first(), QStringLiteral("full_1_sp.png"));
}

} // namespace
