// The Backup & Restore screen on both devices: the server runs exactly while
// the screen shows, the address text once the interfaces are known, the
// failure text when the server cannot start, and the close controls of the
// wizard and the tablet panel.
#include "BackupFixture.h"
#include "StackWindow.h"

#include "platform/app/Clock.h"
#include "platform/app/Device.h"
#include "platform/ui/ActivityIndicatorView.h"
#include "platform/ui/Button.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/NavigationItem.h"
#include "platform/ui/ViewAnimation.h"
#include "platform/ui/Window.h"
#include "sync/BackUpAndRestoreViewController.h"
#include "sync/BackUpAndRestoreViewController_ipad2.h"

#include "WindowTaps.h"

#include <QLabel>
#include <QPointer>
#include <QTcpServer>

namespace {

using platform::DeviceFamily;
using platform::InterfaceTable;

// Records what the server tells its screen.
struct RecordingDelegate : HttpDelegate
{
    // Kept in the same list as the texts, so a test sees the stop in its order among them.
    void stop() override { texts << "<stop>"; }
    void displayInfo(const QString& text) override { texts << text; }
    QStringList texts;
};

// Runs each test once as a phone and once as a tablet. The parameter picks the device family, the
// window and the screen class, and the tests mostly work through the shared BackUpAndRestoreScreen
// type.
class BackupScreen : public BackupFixture, public ::testing::WithParamInterface<DeviceFamily>
{
protected:
    bool tablet() const { return GetParam() == DeviceFamily::Tablet; }

    void SetUp() override
    {
        BackupFixture::SetUp();
        // Set before the window is built, so that everything created from here on sees the right
        // device.
        platform::Device::setFamily(GetParam());
        stack = std::make_unique<StackWindow>(tablet());
        window = stack->window.get();
        nav = stack->nav;
    }

    void TearDown() override
    {
        // The window and its screens go before the base fixture's teardown, as they were built
        // from its parts and backup.
        stack.reset();
        // The family is process-wide; without this, later tests would run as a tablet after the
        // tablet case.
        platform::Device::setFamily(DeviceFamily::Phone);
        BackupFixture::TearDown();
    }

    BackUpAndRestoreScreen* pushScreen()
    {
        BackUpAndRestoreScreen* screen = nullptr;
        if (tablet()) {
            screen = new BackUpAndRestoreViewController_ipad2(parts->context, *backup);
        } else {
            auto* phone = new BackUpAndRestoreViewController(parts->context, *backup);
            // 0 is the ordinary screen; the wizard test passes 1 to get the close button.
            phone->setIsIntroduce(0);
            screen = phone;
        }
        // Pushed without animation, so callers can check the running server straight after this
        // returns.
        nav->pushViewController(screen, false);
        return screen;
    }

    // Lets the address lookup hand its table over.
    static void settle() { serveUntil([] { return false; }, 50); }

    static bool spinning(BackUpAndRestoreScreen* screen)
    {
        // Both are needed: under another screen the indicator still animates but is not visible.
        return screen->showActivity()->isAnimating() && screen->showActivity()->isVisible();
    }

