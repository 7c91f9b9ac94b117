// The Sync menu and the cloud-sync screen on both devices, against the
// record service: the link state read back at every appearance, linking
// through the switch and the service's login, unlinking, the user name that
// arrives late, and what only one device does.
#include "StackWindow.h"
#include "SyncDevice.h"
#include "TableTaps.h"

#include "QtPrinters.h"
#include "ScreenParts.h"
#include "platform/app/Analytics.h"
#include "platform/app/Clock.h"
#include "platform/app/Device.h"
#include "platform/cloudpanel/CloudLinkPanel.h"
#include "platform/ui/ActivityIndicatorView.h"
#include "platform/ui/BarButtonItem.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/NavigationItem.h"
#include "platform/ui/Switch.h"
#include "platform/ui/Window.h"
#include "sync/BackUpAndRestoreViewController.h"
#include "sync/BackUpAndRestoreViewController_ipad2.h"
#include "sync/SdropboxController.h"
#include "sync/SdropboxController_ipad.h"
#include "sync/SyncViewController.h"
#include "sync/SyncViewController_ipad2.h"
#include "sync/WifiBackup.h"

#include "WindowTaps.h"

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QPointer>
#include <QTest>

namespace {

using platform::DeviceFamily;

// Runs each case once per device family, with one device and a navigation stack around the screens
// under test. The two narrower fixtures further down derive from it to use the same setup on a
// single family.
class SyncScreens : public SyncServiceTest, public ::testing::WithParamInterface<DeviceFamily>
{
protected:
    bool tablet() const { return GetParam() == DeviceFamily::Tablet; }

    void SetUp() override
    {
        SyncServiceTest::SetUp();
        // A skip in the base SetUp only marks the case, so this function has to return by itself
        // before it builds a device. TearDown still runs afterwards, and resetting its null
        // pointers does nothing.
        if (IsSkipped())
            return;
        // The family is static state, so it is set before the core and the screens are built, and
        // TearDown puts it back to Phone for the cases that follow.
        platform::Device::setFamily(GetParam());
        device = std::make_unique<SyncDevice>("pw");
        parts = std::make_unique<ScreenParts>(device->core());
        backup = std::make_unique<WifiBackup>(device->core(), parts->alerts);
        // The service's login hands its callback straight to the device.
        device->keeper().dropbox_accountManager()->setLinkPresenter(
            platform::CloudLinkPanel::presenter(device->core().defaults(), [this](const QUrl& url) {
                // The presenter answers true whatever the entry point makes of the URL; the cases
                // check the link itself through isLinkDropbox.
                device->core().cloud().dropbox_handleOpenURL(url);
                return true;
            }));
        stack = std::make_unique<StackWindow>(tablet());
        window = stack->window.get();
        nav = stack->nav;
    }

    void TearDown() override
    {
        // Reverse of SetUp: the screens go first, while the backup, the parts and the device they
        // work with still exist. The plain window and nav pointers belong to the stack and must
        // not be used after this.
        stack.reset();
        backup.reset();
        parts.reset();
        device.reset();
        platform::Device::setFamily(DeviceFamily::Phone);
        SyncServiceTest::TearDown();
    }

    SyncContext sync()
    {
        // Each call makes a new context, but the callbacks of all of them write to the same two
        // fields of the fixture, which is how a case sees what a screen asked of its surroundings.
        SyncContext context{parts->context, device->keeper(), *backup, {}, {}};
        context.setControllViewFrame_isFull = [this](bool full) { bottomBarHidden = full; };
        context.setDropBoxView = [this](platform::ViewController* login) { dropBoxViews << login; };
        return context;
    }

    // The device's Sync menu, pushed as the settings screen pushes it.
    SyncMenuScreen* pushMenu(bool needPush = false)
    {
        SyncMenuScreen* menu = nullptr;
        if (tablet()) {
            auto* ipad = new SyncViewController_ipad2(sync());
            // Set before the push, because the menu acts on it as it comes up. The phone branch
            // does not pass needPush on.
            ipad->setNeedPush(needPush);
            menu = ipad;
        } else {
            menu = new SyncViewController(sync());
        }
        nav->pushViewController(menu, true);
        return menu;
    }

