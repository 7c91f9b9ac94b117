// The lock cycle of both device delegates, driven through the window and the
// application's life-cycle events.
#include "core/launch/TarnelAppDelegate_ipad.h"
#include "core/launch/VelkinAppDelegate_iphone.h"

#include "browse/root/BrowserScreen.h"
#include "browse/root/BrowserScreen_ipad.h"
#include "browse/root/NeighbourScreens.h"
#include "core/model/Setting.h"
#include "lock/Dremlow.h"
#include "platform/app/Application.h"
#include "platform/app/Clock.h"
#include "platform/app/Device.h"
#include "platform/app/Paths.h"
#include "platform/ui/AlertView.h"
#include "platform/ui/Button.h"
#include "platform/ui/Popover.h"
#include "platform/ui/TextField.h"
#include "platform/ui/Window.h"
#include "settings/Quorbel.h"

#include <QCoreApplication>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Runs each lock test twice, once as a phone and once as a tablet, in a temporary data folder and
// on a clock that moves only when a test advances it. A test launches a delegate inside an
// Application, works it with key and mouse clicks and with trips to the background, and reads back
// through shown() which lock view is up. Tests that need a master password start with
// launchWithSettings(), which saves one in a first run and then launches again on the same folder.
// quit() has to come before another launch or a new data folder.
const QString kPassword = QStringLiteral("correct horse");

// Browsers that count what a lock asks of them.
class RecordingBrowser : public BrowserScreen
{
public:
    // The empty overrides keep a recording browser from doing any web work; just the closing call
    // has an effect, and that is to count.
    void setCurrent_logitem(const std::shared_ptr<Logitem>&) override {}
    void initWeb() override {}
    void dissPrint() override { ++closings; }
    int closings = 0;
};

// The tablet browser is closed through closeDown(), the phone one through dissPrint(), so each
// class counts a different call under the same field name.
class RecordingBrowser_ipad : public BrowserScreen_ipad
{
public:
    void setCurrent_logitem(const std::shared_ptr<Logitem>&) override {}
    void initWeb() override {}
    void closeDown() override { ++closings; }
    void doCloseWebView() override {}
    void adjustView_dirt(bool) override {}
    int closings = 0;
};

class LockCycleTest : public ::testing::TestWithParam<platform::DeviceFamily>
{
protected:
    // The device family must be set before launch(), which picks the delegate class by the same
    // parameter.
    void SetUp() override
    {
        freshDataFolder();
        platform::Device::setFamily(GetParam());
        // With a manual clock the idle and away times are exact: no time passes between two steps
        // unless the test calls advance().
        platform::Clock::setManual(true);
        platform::Clock::setNow(QDateTime(QDate(2024, 3, 1), QTime(9, 0)));
        // A fixed answer of false keeps the tests independent of the machine's network.
        Quorbel::setNetworkCheck([] { return false; });
    }

    void TearDown() override
    {
        // Goes first, so that the application ends while the test's data folder and manual clock
        // are still in force.
        quit();
        // Visible alerts are listed by a static call, so one left open here would still be there
        // for the next test.
        for (platform::AlertView* alert : platform::AlertView::visibleAlerts())
            alert->dismissWithClickedButtonIndex(alert->cancelButtonIndex(), false);
        Quorbel::setNetworkCheck({});
        platform::Clock::setManual(false);
        platform::Paths::setDataFolder({});
    }

    void freshDataFolder()
    {
        // Assigning the new folder deletes the previous one from disk, so no delegate may be
        // running on it at this point.
        data = std::make_unique<QTemporaryDir>();
        platform::Paths::setDataFolder(data->path());
    }

    bool isTablet() const { return GetParam() == platform::DeviceFamily::Tablet; }

