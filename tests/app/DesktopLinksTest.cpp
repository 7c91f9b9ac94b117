// An address the app hands to the desktop when no program there opens it:
// the person is told so on screen, with the address.
#include "LaunchedDevice.h"

#include "AlertTaps.h"
#include "FakeDesktopOpener.h"
#include "WindowTaps.h"
#include "browse/root/Lite_ShowViewController_iphone.h"
#include "browse/root/Lite_ShowViewController_ipad.h"
#include "browse/root/MainHeadView_ipad.h"
#include "browse/root/MainViewController_ipad.h"
#include "browse/root/RootViewController.h"

#include <optional>

namespace {

class DesktopLinks : public LaunchedDevice
{
protected:
    // A desktop whose opener finds no program for any address.
    void desktopWithoutPrograms()
    {
        desktop.emplace();
        desktop->install("echo \"xdg-open: no method available for opening '$1'\" >&2\nexit 3");
    }

    platform::Button* tourStoreButton()
    {
        if (isTablet()) {
            WindowTaps::tap(ipad->mainView()->headView->tourBtn);
            advance(1);
            return ipad->mainView()->lite_ShowController()->storeBtn;
        }
        WindowTaps::tap(iphone->rootController()->browserBtn);
        advance(1);
        return iphone->rootController()->liteViewController()->storeBtn;
    }

    // From the moment the test asks for it, not while the app launches.
    std::optional<FakeDesktopOpener> desktop;
};

TEST_P(DesktopLinks, TheTourStorePageWithNoProgramForItIsSaidOnScreen)
{
    const QString page = QStringLiteral("https://store.example/app/velkin");
    launchWithSettings([&](AppDelegate& app) { app.core().defaults().setObject(page, QStringLiteral("AppStorePageURL")); });
    enterPassword(password);
    ASSERT_EQ(shown(), "none");
    desktopWithoutPrograms();

    WindowTaps::tap(tourStoreButton());
    ASSERT_TRUE(QTest::qWaitFor([] { return AlertTaps::shown("Cannot Open Link") != nullptr; }, 5000));
    EXPECT_EQ(AlertTaps::shown("Cannot Open Link")->message(), "No program on this computer opens " + page + ".");
    AlertTaps::answer("Cannot Open Link", "OK");
    EXPECT_EQ(AlertTaps::shown("Cannot Open Link"), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Devices, DesktopLinks,
                         ::testing::Values(platform::DeviceFamily::Phone, platform::DeviceFamily::Tablet), deviceName);

} // namespace