    SdropboxScreen* pushCloudScreen()
    {
        // The cast gives both branches of the conditional one pointer type; without it the two
        // controller classes have no common type to settle on.
        SdropboxScreen* screen = tablet() ? static_cast<SdropboxScreen*>(new SdropboxController_ipad(sync()))
                                          : new SdropboxController(sync());
        nav->pushViewController(screen, true);
        return screen;
    }

    // The last child is the screen pushed most recently. The stack must hold at least one screen,
    // as an empty list has no last element.
    platform::ViewController* top() const { return nav->childViewControllers().last(); }

    // Shows the screen again: another screen over it, then back.
    void showAgain()
    {
        // Both moves are made without animation, so the screen below has disappeared and appeared
        // again by the time this returns and a case can check it at once.
        nav->pushViewController(new platform::ViewController, false);
        nav->popViewController(false);
    }

    // The screens' retry runs on this clock, so a case steps over its 3 seconds without waiting
    // for them and checks the result on the next line.
    static void advance(double seconds) { platform::Clock::advance(seconds); }
    static void toggle(platform::Switch* sith) { WindowTaps::tap(sith); }

    platform::CloudLinkPanel* shownPanel() const
    {
        auto* panel = window->findChild<platform::CloudLinkPanel*>();
        // A panel that is still a child of the window but no longer visible counts as gone, so a
        // closed login gives null here even before it is destroyed.
        return panel && panel->isVisible() ? panel : nullptr;
    }

    void signIn(platform::CloudLinkPanel* panel)
    {
        panel->addressField()->setText(service.address.toText());
        QTest::keyClicks(panel->accountField(), account.name);
        QTest::keyClicks(panel->passwordField(), account.password);
        // The panel may be destroyed once the sign-in ends, so the wait watches it through a
        // guarded pointer: it ends when the panel is gone or has stopped signing in. A failed
        // assertion leaves only this helper, which is why callers check the link themselves.
        QPointer<platform::CloudLinkPanel> waiting(panel);
        WindowTaps::tap(panel->linkButton());
        ASSERT_TRUE(waitUntil([&] { return !waiting || !waiting->isSigningIn(); }, 30000));
    }

    static QStringList usageEvents()
    {
        // Events still held in memory are written out first, or the file would miss the latest
        // ones. A file that cannot be opened reads as no events.
        platform::Analytics::flush();
        QFile log(platform::Analytics::logFile());
        if (!log.open(QIODevice::ReadOnly))
            return {};
        QStringList events;
        // The event name is what follows the last space; a line without a space is taken whole,
        // since -1 + 1 is 0. The newline at the end of the file adds one empty entry, so cases
        // look for a name and not at the length of the list.
        for (const QByteArray& line : log.readAll().split('\n'))
            events << QString::fromUtf8(line.mid(line.lastIndexOf(' ') + 1));
        return events;
    }

    static bool spinning(SdropboxScreen* screen) { return screen->tipActivity()->isAnimating(); }
    static QString shown(SdropboxScreen* screen) { return screen->dropNameLbel()->text(); }

    // Lets the queued fetch of the account's information run.
    bool nameArrives()
    {
        // The account exists before its information does, so both are tested. This waits for the
        // client only: the screen still shows the old text until its retry or its next refresh
        // reads the name.
        return waitUntil([this] {
            const auto account = device->keeper().dropbox_account();
            return account && account->info();
        });
    }

