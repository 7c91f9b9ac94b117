/*
 * Runs a browser test on one device family at a time: the test parameter picks the phone or the
 * tablet controller, and everything after that goes through the BrowserPage that either one holds.
 * SetUp builds the window and the controller and shows them before it takes the page, so page is
 * null until SetUp has run. Tests start loads with handOver or open, wait for the engine with
 * timed waits, and move platform::Clock by hand for the browser's delayed work. TearDown closes
 * what is shown outside the window first, then the window.
 */
#pragma once

// A browser twin of the device under test shown in its own window over the
// browser fixture's store, with helpers to load pages, tap and read.
#include "BrowserFixture.h"

#include "browser/BrowserPage.h"
#include "browser/BrowserViewController.h"
#include "browser/BrowserViewController_ipad.h"
#include "platform/app/Clock.h"
#include "platform/app/Device.h"
#include "platform/ui/ActionSheet.h"
#include "platform/ui/AlertView.h"
#include "platform/ui/Button.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/TextField.h"
#include "platform/ui/Window.h"

#include "WindowTaps.h"

#include <QAbstractButton>
#include <QCoreApplication>

class BrowserScreenTest : public BrowserFixture, public ::testing::WithParamInterface<platform::DeviceFamily>
{
protected:
    void SetUp() override
    {
        // The family is set before a window or controller exists, so code that asks for it while
        // being built sees the device under test.
        platform::Device::setFamily(GetParam());
        if (isTablet()) {
            window = std::make_unique<platform::Window>(platform::Window::tabletSize(true));
            tablet = new BrowserViewController_ipad(context);
            window->setRootViewController(tablet);
            screen = tablet;
        } else {
            window = std::make_unique<platform::Window>(platform::Window::phoneSize(true));
            phone = new BrowserViewController(context);
            window->setRootViewController(new platform::NavigationController(phone));
            screen = phone;
        }
        window->makeKeyAndVisible();
        page = isTablet() ? tablet->page() : phone->page();
    }

    void TearDown() override
    {
        // Alerts and sheets are listed for the whole process, so one left open here would show up
        // in the next test's alertMessages().
        for (platform::AlertView* alert : platform::AlertView::visibleAlerts())
            alert->dismissWithClickedButtonIndex(alert->cancelButtonIndex(), false);
        for (platform::ActionSheet* sheet : platform::ActionSheet::visibleSheets())
            sheet->dismissWithClickedButtonIndex(sheet->cancelButtonIndex(), false);
        window.reset();
        platform::Device::setFamily(platform::DeviceFamily::Phone);
    }

    bool isTablet() const { return GetParam() == platform::DeviceFamily::Tablet; }

    // The hand-over of an item's Open: mode, address, item, showing.
    void handOver(const QUrl& url, const std::shared_ptr<Logitem>& item, qint64 mode)
    {
        // Mode, address and item must be in place before initWeb, which starts the load that uses
        // them.
        page->setSelectMode(mode);
        page->setURL(url);
        page->setCurrent_logitem(item);
        page->initWeb();
    }

    // Loads url and waits until the browser has heard its load finish.
    bool open(const QUrl& url)
    {
        page->loadURL(url);
        // On a timeout this returns false instead of failing the test, so the caller has to check
        // it.
        return QTest::qWaitFor([&] { return page->urlToLoad() == url && !page->webView()->isLoading(); },
                               kPageTimeout);
    }

    static void tap(QAbstractButton* button) { WindowTaps::tap(button); }
    // Taps the sheet's button of that title.
    static void pressSheetButton(platform::ActionSheet* sheet, const QString& title)
    {
        // A failed ASSERT leaves only this helper; the calling test carries on.
        ASSERT_TRUE(sheet && sheet->isVisible());
        for (int i = 0; i < sheet->numberOfButtons(); ++i) {
            if (sheet->buttonTitleAtIndex(i) == title) {
                tap(sheet->buttonAt(i));
                processEvents();
                return;
            }
        }
        FAIL() << "no button " << title.toStdString();
    }
    static void processEvents()
    {
        // Handling one event may queue another, hence several rounds. This does not wait for the
        // engine or the server.
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
    }

    static QStringList alertMessages()
    {
        QStringList messages;
        for (platform::AlertView* alert : platform::AlertView::visibleAlerts())
            messages << alert->title() + "|" + alert->message();
        return messages;
    }

    std::unique_ptr<platform::Window> window;
    // After SetUp just one of phone and tablet is set; the other stays null.
    BrowserViewController* phone = nullptr;
    BrowserViewController_ipad* tablet = nullptr;
    platform::ViewController* screen = nullptr;
    BrowserPage* page = nullptr;
};

inline std::string deviceName(const ::testing::TestParamInfo<platform::DeviceFamily>& info)
{
    return info.param == platform::DeviceFamily::Tablet ? "Tablet" : "Phone";
}
