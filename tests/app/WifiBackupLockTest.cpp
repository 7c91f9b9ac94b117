// The Wi-Fi backup server under a lock: a lock view laid over the Backup &
// Restore screen hides it, so its server stops and nothing is served; the
// unlock shows the screen again with a new server.
#include "LaunchedDevice.h"
#include "Serving.h"

#include "browse/CateShowItemController.h"
#include "browse/CateShowItemController_ipad.h"
#include "browse/root/MainViewController_ipad.h"
#include "browse/root/RootViewController.h"
#include "platform/http/InterfaceTable.h"
#include "platform/ui/NavigationController.h"
#include "sync/BackUpAndRestoreViewController.h"
#include "sync/Http.h"
#include "sync/WifiBackup.h"

#include <QHostAddress>

// Runs the app with the Backup & Restore screen on the browsing stack and downloads the store file
// over a real loopback connection before, during and after each kind of lock. SetUp configures the
// server before it creates the screen, and the test reaches the running server through the screen
// pointer kept here. Each pass of the loop ends unlocked with a server running, which is where the
// next pass starts.
class WifiBackupLock : public LaunchedDevice
{
protected:
    void SetUp() override
    {
        LaunchedDevice::SetUp();
        launchWithStore([](Setting& setting) { setting.setAutoLockTime(1); });
        enterPassword(password);
        ASSERT_EQ(shown(), "none");
        WifiBackup& backup = delegate->wifiBackup();
        backup.setListenAddress(QHostAddress::LocalHost);
        // Port 0 lets the system choose a free port, so the real number has to be read from the
        // running server.
        backup.setPort(0);
        platform::InterfaceTable table;
        table.add({QStringLiteral("en0"), QStringLiteral("127.0.0.1"), true, false});
        backup.setInterfaceTable(table);

        auto* backupScreen = new BackUpAndRestoreViewController(delegate->screens(), backup);
        backupScreen->setIsIntroduce(0);
        platform::NavigationController* stack = isTablet()
            ? ipad->mainView()->categorgContor()->navigationController()
            : iphone->rootController()->cateshowContor()->navigationController();
        ASSERT_TRUE(stack);
        stack->pushViewController(backupScreen, false);
        settle();
        screen = backupScreen;
    }

    // The status of a download of the store file, or 0 when nothing answers.
    static int download(quint16 port)
    {
        // The time limit turns a port that accepts but stays silent into a curl failure, so it
        // also counts as 0.
        const CurlResult result = curl({QStringLiteral("--max-time"), QStringLiteral("10"),
                                        QStringLiteral("http://127.0.0.1:%1/Tarnel.sqlite").arg(port)});
        return result.exitCode == 0 ? result.status : 0;
    }

    bool serving() const { return screen->http() && screen->http()->isRunning(); }

    // A QPointer turns null when the screen is deleted, so each pass can assert that the screen
    // outlived the previous lock.
    QPointer<BackUpAndRestoreViewController> screen;
};

TEST_P(WifiBackupLock, NothingIsServedWhileALockViewCoversTheScreen)
{
    const std::pair<const char*, std::function<void()>> locks[] = {
        {"idle lock", [] { advance(60); }},
        {"window left", [this] { application->enterBackground(); }},
    };
    for (const auto& [name, lock] : locks) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(screen);
        ASSERT_TRUE(serving());
        // Kept for the probe under the lock, when there may be no server left to ask. The server
        // after the unlock may have another port, so that one is read afresh.
        const quint16 before = screen->http()->port();
        EXPECT_EQ(download(before), 200);

        lock();
        ASSERT_EQ(shown(), "master");
        EXPECT_FALSE(serving());
        EXPECT_EQ(download(before), 0) << "nothing listens under the lock";

        application->enterForeground();
        if (shown() == "master")
            enterPassword(password);
        ASSERT_EQ(shown(), "none");
        ASSERT_TRUE(serving());
        EXPECT_EQ(download(screen->http()->port()), 200);
    }
}

INSTANTIATE_TEST_SUITE_P(Devices, WifiBackupLock,
                         ::testing::Values(platform::DeviceFamily::Phone, platform::DeviceFamily::Tablet), deviceName);