    std::unique_ptr<SyncDevice> device;
    std::unique_ptr<ScreenParts> parts;
    std::unique_ptr<WifiBackup> backup;
    std::unique_ptr<StackWindow> stack;
    platform::Window* window = nullptr;
    platform::NavigationController* nav = nullptr;
    // Empty means that no screen has called the callback, which differs from a call with false.
    // Cases reset it to see only what the next step reports.
    std::optional<bool> bottomBarHidden;
    QList<platform::ViewController*> dropBoxViews;
};

TEST_P(SyncScreens, TheMenuReadsTheLinkAgainAtEveryAppearanceAndItsRowsOpenTheirScreens)
{
    SyncMenuScreen* menu = pushMenu();
    EXPECT_EQ(menu->dropboxLbel()->text(), "off");
    if (!tablet()) {
        EXPECT_EQ(menu->navigationItem()->title(), "Sync");
    }

    // Linked behind the menu's back, with no screen taking part, so the label can change only
    // through the menu's own reading of the link.
    ASSERT_TRUE(device->link(service, account));
    EXPECT_EQ(menu->dropboxLbel()->text(), "off") << "nothing refreshes a menu on view";
    showAgain();
    EXPECT_EQ(menu->dropboxLbel()->text(), "on");

    tapRow(menu->myTableView(), SyncMenuScreen::CloudSection, 0);
    auto* cloud = qobject_cast<SdropboxScreen*>(top());
    ASSERT_TRUE(cloud);
    EXPECT_EQ(tablet(), qobject_cast<SdropboxController_ipad*>(cloud) != nullptr);
    if (auto* phone = qobject_cast<SdropboxController*>(cloud)) {
        EXPECT_EQ(phone->backStly(), 0);
        EXPECT_EQ(phone->navigationItem()->title(), "Record Service Sync");
        EXPECT_FALSE(phone->navigationItem()->leftBarButtonItem()) << "a pushed screen goes back with the stack";
        // An empty optional does not equal false, so this also proves that the screen made the
        // call.
        EXPECT_EQ(bottomBarHidden, false) << "the phone's bottom bar shows under a pushed screen";
    }
    EXPECT_TRUE(cloud->dropboxSwich()->isOn());

    // Turning the switch off unlinks at once; back on the menu, it says so.
    toggle(cloud->dropboxSwich());
    EXPECT_FALSE(device->core().cloud().isLinkDropbox());
    nav->popViewController(false);
    EXPECT_EQ(menu->dropboxLbel()->text(), "off");

    tapRow(menu->myTableView(), SyncMenuScreen::BackupSection, 0);
    if (tablet()) {
        EXPECT_TRUE(qobject_cast<BackUpAndRestoreViewController_ipad2*>(top()));
    } else {
        auto* backupScreen = qobject_cast<BackUpAndRestoreViewController*>(top());
        ASSERT_TRUE(backupScreen);
        EXPECT_EQ(backupScreen->isIntroduce(), 0);
    }
}

// The name label goes through four states here: the service's name while unlinked, empty with the
// spinner while the name is awaited, the account's name after the retry, and the service's name
// again after unlinking.
TEST_P(SyncScreens, TheSwitchLinksThroughTheServicesLoginAndUnlinksAtOnce)
{
    SdropboxScreen* cloud = pushCloudScreen();
    EXPECT_EQ(shown(cloud), "Record Service");
    EXPECT_FALSE(cloud->dropboxSwich()->isOn());
    EXPECT_FALSE(spinning(cloud));

    toggle(cloud->dropboxSwich());
    platform::CloudLinkPanel* panel = shownPanel();
    ASSERT_TRUE(panel) << "the login comes up over the screen";
    EXPECT_TRUE(cloud->presentedViewController());
    // The tap alone does not leave the switch on: it shows the link as it is, not what was asked
    // for.
    EXPECT_FALSE(cloud->dropboxSwich()->isOn()) << "nothing is linked while the login is up";

    signIn(panel);
    EXPECT_FALSE(shownPanel());
    EXPECT_FALSE(cloud->presentedViewController());
    ASSERT_TRUE(device->core().cloud().isLinkDropbox());
    EXPECT_TRUE(cloud->dropboxSwich()->isOn()) << "the link's callback refreshes the screen it started from";
    EXPECT_EQ(shown(cloud), "");
    EXPECT_TRUE(spinning(cloud)) << "the name is on its way";
    // The arrival of the name does not change the label by itself; the clock has to reach the
    // retry as well, so the two steps are both needed before the checks.
    ASSERT_TRUE(nameArrives());
    advance(SdropboxScreen::RetrySeconds);
    EXPECT_EQ(shown(cloud), account.name);
    EXPECT_FALSE(spinning(cloud));

    toggle(cloud->dropboxSwich());
    EXPECT_FALSE(device->core().cloud().isLinkDropbox());
    EXPECT_EQ(shown(cloud), "Record Service");
    EXPECT_FALSE(spinning(cloud));
    EXPECT_FALSE(cloud->dropboxSwich()->isOn());
    EXPECT_TRUE(cloud->dropboxName().isEmpty());
    // This covers the turn-on too: nothing was linked yet when the switch was tapped, and the link
    // that came later through the callback logs no event either.
    EXPECT_FALSE(usageEvents().contains(QStringLiteral("5_SET_SYNC"))) << "unlinking logs no usage event";
    // The screen is still on the stack at this point, so the keeper has let go of it at the
    // unlinking and not at its destruction.
    EXPECT_EQ(device->keeper().syncViewController_delegate(), nullptr);
}

TEST_P(SyncScreens, ALoginThatIsCancelledLeavesTheSwitchOff)
{
    SdropboxScreen* cloud = pushCloudScreen();
    toggle(cloud->dropboxSwich());
    platform::CloudLinkPanel* panel = shownPanel();
    ASSERT_TRUE(panel);
    // No callback URL is delivered on this path, so only the screen's own refresh can bring the
    // switch back in line with the link.
    WindowTaps::tap(panel->cancelButton());
    EXPECT_FALSE(shownPanel());
    EXPECT_FALSE(cloud->presentedViewController());
    EXPECT_FALSE(cloud->dropboxSwich()->isOn()) << "the screen is refreshed as it shows again";
    EXPECT_EQ(shown(cloud), "Record Service");
}

// The name is fetched once the account is linked; the screen reads it at
// its refresh, once more 3 seconds later, and then only at the next refresh.
TEST_P(SyncScreens, ANameThatArrivesLateIsShownByTheRetryOrTheNextRefresh)
{
    struct Case
    {
        const char* name;
        bool arrivesBeforeTheRetry;
    };
    for (const Case& c : {Case{"before the retry", true}, Case{"after the retry", false}}) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(device->link(service, account));
        SdropboxScreen* cloud = pushCloudScreen();
        EXPECT_TRUE(cloud->dropboxSwich()->isOn());
        EXPECT_EQ(shown(cloud), "");
        EXPECT_TRUE(spinning(cloud));
        EXPECT_TRUE(cloud->isRetryPending());

        // In the other case the fetch stays queued: advancing the clock does not let it run, so
        // the retry finds no name.
        if (c.arrivesBeforeTheRetry) {
            ASSERT_TRUE(nameArrives());
        }
        // The clock stops at 2.9 seconds and then takes the last 0.1, which shows that the retry
        // neither runs early nor misses its time.
        advance(SdropboxScreen::RetrySeconds - 0.1);
        EXPECT_EQ(shown(cloud), "") << "the retry waits 3 seconds";
        advance(0.1);
        EXPECT_FALSE(cloud->isRetryPending()) << "one retry only";
        if (c.arrivesBeforeTheRetry) {
            EXPECT_EQ(shown(cloud), account.name);
            EXPECT_FALSE(spinning(cloud));
        } else {
            EXPECT_EQ(shown(cloud), "");
            EXPECT_TRUE(spinning(cloud));
            ASSERT_TRUE(nameArrives());
            // The name is already in the account during these 10 seconds, so a second retry would
            // show it and fail the check below.
            advance(10);
            EXPECT_EQ(shown(cloud), "") << "nothing but a refresh reads it now";
            EXPECT_TRUE(spinning(cloud));
            showAgain();
            EXPECT_EQ(shown(cloud), account.name);
            EXPECT_FALSE(spinning(cloud));
        }
        nav->popViewController(false);
        // Unlinking makes the next round start from a newly linked account whose name has not been
        // fetched; with the old link the second case would find the name at once.
        device->core().cloud().dropBoxUnLink();
    }
}