    std::unique_ptr<StackWindow> stack;
    // This and nav point into stack and are valid only until TearDown() resets it.
    platform::Window* window = nullptr;
    platform::NavigationController* nav = nullptr;
};

TEST_P(BackupScreen, ShowsTheAddressOnceTheLookupEnds)
{
    InterfaceTable table;
    table.add({"lo", "127.0.0.1", true, true});
    table.add({"en1", "192.168.7.20", true, false});
    // Set before the screen is pushed, since showing it starts the server and its address lookup.
    backup->setInterfaceTable(table);

    BackUpAndRestoreScreen* screen = pushScreen();
    // These checks come before settle(): until events are served the lookup cannot report, so the
    // label is empty and the spinner turns.
    ASSERT_TRUE(screen->http());
    EXPECT_TRUE(screen->http()->isRunning());
    EXPECT_TRUE(screen->displayUrlLabel()->text().isEmpty());
    EXPECT_TRUE(spinning(screen));

    settle();
    EXPECT_EQ(screen->displayUrlLabel()->text(), QStringLiteral("http://192.168.7.20:%1\n").arg(screen->http()->port()));
    EXPECT_FALSE(spinning(screen));
}

TEST_P(BackupScreen, RunsTheServerExactlyWhileItShows)
{
    BackUpAndRestoreScreen* screen = pushScreen();
    settle();
    Http* first = screen->http();
    // Copied so that the same address can be tried again after the server has stopped.
    const quint16 port = first->port();
    auto pageStatus = [port] {
        return curl({QStringLiteral("http://127.0.0.1:%1/Tarnel.sqlite").arg(port)});
    };
    EXPECT_EQ(pageStatus().status, 200);
    EXPECT_EQ(screen->displayUrlLabel()->text(), QStringLiteral("http://127.0.0.1:%1\n").arg(port));

    // Covered by another screen: stopped, spinner back, label empty.
    nav->pushViewController(new platform::ViewController, false);
    EXPECT_FALSE(first->isRunning());
    EXPECT_TRUE(screen->displayUrlLabel()->text().isEmpty());
    // Only the animation is checked here, as the covered screen is not visible.
    EXPECT_TRUE(screen->showActivity()->isAnimating());
    // With no server there is no HTTP status to compare, so curl's own exit code tells that the
    // connection failed.
    EXPECT_NE(pageStatus().exitCode, 0) << "nothing listens any more";

    // Back again: a fresh server, and no address until its lookup ends.
    nav->popViewController(false);
    // http() is asked again because the screen now has a new server; first is not used past this
    // point.
    ASSERT_TRUE(screen->http());
    EXPECT_TRUE(screen->http()->isRunning());
    EXPECT_TRUE(screen->displayUrlLabel()->text().isEmpty());
    EXPECT_TRUE(spinning(screen));
    settle();
    EXPECT_FALSE(screen->displayUrlLabel()->text().isEmpty());
}

TEST_P(BackupScreen, SaysSoWhenTheServerCannotStart)
{
    QTcpServer taken;
    // The system picks a free port, and taken holds it to the end of the test, so the backup
    // server's attempt to listen there fails.
    ASSERT_TRUE(taken.listen(QHostAddress::LocalHost));
    backup->setPort(taken.serverPort());

    BackUpAndRestoreScreen* screen = pushScreen();
    settle();
    // The server object exists even though it failed to start.
    EXPECT_FALSE(screen->http()->isRunning());
    // Only the beginning is compared, as the reason after it comes from the system.
    EXPECT_TRUE(screen->displayUrlLabel()->text().startsWith("The backup server could not start: "));
    EXPECT_FALSE(screen->displayUrlLabel()->text().contains("http://"));
    EXPECT_FALSE(spinning(screen));
}

TEST_P(BackupScreen, FromTheSyncMenuItHasItsTitleAndNoCloseButton)
{
    BackUpAndRestoreScreen* screen = pushScreen();
    // The tablet screen draws its title as a label in its own view; the phone screen uses the
    // navigation item.
    if (tablet()) {
        auto* label = screen->view()->findChild<QLabel*>("naviLbel");
        ASSERT_TRUE(label);
        EXPECT_EQ(label->text(), "Backup & Restore");
        // Its back control pops it.
        WindowTaps::tap(screen->view()->findChild<platform::Button*>("back"));
        // Animations run on the held clock, so the pop completes only once it is moved on.
        platform::Clock::advance(1);
        EXPECT_NE(nav->topViewController(), screen);
    } else {
        auto* phone = static_cast<BackUpAndRestoreViewController*>(screen);
        EXPECT_EQ(phone->navigationItem()->title(), "Backup & Restore");
        EXPECT_FALSE(phone->cancelBtn()->isVisible());
    }
}

TEST_P(BackupScreen, InsideTheWizardTheCloseButtonClosesIt)
{
    int wizardCloses = 0;
    // The wizard uses the phone class on both devices, so only the device family differs here.
    auto* screen = new BackUpAndRestoreViewController(parts->context, *backup);
    // Turns null when the screen is deleted, so the phone branch can check for that without
    // touching freed memory.
    QPointer<BackUpAndRestoreViewController> alive = screen;
    screen->setIsIntroduce(1);
    screen->setDoCancel_ipad([&] { ++wizardCloses; });
    screen->showViewIn(window->rootViewController()->view());
    ASSERT_TRUE(screen->http() && screen->http()->isRunning());
    EXPECT_TRUE(screen->cancelBtn()->isVisible());
    EXPECT_EQ(platform::ViewAnimation::frame(screen->m_view()).topLeft(), QPoint(20, 40));

    WindowTaps::tap(screen->cancelBtn());
    platform::Clock::advance(1);
    QCoreApplication::processEvents();
    if (tablet()) {
        EXPECT_EQ(wizardCloses, 1) << "the wizard's own action runs";
        // On a tablet the close button only runs the callback, and cancel() leaves the view in its
        // parent, so the test has to delete the screen itself.
        screen->cancel();
        platform::Clock::advance(1);
        EXPECT_TRUE(screen->view()->parentWidget()) << "its own cancel does nothing on a tablet";
        delete screen;
    } else {
        EXPECT_EQ(wizardCloses, 0);
        // Outside a running event loop processEvents() leaves deferred deletions pending, so they
        // are delivered explicitly.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_FALSE(alive) << "slid away and gone, its server with it";
    }
}

INSTANTIATE_TEST_SUITE_P(Devices, BackupScreen, ::testing::Values(DeviceFamily::Phone, DeviceFamily::Tablet),
                         [](const auto& info) { return info.param == DeviceFamily::Tablet ? "Tablet" : "Phone"; });

// Checks which interface the address is taken from: en0 wins over an en1 listed before it,
// loopback and interfaces that are not running are passed over, and with none left the text says
// there is no connection.
TEST(HttpAddressText, FollowsTheInterfaceTable)
{
    struct Case
    {
        const char* label;
        std::vector<InterfaceTable::Entry> entries;
        QString expected;
    };
    const std::vector<Case> cases = {
        {"en0 first", {{"en1", "10.0.0.2", true, false}, {"en0", "10.0.0.1", true, false}}, "http://10.0.0.1:%1\n"},
        {"en1 only", {{"lo", "127.0.0.1", true, true}, {"en1", "10.0.0.2", true, false}}, "http://10.0.0.2:%1\n"},
        {"a Linux interface", {{"lo", "127.0.0.1", true, true}, {"wlp2s0", "10.0.0.3", true, false}},
         "http://10.0.0.3:%1\n"},
        {"loopback only", {{"lo", "127.0.0.1", true, true}}, "Wifi: No Connection!\n"},
        {"nothing running", {{"eth0", "10.0.0.4", false, false}}, "Wifi: No Connection!\n"},
        {"no interfaces", {}, "Wifi: No Connection!\n"},
    };
    StoreFixture store;
    ScreenParts parts(store.core());
    WifiBackup backup(store.core(), parts.alerts);
    backup.setListenAddress(QHostAddress::LocalHost);
    // Port 0 lets the system choose a free one for each server, so the expected text takes its
    // port from http.
    backup.setPort(0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        InterfaceTable table;
        for (const auto& entry : c.entries)
            table.add(entry);
        backup.setInterfaceTable(table);
        std::unique_ptr<Http> http = Http::initWithServer(backup);
        RecordingDelegate delegate;
        // Setting the delegate after the server is created loses nothing, because the lookup
        // reports only once events are served.
        http->setDelegate(&delegate);
        EXPECT_TRUE(delegate.texts.isEmpty()) << "nothing before the lookup ends";
        serveUntil([&] { return !delegate.texts.isEmpty(); }, 2000);
        const QString expected = c.expected.contains("%1") ? c.expected.arg(http->port()) : c.expected;
        // Comparing the whole list also proves that the text was sent just once.
        EXPECT_EQ(delegate.texts, QStringList{expected});
        http->stop();
        // Read without serving events in between, so stop() must tell its delegate before it
        // returns.
        EXPECT_EQ(delegate.texts.last(), "<stop>");
    }
}

} // namespace