    void launch(const QUrl& url = {})
    {
        // The typed pointer is kept beside the owning one because the screen getters differ
        // between the two delegates. After a launch exactly one of ipad and iphone is set, and
        // neither owns anything.
        if (isTablet()) {
            auto* tablet = new TarnelAppDelegate_ipad;
            ipad = tablet;
            delegate.reset(tablet);
        } else {
            auto* phone = new VelkinAppDelegate_iphone;
            iphone = phone;
            delegate.reset(phone);
        }
        // Points the delegate at the test's own documents folder before the launch.
        delegate->setApplicationDocumentsDirectory(platform::Paths::documentsFolder());
        application = std::make_unique<platform::Application>(delegate.get());
        application->setWindow(delegate->window());
        application->launch(url);
        // Lets queued events run, so that shown() can be asked as soon as launch() returns.
        QCoreApplication::processEvents();
    }

    // Can be called twice: a test may quit by itself and TearDown() quits again, which then finds
    // no application and resets pointers that are already null.
    void quit()
    {
        if (application)
            application->terminate();
        // The application was given a raw pointer to the delegate, so it has to go first.
        application.reset();
        // The shared object outlives this delegate and must not keep pointing at it once it is
        // destroyed.
        Dremlow::sharedDremlow()->setDelegate(nullptr);
        delegate.reset();
        iphone = nullptr;
        ipad = nullptr;
    }

    // A first run that set the master password, then a new launch.
    void launchWithSettings(const std::function<void(AppDelegate&)>& policy = {})
    {
        launch();
        delegate->setAppSetting(delegate->App_FirstEnter_init(kPassword, "the hint"));
        delegate->setTarnel(kPassword);
        if (policy)
            policy(*delegate);
        // The policy has run by now, so its changes are saved together with the password and the
        // second launch reads both from disk.
        delegate->saveContext();
        quit();
        launch();
    }

    platform::ViewController* masterScreen()
    {
        // Both casts go to the common base because the two branches of the conditional would
        // otherwise have different pointer types.
        return isTablet() ? static_cast<platform::ViewController*>(ipad->enterView())
                          : static_cast<platform::ViewController*>(iphone->enterController());
    }
    platform::ViewController* keypad()
    {
        return isTablet() ? static_cast<platform::ViewController*>(ipad->simlpController())
                          : static_cast<platform::ViewController*>(iphone->simpleController());
    }
    platform::ViewController* wizard()
    {
        return isTablet() ? static_cast<platform::ViewController*>(ipad->firstIntroductView())
                          : static_cast<platform::ViewController*>(iphone->introductController());
    }
    // An unchecked cast: it relies on both delegates using this class for their master password
    // screen, as passcodeEntry() does for the keypad.
    EnterPssScreen* masterEntry() { return static_cast<EnterPssScreen*>(masterScreen()); }
    PasscodeKeypadScreen* passcodeEntry() { return static_cast<PasscodeKeypadScreen*>(keypad()); }

    static bool isUp(platform::ViewController* screen)
    {
        // The loaded check comes first so that view() is asked only of a screen that already has
        // one. A view without a parent widget has been taken down and does not count as up.
        return screen->isViewLoaded() && screen->view()->parentWidget() && screen->view()->isVisible();
    }

    // Which lock view shows: "master", "passcode", "wizard" or "none".
    std::string shown()
    {
        // The names are joined, so two lock views up at once read as "masterpasscode". That equals
        // no expected value, and each comparison with a single name also proves that the other
        // views are down.
        std::string up;
        if (isUp(masterScreen()))
            up += "master";
        if (isUp(keypad()))
            up += "passcode";
        if (isUp(wizard()))
            up += "wizard";
        return up.empty() ? "none" : up;
    }

    void typeMasterPassword(const QString& text)
    {
        platform::TextField* field = masterEntry()->enterField();
        // Text from an earlier attempt may still be in the field and would be typed onto.
        field->clear();
        QTest::keyClicks(field, text);
        QTest::mouseClick(masterEntry()->goBtn(), Qt::LeftButton);
        QCoreApplication::processEvents();
    }

    // Takes decimal digits only, since each one is turned into the tag of the key to press. No
    // confirm key follows: the last digit has to complete the attempt by itself.
    void typePasscode(const QString& digits)
    {
        for (QChar digit : digits)
            QTest::mouseClick(passcodeEntry()->keyForTag(digit.digitValue()), Qt::LeftButton);
        QCoreApplication::processEvents();
    }