TEST_P(SyncScreens, AnAccountWithoutADisplayNameShowsItsIdAndStopsTheSpinner)
{
    const auto nameless = service.addAccount(QString());
    if (!nameless)
        GTEST_SKIP() << "the record service cannot be controlled here";
    ASSERT_TRUE(device->link(service, *nameless));
    SdropboxScreen* cloud = pushCloudScreen();
    EXPECT_TRUE(spinning(cloud));
    ASSERT_TRUE(nameArrives());
    // Information with an empty name is not the same as no information: the first makes the screen
    // fall back to the id and stop the spinner, the second keeps it waiting.
    EXPECT_EQ(device->keeper().dropbox_account()->info()->displayName, "");
    advance(SdropboxScreen::RetrySeconds);
    EXPECT_EQ(shown(cloud), nameless->name);
    EXPECT_FALSE(spinning(cloud));
}

TEST_P(SyncScreens, ASwitchTurnedOnThatFindsTheAccountLinkedLogsTheUsageEvent)
{
    // A login that completes at once, before the refresh reads the link.
    device->keeper().dropbox_accountManager()->setLinkPresenter(
        [this](QObject*, platform::CloudAccountManager&) { ASSERT_TRUE(device->link(service, account)); });
    SdropboxScreen* cloud = pushCloudScreen();
    // Showing the screen may already have reported the bar, as it does on the phone, so the value
    // is cleared to leave only what the switch causes.
    bottomBarHidden.reset();
    toggle(cloud->dropboxSwich());
    EXPECT_TRUE(cloud->dropboxSwich()->isOn());
    EXPECT_EQ(usageEvents().count(QStringLiteral("5_SET_SYNC")), 1);
    // The families report through different callbacks: the phone hides the bottom bar and sets
    // isDown, while the tablet hands over one view controller and leaves the bar alone.
    if (tablet()) {
        EXPECT_EQ(dropBoxViews.size(), 1) << "what the screen presents is handed to the lock";
        EXPECT_FALSE(bottomBarHidden.has_value());
    } else {
        EXPECT_EQ(bottomBarHidden, true);
        EXPECT_TRUE(static_cast<SdropboxController*>(cloud)->isDown());
        nav->popViewController(false);
        EXPECT_EQ(bottomBarHidden, true) << "the disappearance right after leaves the bar hidden";
        EXPECT_TRUE(dropBoxViews.isEmpty());
    }
}

