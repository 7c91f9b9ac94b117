// The lock cycle of both device delegates, driven through the window and the
// application's life-cycle events.
#include "AlertTaps.h"
#include "LaunchedDevice.h"

#include "shared/BrowserScreen.h"
#include "shared/BrowserScreen_ipad.h"
#include "browse/root/NeighbourScreens.h"
#include "core/model/Category_Plinvo.h"
#include "platform/ui/Popover.h"
#include "platform/ui/Window.h"

namespace {

// Browsers that count what a lock asks of them.
class RecordingBrowser : public BrowserScreen
{
public:
    void setSelectMode(qint64) override {}
    void setURL(const QUrl&) override {}
    void setCurrent_logitem(const std::shared_ptr<Logitem>&) override {}
    void initWeb() override {}
    void dissPrint() override { ++closings; }
    int closings = 0;
};

// Counts closeDown where the phone class counts dissPrint, because the two delegates close their
// browsers through different calls; the test reads whichever counter belongs to the device under
// test.
class RecordingBrowser_ipad : public BrowserScreen_ipad
{
public:
    void setSelectMode(qint64) override {}
    void setURL(const QUrl&) override {}
    void setCurrent_logitem(const std::shared_ptr<Logitem>&) override {}
    void initWeb() override {}
    void closeDown() override { ++closings; }
    void doCloseWebView() override {}
    void adjustView_dirt(bool) override {}
    int closings = 0;
};

// Adds nothing to the launch helpers; it gives the suite a name to which both device families are
// bound, so each test body must hold for either delegate.
class LockCycleTest : public LaunchedDevice
{
};

TEST_P(LockCycleTest, AFreshInstallShowsTheWizardAndLocksNothing)
{
    launch();
    EXPECT_EQ(shown(), "wizard");
    EXPECT_EQ(delegate->core().session().havePassView(), 1);
    EXPECT_EQ(delegate->core().session().isPopRate(), 0);
    leaveAndReturn();
    EXPECT_EQ(shown(), "wizard");
}

TEST_P(LockCycleTest, LaunchAsksTheMasterPasswordAndAnUnlockEntersTheApp)
{
    launchWithSettings([](AppDelegate& app) { app.lock().policy().setSimplePassword(true, "1234"); });
    EXPECT_EQ(shown(), "master") << "at launch the master password even with the passcode on";
    // Tarnel holds the password only after a successful unlock: it is empty here and equals the
    // password once the right one has been entered, with havePassView back at 0.
    EXPECT_TRUE(delegate->core().session().Tarnel().isEmpty());

    enterPassword("wrong");
    EXPECT_EQ(shown(), "master");
    enterPassword(QString(password));
    EXPECT_EQ(shown(), "none");
    EXPECT_EQ(delegate->core().session().Tarnel(), QString(password));
    EXPECT_EQ(delegate->core().session().havePassView(), 0);

    application->enterBackground();
    EXPECT_EQ(shown(), "passcode") << "after a trip to the background the passcode is asked";
    application->enterForeground();
    typePasscode("1234");
    EXPECT_EQ(shown(), "none");
}

// The lock screen is painted from the settings row alone. The tablet's lock
// views lie in its main screen, which is up with its panes still empty.
TEST_P(LockCycleTest, TheLockScreenIsPaintedBeforeTheRestOfTheStoreIsRead)
{
    // The first launch leaves a store with a settings row behind; startLaunch then begins another
    // one and returns before a frame is painted. Context and window are fetched after it so that
    // they belong to that second launch.
    launchWithSettings();
    startLaunch();
    platform::ManagedObjectContext* context = delegate->managedObjectContext();
    platform::Window* window = delegate->window();
    EXPECT_EQ(shown(), "master");
    EXPECT_FALSE(context->isFullyLoaded());
    EXPECT_FALSE(delegate->isLaunchFinished());
    if (auto* tablet = qobject_cast<TarnelAppDelegate_ipad*>(delegate.get())) {
        EXPECT_EQ(window->rootViewController(), tablet->mainView());
        EXPECT_TRUE(tablet->mainView()->leftView->findChildren<QWidget*>().isEmpty()) << "no pane before the frame";
    } else {
        EXPECT_FALSE(window->rootViewController());
    }

    // qWaitFor keeps the event loop turning, for at most 5000 ms, which lets the frame be painted
    // and the deferred part of the launch run. From here on the same flags must read the other way
    // round.
    ASSERT_TRUE(QTest::qWaitFor([window] { return window->hasPaintedFirstFrame(); }, 5000));
    EXPECT_TRUE(delegate->isLaunchFinished());
    EXPECT_TRUE(context->isFullyLoaded());
    ASSERT_TRUE(window->rootViewController());
    EXPECT_EQ(shown(), "master");
    // Putting the root screen in place could cover the lock although shown() still says master, so
    // the widget at the window's centre is looked up as well. childAt gives null where no child
    // lies, hence the test of top.
    QWidget* top = window->childAt(window->rect().center());
    EXPECT_TRUE(top && masterScreen()->view()->isAncestorOf(top)) << "the root screen goes under the lock";
    if (auto* tablet = qobject_cast<TarnelAppDelegate_ipad*>(delegate.get())) {
        EXPECT_TRUE(tablet->mainView()->categorgNaviContor()->view()->parentWidget() == tablet->mainView()->leftView);
    }

    enterPassword(QString(password));
    EXPECT_EQ(shown(), "none");
    EXPECT_FALSE(context->fetch<Category_Plinvo>().empty()) << "the built-in categories were read after the frame";
}

TEST_P(LockCycleTest, AnUnlockBeforeTheFirstFrameFindsTheLaunchFinished)
{
    launchWithSettings();
    startLaunch();
    // Field and button are used before the test waits for a frame, so the unlock itself has to
    // complete the launch that is still pending.
    type(masterScreen()->enterField(), QString(password));
    tap(masterScreen()->goBtn());
    EXPECT_TRUE(delegate->isLaunchFinished()) << "the repairs ran before the lists were shown";
    EXPECT_TRUE(delegate->window()->rootViewController());
    settle();
    EXPECT_EQ(shown(), "none");
}

TEST_P(LockCycleTest, QuickReturnFollowsTheExitSwitchAndTheAutoLockTime)
{
    struct Case
    {
        bool quickReturnAllowed; // float2
        int autoLockMinutes;
        double secondsAway;
        const char* expected;
    };
    // A limit of 5 minutes is 300 seconds and is inclusive: 299 and 300 pass, 301 locks. With 0
    // minutes there is no limit, so even 3600 seconds pass. With the switch off, a single second
    // away locks even without a limit.
    const Case cases[] = {
        {true, 5, 299, "none"}, {true, 5, 300, "none"}, {true, 5, 301, "master"},
        {true, 0, 3600, "none"}, {false, 0, 1, "master"},
    };
    for (const Case& c : cases) {
        freshDataFolder();
        SCOPED_TRACE(testing::Message() << "float2 " << c.quickReturnAllowed << " autoLock " << c.autoLockMinutes
                                        << " away " << c.secondsAway);
        launchWithSettings([&](AppDelegate& app) {
            // True permits the quick return, the opposite of what the setter's name suggests.
            app.lock().policy().setLockWhenExit(c.quickReturnAllowed);
            app.lock().policy().resetAutoLockMinutes(c.autoLockMinutes);
        });
        enterPassword(QString(password));
        ASSERT_EQ(shown(), "none");
        application->enterBackground();
        EXPECT_EQ(shown(), "master") << "the lock is up while the app is away";
        platform::Clock::advance(c.secondsAway);
        application->enterForeground();
        EXPECT_EQ(shown(), c.expected);
        quit();
    }
}

TEST_P(LockCycleTest, QuickReturnNeverPassesALockThatWasUpWhenTheAppLeft)
{
    launchWithSettings([](AppDelegate& app) { app.lock().policy().setLockWhenExit(true); });
    leaveAndReturn();
    EXPECT_EQ(shown(), "master") << "no unlock since launch";

    enterPassword(QString(password));
    delegate->lock().policy().resetAutoLockMinutes(1);
    platform::Clock::advance(61);
    ASSERT_EQ(shown(), "master") << "the idle time-out locked";
    // A touch on the lock screen, then a short trip away.
    QTest::keyClicks(masterScreen()->enterField(), "x");
    // Two seconds away are well within the limit of 60, and quick return is permitted. It may
    // still only take down a lock that leaving the app put up, not one that was there before.
    leaveAndReturn(2);
    EXPECT_EQ(shown(), "master");
}

// A new lock puts up what the table asks for, also over a lock view already
// up; only the master password stays while a lock-out runs, where the keypad
// would step around it.
TEST_P(LockCycleTest, ATripToTheBackgroundAfterAnIdleLockPutsUpTheLockViewOfTheTable)
{
    struct Case
    {
        const char* name;
        bool passcode;
        std::function<void()> whileLocked;
        const char* afterTheTrip;
    };
    const Case cases[] = {
        {"passcode on", true, [] {}, "passcode"},
        {"passcode off", false, [] {}, "master"},
        {"passcode on, during a lock-out", true,
         [this] {
             // The limit is three attempts. The first two wrong passwords raise a notice each,
             // which has to be answered before the next try; the third starts the lock-out, so the
             // loop answers nothing after it.
             for (int attempt = 0; attempt < 3; ++attempt) {
                 enterPassword("wrong");
                 if (attempt < 2)
                     AlertTaps::answer("Notice", "OK");
             }
             ASSERT_TRUE(masterScreen()->logic()->isLockedOut());
         },
         "master"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        freshDataFolder();
        launchWithSettings([&](AppDelegate& app) {
            if (c.passcode)
                app.lock().policy().setSimplePassword(true, "1234");
            app.lock().policy().setDefaultTryLimit(true); // three attempts, five minutes
            app.lock().policy().resetAutoLockMinutes(1);
        });
        enterPassword(QString(password));
        // The idle lock falls at exactly 60 seconds for a limit of one minute, whereas a quick
        // return still passes at exactly its limit.
        platform::Clock::advance(60);
        ASSERT_EQ(shown(), "master") << "idle before the first trip away: the master password";
        c.whileLocked();

        // This is the first trip away, after which the table may choose the keypad. It does so in
        // the case with the passcode on and no lock-out running.
        leaveAndReturn(10);
        EXPECT_EQ(shown(), c.afterTheTrip);
        quit();
    }
}

TEST_P(LockCycleTest, ThreeWrongPasscodesHandOverToTheMasterPasswordUntilAnUnlock)
{
    launchWithSettings([](AppDelegate& app) { app.lock().policy().setSimplePassword(true, "1234"); });
    enterPassword(QString(password));

    leaveAndReturn();
    ASSERT_EQ(shown(), "passcode");
    // The third wrong entry is the one that hands over. The trip that follows shows that the
    // hand-over outlives a new lock; the master password then brings simpleCount back to 0, and
    // the next trip asks for the passcode again.
    typePasscode("1111");
    typePasscode("2222");
    typePasscode("3333");
    EXPECT_EQ(shown(), "master") << "three wrong passcodes hand over to the master password";
    leaveAndReturn();
    EXPECT_EQ(shown(), "master") << "the keypad does not come back before an unlock";
    enterPassword(QString(password));
    EXPECT_EQ(delegate->lock().state().simpleCount(), 0);
    leaveAndReturn();
    EXPECT_EQ(shown(), "passcode");
}

TEST_P(LockCycleTest, IdleTimeOutLocksWithTheMasterPasswordBeforeTheFirstTripAway)
{
    launchWithSettings([](AppDelegate& app) {
        app.lock().policy().setSimplePassword(true, "1234");
        app.lock().policy().resetAutoLockMinutes(2);
    });
    enterPassword(QString(password));
    platform::Clock::advance(119);

    EXPECT_EQ(shown(), "none");
    platform::Clock::advance(1);
    EXPECT_EQ(shown(), "master") << "last event " << delegate->lock().state().calculateDate().toString().toStdString();
}

TEST_P(LockCycleTest, AURLNeverTakesALockViewDown)
{
    launch();
    ASSERT_EQ(shown(), "wizard");
    application->deliverURL(QUrl("velkin://localhost/somewhere"));
    EXPECT_EQ(shown(), "wizard");
    quit();

    launchWithSettings();
    // A wrong password leaves the lock up with the field in use, the state in which the importTip
    // link has to take the keyboard away and set isLiteBack without opening the app.
    enterPassword("w"); // raises the keyboard
    masterScreen()->enterField()->becomeFirstResponder();
    application->deliverURL(QUrl("velkin://localhost/importTip"));
    EXPECT_EQ(shown(), "master");
    EXPECT_EQ(delegate->lock().state().isLiteBack(), 1);
    EXPECT_FALSE(masterScreen()->enterField()->isFirstResponder());

    for (const char* link : {"velkin://localhost/other", "velkin://localhost/importDatabase?AAAA",
                             "velkin://1/connect?oauth_token=x"}) {
        application->deliverURL(QUrl(link));
        EXPECT_EQ(shown(), "master") << link;
    }
}

TEST_P(LockCycleTest, ALockDismissesWhatCoversTheApp)
{
    QPointer<RecordingBrowser> browser;
    QPointer<RecordingBrowser_ipad> browser_ipad;
    // Has to be set before the launch, so the factories are replaced before the app can ask for a
    // browser. Each one also stores what it makes, which is how the test later sees whether one
    // was made.
    prepare = [&](AppDelegate& app) {
        app.browse().neighbours.browserViewController = [&] { return browser = new RecordingBrowser; };
        app.browse().neighbours.browserViewController_ipad = [&] { return browser_ipad = new RecordingBrowser_ipad; };
    };
    launchWithSettings();
    enterPassword(QString(password));
    EXPECT_FALSE(isTablet() ? bool(browser_ipad) : bool(browser)) << "no browser (nor web engine) at launch";
    // The browser is made the first time it is shown: here it has been.
    if (isTablet())
        ipad->mainView()->webBrowViewContor();
    else
        iphone->rootController()->browserController();
    ASSERT_TRUE(isTablet() ? bool(browser_ipad) : bool(browser));
    // Taken as a base line because making or showing the browser may already have closed
    // something; the lock is expected to add exactly one.
    const int closingsAtLaunch = isTablet() ? browser_ipad->closings : browser->closings;

    auto* alert = new platform::AlertView("Registered", "", nullptr, "OK");
    alert->show();
    // Registering the alert as close_PopView is what lets a lock dismiss it; the migration
    // question, which is not registered, stays up across a lock.
    delegate->alerts().setClose_PopView(alert);
    QPointer<platform::Popover> popover;
    QPointer<platform::ViewController> presented;
    QPointer<platform::ViewController> login;
    // The tablet can have more on top of the app: a popover, a presented controller and the
    // Dropbox login, which here is that same controller. One lock has to clear them all and reset
    // the references to them.
    if (isTablet()) {
        MainViewController_ipad* main = ipad->mainView();
        popover = new platform::Popover(new platform::ViewController, main);
        popover->presentPopoverFromRect(QRect(10, 10, 10, 10), main->view(), platform::Popover::ArrowDirectionAny,
                                        false);
        main->setPopoverController(popover);
        presented = new platform::ViewController;
        main->presentViewController(presented, false);
        login = presented;
        ipad->setDropBoxView(login);
    }

    application->enterBackground();
    EXPECT_TRUE(platform::AlertView::visibleAlerts().isEmpty());
    EXPECT_EQ(shown(), "master");
    if (isTablet()) {
        EXPECT_TRUE(!popover || !popover->isPopoverVisible());
        EXPECT_EQ(ipad->mainView()->popoverController(), nullptr);
        EXPECT_EQ(ipad->mainView()->presentedViewController(), nullptr);
        EXPECT_EQ(ipad->dropBoxView(), nullptr);
    }
    EXPECT_EQ(isTablet() ? browser_ipad->closings : browser->closings, closingsAtLaunch + 1)
        << "the browser's print panel (and tablet popovers) close too";
}

INSTANTIATE_TEST_SUITE_P(Devices, LockCycleTest,
                         ::testing::Values(platform::DeviceFamily::Phone, platform::DeviceFamily::Tablet),
                         deviceName);

} // namespace

