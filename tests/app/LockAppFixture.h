#pragma once

// The app as a person starts it, on a phone or a tablet, over a store in a
// fresh temporary folder, with the clock held still: the device delegate
// launches it, lock views come and go in its window, and taps and keys are
// sent to the widgets of that window.
#include "TempDocuments.h"

#include "app/TarnelAppDelegate_ipad.h"
#include "app/VelkinAppDelegate_iphone.h"
#include "core/model/Setting.h"
#include "core/model/TarnelModel.h"
#include "lock/ChageSPssController.h"
#include "lock/EnterPssController.h"
#include "lock/FirstIntroductController.h"
#include "platform/app/Clock.h"
#include "platform/app/Paths.h"
#include "platform/store/ManagedObjectContext.h"
#include "platform/ui/AlertView.h"
#include "platform/ui/PageControl.h"
#include "platform/ui/Button.h"
#include "platform/ui/TextField.h"
#include "platform/ui/ViewAnimation.h"
#include "platform/ui/Window.h"

#include <QLabel>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

enum class Device { Phone, Tablet };

inline std::string lockDeviceName(const ::testing::TestParamInfo<Device>& info)
{
    return info.param == Device::Phone ? "Phone" : "Tablet";
}

class LockAppFixture : public ::testing::TestWithParam<Device>
{
protected:
    static constexpr const char* password = "river stone 42";
    static constexpr const char* hint = "the river";

    static QDateTime t0() { return QDateTime::fromMSecsSinceEpoch(1700000000000, Qt::UTC); }

    void SetUp() override
    {
        platform::Paths::setDataFolder(docs.path());
        platform::Clock::setManual(true);
        platform::Clock::setNow(t0());
    }

    void TearDown() override
    {
        closeAlerts();
        app.reset();
        platform::Clock::setManual(false);
        platform::Paths::setDataFolder(QString());
    }

    bool tablet() const { return GetParam() == Device::Tablet; }

    // A new process over the same store.
    void launch()
    {
        closeAlerts();
        app.reset();
        if (tablet())
            app = std::make_unique<TarnelAppDelegate_ipad>(DataFolder::below(docs.path()));
        else
            app = std::make_unique<VelkinAppDelegate_iphone>(DataFolder::below(docs.path()));
        app->didFinishLaunchingWithOptions({});
        settle();
    }

    // A store set up as the wizard leaves it, with the policy changed by
    // `policy`, then a launch over it.
    void launchWithStore(const std::function<void(Setting&)>& policy = {})
    {
        launch();
        auto setting = app->core().seeding().App_FirstEnter_init(password, hint);
        if (policy)
            policy(*setting);
        app->core().store().managedObjectContext()->save();
        launch();
    }

    // The settings row as the next launch would read it from the file.
    std::shared_ptr<Setting> storedSetting()
    {
        stored = std::make_unique<platform::ManagedObjectContext>(tarnelModel());
        if (!stored->open(docs.file("Documents/Tarnel.sqlite")))
            return nullptr;
        const auto rows = stored->fetch<Setting>();
        return rows.empty() ? nullptr : rows.front();
    }

    // Runs what is due now: delayed performs and timers.
    static void settle() { platform::Clock::advance(0); }
    static void advance(double seconds) { platform::Clock::advance(seconds); }

    EnterPssScreen* enterScreen()
    {
        if (tablet())
            return static_cast<TarnelAppDelegate_ipad*>(app.get())->enterView();
        return static_cast<VelkinAppDelegate_iphone*>(app.get())->enterController();
    }
    FirstIntroductScreen* wizard()
    {
        if (tablet())
            return static_cast<TarnelAppDelegate_ipad*>(app.get())->firstIntroductView();
        return static_cast<VelkinAppDelegate_iphone*>(app.get())->introductController();
    }
    PasscodeKeypadScreen* keypad()
    {
        if (tablet())
            return static_cast<TarnelAppDelegate_ipad*>(app.get())->simlpController();
        return static_cast<VelkinAppDelegate_iphone*>(app.get())->simpleController();
    }
    platform::Window* window() { return static_cast<DeviceAppDelegate*>(app.get())->window(); }

    // Whether the screen's view is in the window and shown.
    static bool isUp(platform::ViewController* screen)
    {
        return screen->isViewLoaded() && screen->view()->parentWidget() && screen->view()->isVisible();
    }

    static void tap(QWidget* widget)
    {
        ASSERT_TRUE(widget);
        ASSERT_TRUE(widget->isVisible()) << widget->objectName().toStdString() << " is not on screen";
        QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
    }

    static void type(platform::TextField* field, const QString& text)
    {
        field->becomeFirstResponder();
        QTest::keyClicks(field, text);
    }

    static void pressReturn(platform::TextField* field) { QTest::keyClick(field, Qt::Key_Return); }

    // Types the password into the unlock screen and taps the enter button.
    void enterPassword(const QString& text)
    {
        EnterPssScreen* screen = enterScreen();
        type(screen->enterField(), text);
        tap(screen->goBtn());
        settle();
    }

    static QStringList alertMessages()
    {
        QStringList messages;
        for (platform::AlertView* alert : platform::AlertView::visibleAlerts())
            messages << alert->message();
        return messages;
    }

    static void closeAlerts()
    {
        for (platform::AlertView* alert : platform::AlertView::visibleAlerts())
            alert->dismissWithClickedButtonIndex(alert->cancelButtonIndex(), false);
    }

    // Whether the entry panel (true) or the lock-out panel is showing.
    bool showsEntryPanel()
    {
        EnterPssScreen* screen = enterScreen();
        return platform::ViewAnimation::alpha(screen->inputView()) == 1 &&
               platform::ViewAnimation::alpha(screen->lockView()) == 0;
    }
    bool showsLockOutPanel()
    {
        EnterPssScreen* screen = enterScreen();
        return platform::ViewAnimation::alpha(screen->inputView()) == 0 &&
               platform::ViewAnimation::alpha(screen->lockView()) == 1;
    }

    TempDocuments docs;
    std::unique_ptr<AppDelegate> app;
    std::unique_ptr<platform::ManagedObjectContext> stored;
};