// While linked, a service that cannot be reached is said under the switch,
// with its address, until it answers again; the switch stays on meanwhile.
TEST_P(SyncScreens, AServiceOutOfReachIsSaidUnderTheSwitchUntilItIsBack)
{
    // Comes before the link because it changes both the service and the account that the link
    // uses, and because only a case with its own service stops the server.
    ASSERT_TRUE(useOwnService());
    device->unlock();
    ASSERT_TRUE(device->linkAndConnect(service, account));
    SdropboxScreen* cloud = pushCloudScreen();
    // The label is looked up at each call and not kept, so the waits also hold if the screen
    // replaces its footer. Without a footer or a label the text is empty.
    const auto footerText = [&] {
        auto* note = cloud->head1View() ? cloud->head1View()->findChild<QLabel*>() : nullptr;
        return note ? note->text() : QString();
    };
    EXPECT_TRUE(cloud->serviceProblem().isEmpty());
    EXPECT_TRUE(footerText().startsWith("Turn on to keep your data")) << footerText().toStdString();

    ASSERT_TRUE(stopServer());
    const QString outOfReach = "The record service at " + service.address.toText() +
                               " cannot be reached. Your changes wait and go when it is back.";
    EXPECT_TRUE(waitUntil([&] { return footerText() == outOfReach; }, 15000)) << footerText().toStdString();
    EXPECT_TRUE(cloud->dropboxSwich()->isOn()) << "still linked";
    auto* note = cloud->head1View()->findChild<QLabel*>();
    EXPECT_TRUE(WindowTaps::reachable(note));
    EXPECT_GE(note->height(), note->heightForWidth(note->width())) << "the whole text has room";

    ASSERT_TRUE(startServer());
    // Nothing is tapped or shown again before this wait, so the footer has to follow the service's
    // return by itself.
    EXPECT_TRUE(waitUntil([&] { return footerText().startsWith("Turn on to keep your data"); }, 15000))
        << footerText().toStdString();
}