    // The clock moves between the two events, so the seconds count as time away and not as idle
    // time in the open app.
    void leaveAndReturn(double secondsAway = 1)
    {
        application->enterBackground();
        platform::Clock::advance(secondsAway);
        application->enterForeground();
        QCoreApplication::processEvents();
    }

    std::unique_ptr<QTemporaryDir> data;
    std::unique_ptr<DeviceAppDelegate> delegate;
    VelkinAppDelegate_iphone* iphone = nullptr;
    TarnelAppDelegate_ipad* ipad = nullptr;
    // Declared after the delegate, so that it is also destroyed before it if quit() has not run.
    std::unique_ptr<platform::Application> application;
};

TEST_P(LockCycleTest, AFreshInstallShowsTheWizardAndLocksNothing)
{
    launch();
    EXPECT_EQ(shown(), "wizard");
    EXPECT_EQ(delegate->havePassView(), 1);
    EXPECT_EQ(delegate->isPopRate(), 0);
    // With no master password set there is nothing to unlock with, so a trip away must leave the
    // wizard up and not put a lock in its place.
    leaveAndReturn();
    EXPECT_EQ(shown(), "wizard");
}

TEST_P(LockCycleTest, LaunchAsksTheMasterPasswordAndAnUnlockEntersTheApp)
{
    launchWithSettings([](AppDelegate& app) { app.setSimplePassword(true, "1234"); });
    EXPECT_EQ(shown(), "master") << "at launch the master password even with the passcode on";
    // The password is not held in memory until an unlock; after the right entry below, the same
    // getter returns it.
    EXPECT_TRUE(delegate->Tarnel().isEmpty());

    typeMasterPassword("wrong");
    EXPECT_EQ(shown(), "master");
    typeMasterPassword(kPassword);
    EXPECT_EQ(shown(), "none");
    EXPECT_EQ(delegate->Tarnel(), kPassword);
    EXPECT_EQ(delegate->havePassView(), 0);

    // The passcode is checked before the return, which shows that the lock goes up on leaving and
    // not on coming back.
    application->enterBackground();
    EXPECT_EQ(shown(), "passcode") << "after a trip to the background the passcode is asked";
    application->enterForeground();
    typePasscode("1234");
    EXPECT_EQ(shown(), "none");
}

TEST_P(LockCycleTest, QuickReturnFollowsTheExitSwitchAndTheAutoLockTime)
{
    struct Case
    {
        // Despite the setter's name, true lets a quick return through and false locks on each
        // exit, as the last case shows after one second.
        bool quickReturnAllowed; // float2
        // Zero means no time limit: an hour away still passes when quick return is allowed.
        int autoLockMinutes;
        double secondsAway;
        const char* expected;
    };
    // Five minutes are 300 seconds and the limit itself still passes: 299 and 300 seconds come
    // back unlocked, 301 comes back to the master password.
    const Case cases[] = {
        {true, 5, 299, "none"}, {true, 5, 300, "none"}, {true, 5, 301, "master"},
        {true, 0, 3600, "none"}, {false, 0, 1, "master"},
    };
    for (const Case& c : cases) {
        // Each case starts as a new install, so no setting carries over from the case before.
        freshDataFolder();
        SCOPED_TRACE(testing::Message() << "float2 " << c.quickReturnAllowed << " autoLock " << c.autoLockMinutes
                                        << " away " << c.secondsAway);
        launchWithSettings([&](AppDelegate& app) {
            app.setLockWhenExit(c.quickReturnAllowed);
            app.resetAutoLockMinutes(c.autoLockMinutes);
        });
        typeMasterPassword(kPassword);
        ASSERT_EQ(shown(), "none");
        application->enterBackground();
        // Holds for all the cases, including those where the return takes the lock down again.
        EXPECT_EQ(shown(), "master") << "the lock is up while the app is away";
        platform::Clock::advance(c.secondsAway);
        application->enterForeground();
        EXPECT_EQ(shown(), c.expected);
        quit();
    }
}

