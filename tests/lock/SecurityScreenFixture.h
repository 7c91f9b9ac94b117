/*
 * Runs each screen test twice, as phone and as tablet, with the bool parameter choosing the window
 * size, the controller class and whether the navigation bar shows. SetUp lets the base fixture go
 * first, then switches the clock to manual, registers the app as the shared delegate and builds
 * the window around the screen. TearDown undoes this from the window back to the base. The clock
 * mode and the delegate are shared beyond one test, so a test that calls one of the two methods by
 * hand must call the other as well.
 */
#pragma once

// The Security screen on a navigation stack in a phone or tablet window,
// with taps sent through the window.
#include "TableTaps.h"
#include "SecurityFixture.h"

#include "lock/Dremlow.h"
#include "lock/security/PassSecurityController.h"
#include "lock/security/PassSecurityController_ipad.h"
#include "platform/app/Clock.h"
#include "platform/ui/Button.h"
#include "platform/ui/NavigationBar.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/TableView.h"
#include "platform/ui/TableViewCell.h"
#include "platform/ui/Window.h"

#include "WindowTaps.h"

#include <QLabel>
#include <QTest>

class SecurityScreenFixture : public SecurityFixture, public ::testing::WithParamInterface<bool>
{
protected:
    bool tablet() const { return GetParam(); }

    void SetUp() override
    {
        SecurityFixture::SetUp();
        platform::Clock::setManual(true);
        // As at launch, the activity hook reports to this app's delegate.
        Dremlow::sharedDremlow()->setDelegate(&app->idle());
        window = std::make_unique<platform::Window>(tablet() ? platform::Window::tabletSize(true)
                                                             : platform::Window::phoneSize(false));
        // The tablet controller derives from the phone one, so tests reach both through the same
        // pointer.
        security = tablet() ? new PassSecurityController_ipad(*app) : new PassSecurityController(*app);
        nav = new platform::NavigationController(security);
        // The tablet screens carry a title bar of their own, with the back button that goBack
        // looks for.
        nav->setNavigationBarHidden(tablet());
        window->setRootViewController(nav);
        window->show();
    }

    void TearDown() override
    {
        // The window goes first, while the app and the delegate its screens may use are still
        // there.
        window.reset();
        Dremlow::sharedDremlow()->setDelegate(nullptr);
        platform::Clock::setManual(false);
        SecurityFixture::TearDown();
    }

    template <class T>
    T* top() const
    {
        // Gives null when another kind of screen is on top. Asking for a phone class also finds
        // the tablet class derived from it.
        return dynamic_cast<T*>(nav->topViewController());
    }

    static QStringList rowTexts(platform::TableView* table, int section)
    {
        QStringList texts;
        for (int row = 0; row < table->numberOfRowsInSection(section); ++row) {
            // Brings the row into view before its cell is read, so that lists taller than the
            // window can be read to their end.
            table->scrollToRowAtIndexPath({section, row}, platform::TableView::ScrollPosition::None, false);
            texts << table->cellForRowAtIndexPath({section, row})->textLabel()->text();
        }
        return texts;
    }

    // Rows showing a mark (any accessory view), by row number.
    static QList<int> markedRows(platform::TableView* table)
    {
        QList<int> rows;
        for (int row = 0; row < table->numberOfRowsInSection(0); ++row) {
            if (table->cellForRowAtIndexPath({0, row})->accessoryView())
                rows << row;
        }
        return rows;
    }

    // The back control of the tablet's title bar, or the bar's back button.
    void goBack()
    {
        if (tablet()) {
            auto* back = nav->topViewController()->view()->findChild<platform::Button*>("back");
            // A failed ASSERT leaves only this helper; the calling test goes on.
            ASSERT_TRUE(back);
            WindowTaps::tap(back);
        } else {
            WindowTaps::tap(nav->navigationBar()->backButton());
        }
    }

    std::unique_ptr<platform::Window> window;
    // nav and security are set anew by SetUp, so copies taken before a TearDown must not be used
    // afterwards.
    platform::NavigationController* nav = nullptr;
    PassSecurityController* security = nullptr;
};

// Inline, because a header included by several test sources would otherwise define it more than
// once.
inline std::string deviceName(const ::testing::TestParamInfo<bool>& info)
{
    return info.param ? "Tablet" : "Phone";
}