// A service already out of reach when the screen is opened from the menu
// is said whole too: the footer is as high as its text, last line included.
TEST_P(SyncScreens, AServiceOutOfReachBeforeTheScreenOpensIsSaidWhole)
{
    ASSERT_TRUE(useOwnService());
    device->unlock();
    ASSERT_TRUE(device->linkAndConnect(service, account));
    ASSERT_TRUE(stopServer());
    // The screen must be built with the failure already known; opened earlier, it would lay out
    // the usual footer first and repeat the case above.
    ASSERT_TRUE(waitUntil(
        [&] { return device->keeper().serviceFailure() == platform::RecordServiceFailure::Unreachable; }, 15000));

    SyncMenuScreen* menu = pushMenu();
    tapRow(menu->myTableView(), SyncMenuScreen::CloudSection, 0);
    auto* cloud = qobject_cast<SdropboxScreen*>(top());
    ASSERT_TRUE(cloud);
    auto* note = cloud->head1View() ? cloud->head1View()->findChild<QLabel*>() : nullptr;
    ASSERT_TRUE(note);
    EXPECT_TRUE(note->text().endsWith("Your changes wait and go when it is back.")) << note->text().toStdString();
    const int needed = note->heightForWidth(note->width());
    EXPECT_GE(note->height(), needed) << "the whole text has room";
    // The tap point lies 3 pixels above the bottom of the wrapped text. With a needed height of 48
    // it is at 45, inside the last line, so a footer that ends higher makes the label unreachable
    // there.
    EXPECT_TRUE(WindowTaps::reachable(note, QPoint(note->width() / 2, needed - 3))) << "the last line is not cut";
}

// The lambda gives the instances readable suffixes, Phone and Tablet, in place of the parameter's
// index.
INSTANTIATE_TEST_SUITE_P(Devices, SyncScreens, ::testing::Values(DeviceFamily::Phone, DeviceFamily::Tablet),
                         [](const auto& info) { return info.param == DeviceFamily::Tablet ? "Tablet" : "Phone"; });

// The phone's cloud-sync screen as the category overview presents it.
class PresentedSyncScreen : public SyncScreens
{
};

TEST_P(PresentedSyncScreen, CancelDismissesItAndGivesTheBottomBarBack)
{
    auto* cloud = new SdropboxController(sync());
    // Set before the screen is shown. With 1 it gets a Cancel button on the left, where a pushed
    // screen, with 0, has none.
    cloud->setBackStly(1);
    nav->presentViewController(new platform::NavigationController(cloud), true);
    ASSERT_TRUE(cloud->isAppeared());
    EXPECT_FALSE(bottomBarHidden.has_value()) << "a presented screen leaves the bar as it is";
    platform::BarButtonItem* cancel = cloud->navigationItem()->leftBarButtonItem();
    ASSERT_TRUE(cancel);
    EXPECT_EQ(cancel->title(), "Cancel");

    // A login started and cancelled on the way changes nothing.
    toggle(cloud->dropboxSwich());
    ASSERT_TRUE(shownPanel());
    WindowTaps::tap(shownPanel()->cancelButton());
    EXPECT_FALSE(cloud->isDown());

    // Cleared so that the false expected below can come only from Cancel and not from the login
    // that was opened and closed before.
    bottomBarHidden.reset();
    cancel->trigger();
    EXPECT_FALSE(nav->presentedViewController());
    EXPECT_EQ(bottomBarHidden, false);
}

INSTANTIATE_TEST_SUITE_P(Phone, PresentedSyncScreen, ::testing::Values(DeviceFamily::Phone),
                         [](const auto&) { return "Phone"; });

// A fixture class of its own keeps these cases to the tablet; the cases of SyncScreens are
// registered under that name and do not run again here.
class TabletSyncMenu : public SyncScreens
{
};

TEST_P(TabletSyncMenu, AskedToPushItComesUpWithTheCloudScreenOverIt)
{
    SyncMenuScreen* menu = pushMenu(true);
    auto* cloud = qobject_cast<SdropboxController_ipad*>(top());
    ASSERT_TRUE(cloud) << "pushed with the menu";
    EXPECT_TRUE(cloud->isAppeared()) << "at once, without an animation to wait for";
    EXPECT_FALSE(menu->view()->isVisible());
    nav->popViewController(false);
    EXPECT_EQ(top(), menu);
    // The two are the menu and the screen it was pushed over; a menu that acted on the flag at
    // every appearance would make it three.
    EXPECT_EQ(nav->childViewControllers().size(), 2) << "back on the menu it pushes nothing again";
}

INSTANTIATE_TEST_SUITE_P(Tablet, TabletSyncMenu, ::testing::Values(DeviceFamily::Tablet),
                         [](const auto&) { return "Tablet"; });

} // namespace