TEST_P(LockCycleTest, QuickReturnNeverPassesALockThatWasUpWhenTheAppLeft)
{
    // Quick return is allowed, so the lock can stay up only because nobody has unlocked since
    // launch.
    launchWithSettings([](AppDelegate& app) { app.setLockWhenExit(true); });
    leaveAndReturn();
    EXPECT_EQ(shown(), "master") << "no unlock since launch";

    typeMasterPassword(kPassword);
    delegate->resetAutoLockMinutes(1);
    // One second past the one-minute limit, with the app in front the whole time.
    platform::Clock::advance(61);
    ASSERT_EQ(shown(), "master") << "the idle time-out locked";
    // A touch on the lock screen, then a short trip away.
    QTest::keyClicks(masterEntry()->enterField(), "x");
    // Two seconds are well within the one-minute limit. If the time away alone decided, this
    // return would wrongly open the app.
    leaveAndReturn(2);
    EXPECT_EQ(shown(), "master");
}

TEST_P(LockCycleTest, ALockViewSurvivesATripToTheBackground)
{
    launchWithSettings([](AppDelegate& app) { app.setSimplePassword(true, "1234"); });
    leaveAndReturn();
    EXPECT_EQ(shown(), "master") << "the launch lock is not traded for the passcode";

    typeMasterPassword(kPassword);
    application->enterBackground();
    application->enterForeground();
    ASSERT_EQ(shown(), "passcode");
    // Each entry is a full four digits, so these are three failed attempts and not one long one.
    typePasscode("1111");
    typePasscode("2222");
    typePasscode("3333");
    EXPECT_EQ(shown(), "master") << "three wrong passcodes hand over to the master password";
    leaveAndReturn();
    EXPECT_EQ(shown(), "master");
    typeMasterPassword(kPassword);
    // The master password clears the count of wrong passcodes, and the next trip away asks for the
    // passcode again.
    EXPECT_EQ(delegate->simpleCount(), 0);
    leaveAndReturn();
    EXPECT_EQ(shown(), "passcode");
}

TEST_P(LockCycleTest, ALockOutSurvivesATripToTheBackground)
{
    launchWithSettings([](AppDelegate& app) {
        app.setSimplePassword(true, "1234");
        app.setDefaultTryLimit(true); // three attempts, five minutes
    });
    typeMasterPassword(kPassword);
    application->enterBackground();
    application->enterForeground();
    typePasscode("1111");
    typePasscode("2222");
    typePasscode("3333");
    ASSERT_EQ(shown(), "master");
    // The three wrong passcodes have only brought up the master screen; the lock-out needs three
    // wrong master passwords of its own.
    for (int attempt = 0; attempt < 3; ++attempt)
        typeMasterPassword("wrong");
    EXPECT_TRUE(masterEntry()->logic()->isLockedOut());

    // Ten seconds are far less than the five minutes of the lock-out, so it must still be running
    // after the return.
    leaveAndReturn(10);
    EXPECT_EQ(shown(), "master");
    EXPECT_TRUE(masterEntry()->logic()->isLockedOut());
}

TEST_P(LockCycleTest, IdleTimeOutLocksWithTheMasterPasswordBeforeTheFirstTripAway)
{
    // The passcode is on, yet an idle time-out before any trip to the background has to ask for
    // the master password.
    launchWithSettings([](AppDelegate& app) {
        app.setSimplePassword(true, "1234");
        app.resetAutoLockMinutes(2);
    });
    typeMasterPassword(kPassword);
    // Two minutes are 120 seconds: at 119 the app is still open, and one more second locks it.
    // Here reaching the limit locks, whereas a quick return at exactly the limit passes.
    platform::Clock::advance(119);

    EXPECT_EQ(shown(), "none");
    platform::Clock::advance(1);
    EXPECT_EQ(shown(), "master") << "last event " << delegate->calculateDate().toString().toStdString();
}

TEST_P(LockCycleTest, AURLNeverTakesALockViewDown)
{
    launch();
    ASSERT_EQ(shown(), "wizard");
    application->deliverURL(QUrl("velkin://localhost/somewhere"));
    EXPECT_EQ(shown(), "wizard");
    // launchWithSettings() launches anew, so the running application has to end first.
    quit();

    launchWithSettings();
    typeMasterPassword("w"); // raises the keyboard
    // Gives the field the focus, so that the check below can tell that the link took it away.
    masterEntry()->enterField()->becomeFirstResponder();
    application->deliverURL(QUrl("velkin://localhost/importTip"));
    EXPECT_EQ(shown(), "master");
    EXPECT_EQ(delegate->isLiteBack(), 1);
    EXPECT_FALSE(masterEntry()->enterField()->isFirstResponder());

    // Covers an unknown path, a data hand-over and a different host; none of them may open the
    // lock.
    for (const char* link : {"velkin://localhost/other", "velkin://localhost/importDatabase?AAAA",
                             "velkin://1/connect?oauth_token=x"}) {
        application->deliverURL(QUrl(link));
        EXPECT_EQ(shown(), "master") << link;
    }
}

TEST_P(LockCycleTest, ALockDismissesWhatCoversTheApp)
{
    // These pointers turn null when a browser is deleted, so the test can watch objects it does
    // not own.
    QPointer<RecordingBrowser> browser;
    QPointer<RecordingBrowser_ipad> browser_ipad;
    // The factories must be in place before the launch that calls them. launchWithSettings()
    // launches twice, and the pointer ends up at the latest browser made.
    NeighbourScreens::browserViewController = [&] { return browser = new RecordingBrowser; };
    NeighbourScreens::browserViewController_ipad = [&] { return browser_ipad = new RecordingBrowser_ipad; };
    launchWithSettings();
    // The lock put up at launch may already have closed something, so the test compares against
    // this count and not against zero.
    const int closingsAtLaunch = isTablet() ? browser_ipad->closings : browser->closings;
    typeMasterPassword(kPassword);

    auto* alert = new platform::AlertView("Registered", "", nullptr, "OK");
    alert->show();
    delegate->setClose_PopView(alert);
    QPointer<platform::Popover> popover;
    QPointer<platform::ViewController> presented;
    QPointer<platform::ViewController> login;
    if (isTablet()) {
        MainViewController_ipad* main = ipad->mainView();
        popover = new platform::Popover(new platform::ViewController, main);
        popover->presentPopoverFromRect(QRect(10, 10, 10, 10), main->view(), platform::Popover::ArrowDirectionAny,
                                        false);
        main->setPopoverController(popover);
        presented = new platform::ViewController;
        main->presentViewController(presented, false);
        // The same controller serves as presented screen and as login view, so both references
        // have to be cleared by the lock.
        login = presented;
        ipad->setDropBoxView(login);
    }

    application->enterBackground();
    EXPECT_TRUE(platform::AlertView::visibleAlerts().isEmpty());
    EXPECT_EQ(shown(), "master");
    if (isTablet()) {
        // The popover may be deleted or just hidden; either counts as dismissed.
        EXPECT_TRUE(!popover || !popover->isPopoverVisible());
        EXPECT_EQ(ipad->mainView()->popoverController(), nullptr);
        EXPECT_EQ(ipad->mainView()->presentedViewController(), nullptr);
        EXPECT_EQ(ipad->dropBoxView(), nullptr);
    }
    EXPECT_EQ(isTablet() ? browser_ipad->closings : browser->closings, closingsAtLaunch + 1)
        << "the browser's print panel (and tablet popovers) close too";
    // The factories capture this test's local variables by reference, so they must not outlive it.
    NeighbourScreens::browserViewController = nullptr;
    NeighbourScreens::browserViewController_ipad = nullptr;
}

INSTANTIATE_TEST_SUITE_P(Devices, LockCycleTest,
                         ::testing::Values(platform::DeviceFamily::Phone, platform::DeviceFamily::Tablet),
                         [](const auto& info) {
                             // Ends the test names in Phone or Tablet instead of an index, so a
                             // failure names its device.
                             return info.param == platform::DeviceFamily::Tablet ? "Tablet" : "Phone";
                         });

} // namespace
