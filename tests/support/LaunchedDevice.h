#pragma once

// The app as a person starts it, on a phone or a tablet: a device delegate
// launched by a real application object on a data folder of its own, with
// the clock held still. Lock views come and go in its window, and taps and
// keys are sent to the widgets of that window.
#include "app/TarnelAppDelegate_ipad.h"
#include "app/VelkinAppDelegate_iphone.h"
#include "core/Sarvex.h"
#include "core/model/Category_Plinvo.h"
#include "core/model/Logitem.h"
#include "core/model/Logproperty.h"
#include "core/model/Setting.h"
#include "core/model/TarnelModel.h"
#include "lock/Dremlow.h"
#include "platform/app/Clock.h"
#include "platform/app/Device.h"
#include "platform/app/Paths.h"
#include "platform/store/ManagedObjectContext.h"
#include "platform/ui/AlertView.h"
#include "platform/ui/Application.h"
#include "platform/ui/Button.h"
#include "platform/ui/PageControl.h"
#include "platform/ui/TextField.h"
#include "platform/ui/ViewAnimation.h"
#include "platform/ui/Window.h"
#include "settings/Quorbel.h"

#include "WindowTaps.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

class LaunchedDevice : public ::testing::TestWithParam<platform::DeviceFamily>
{
protected:
    static constexpr const char* password = "correct horse";
    static constexpr const char* hint = "the hint";

    static QDateTime t0() { return QDateTime(QDate(2024, 3, 1), QTime(9, 0)); }

    void SetUp() override
    {
        freshDataFolder();
        platform::Device::setFamily(GetParam());
        platform::Clock::setManual(true);
        platform::Clock::setNow(t0());
        Quorbel::setNetworkCheck([] { return false; });
    }

    void TearDown() override
    {
        quit();
        closeAlerts();
        Quorbel::setNetworkCheck({});
        platform::Clock::setManual(false);
        platform::Paths::setDataFolder({});
    }

    void freshDataFolder()
    {
        data = std::make_unique<QTemporaryDir>();
        platform::Paths::setDataFolder(data->path());
    }

    bool isTablet() const { return GetParam() == platform::DeviceFamily::Tablet; }

    // A new process over the data folder, up to its first frame.
    void launch(const QUrl& url = {})
    {
        startLaunch(url);
        // The launch finishes once the lock screen's first frame is painted.
        EXPECT_TRUE(QTest::qWaitFor([this] { return delegate->isLaunchFinished(); }, 5000));
    }
    // The launch before the event loop ran: nothing painted yet.
    void startLaunch(const QUrl& url = {})
    {
        quit();
        if (isTablet()) {
            auto* tablet = new TarnelAppDelegate_ipad(DataFolder::fromPaths());
            ipad = tablet;
            delegate.reset(tablet);
        } else {
            auto* phone = new VelkinAppDelegate_iphone(DataFolder::fromPaths());
            iphone = phone;
            delegate.reset(phone);
        }
        if (prepare)
            prepare(*delegate);
        application = std::make_unique<platform::Application>(delegate.get());
        application->setWindow(delegate->window());
        application->launch(url);
    }

    void quit()
    {
        if (application)
            application->terminate();
        application.reset();
        Dremlow::sharedDremlow()->setDelegate(nullptr);
        delegate.reset();
        iphone = nullptr;
        ipad = nullptr;
    }

    // A first run that set the master password, the settings changed by
    // `policy`, then a new launch.
    void launchWithSettings(const std::function<void(AppDelegate&)>& policy = {})
    {
        launch();
        Session& session = delegate->core().session();
        session.setAppSetting(delegate->App_FirstEnter_init(password, hint));
        session.setTarnel(password);
        if (policy)
            policy(*delegate);
        delegate->saveContext();
        launch();
    }
    // For a launch's `policy`: a Website item of that uuid and name.
    static std::shared_ptr<Logitem> addWebsiteItem(AppDelegate& app, const QString& uuid, const QString& name)
    {
        auto website = app.core().categories().doGetCategoryByUuid("5450336B-D505-40E9-B7CE-23AF1154B4D3");
        auto item = app.managedObjectContext()->insert<Logitem>();
        item->setUuid(uuid);
        item->setItemValue(Sarvex::encrypt(name, password));
        item->setCategory(website);
        item->setParentUuid(website->uuid());
        return item;
    }
    // The same with the settings row written directly.
    void launchWithStore(const std::function<void(Setting&)>& policy = {})
    {
        launchWithSettings([&](AppDelegate& app) {
            if (policy)
                policy(*app.appSetting());
        });
    }

    // The settings row as the next launch would read it from the file.
    std::shared_ptr<Setting> storedSetting()
    {
        stored = std::make_unique<platform::ManagedObjectContext>(tarnelModel());
        if (!stored->open(QDir(platform::Paths::documentsFolder()).filePath("Tarnel.sqlite")))
            return nullptr;
        const auto rows = stored->fetch<Setting>();
        return rows.empty() ? nullptr : rows.front();
    }

    // Runs what is due now: delayed performs and timers.
    static void settle() { platform::Clock::advance(0); }
    static void advance(double seconds) { platform::Clock::advance(seconds); }

    EnterPssScreen* masterScreen()
    {
        if (isTablet())
            return ipad->enterView();
        return iphone->enterController();
    }
    PasscodeKeypadScreen* keypad()
    {
        if (isTablet())
            return ipad->simlpController();
        return iphone->simpleController();
    }
    FirstIntroductScreen* wizard()
    {
        if (isTablet())
            return ipad->firstIntroductView();
        return iphone->introductController();
    }
    platform::Window* window() { return delegate->window(); }

    // Whether the screen's view is in the window and shown.
    static bool isUp(platform::ViewController* screen)
    {
        return screen->isViewLoaded() && screen->view()->parentWidget() && screen->view()->isVisible();
    }

    // Which lock view shows: "master", "passcode", "wizard" or "none".
    std::string shown()
    {
        std::string up;
        if (isUp(masterScreen()))
            up += "master";
        if (isUp(keypad()))
            up += "passcode";
        if (isUp(wizard()))
            up += "wizard";
        return up.empty() ? "none" : up;
    }

    static void tap(QWidget* widget) { WindowTaps::tap(widget); }

    static void type(platform::TextField* field, const QString& text)
    {
        field->becomeFirstResponder();
        QTest::keyClicks(field, text);
    }

    static void pressReturn(platform::TextField* field) { QTest::keyClick(field, Qt::Key_Return); }

    // Types the password into the master-password screen's emptied field and
    // taps the enter button.
    void enterPassword(const QString& text)
    {
        EnterPssScreen* screen = masterScreen();
        screen->enterField()->clear();
        type(screen->enterField(), text);
        tap(screen->goBtn());
        settle();
    }

    void typePasscode(const QString& digits)
    {
        for (QChar digit : digits)
            WindowTaps::tap(keypad()->keyForTag(digit.digitValue()));
        QCoreApplication::processEvents();
    }

    void leaveAndReturn(double secondsAway = 1)
    {
        application->enterBackground();
        platform::Clock::advance(secondsAway);
        application->enterForeground();
        QCoreApplication::processEvents();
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

    // Whether the entry panel or the lock-out panel of the master-password
    // screen is showing.
    bool showsEntryPanel()
    {
        EnterPssScreen* screen = masterScreen();
        return platform::ViewAnimation::alpha(screen->inputView()) == 1 &&
               platform::ViewAnimation::alpha(screen->lockView()) == 0;
    }
    bool showsLockOutPanel()
    {
        EnterPssScreen* screen = masterScreen();
        return platform::ViewAnimation::alpha(screen->inputView()) == 0 &&
               platform::ViewAnimation::alpha(screen->lockView()) == 1;
    }

    // A saved item "Bank" with a "Login" and a "Password" field.
    std::shared_ptr<Logitem> addLogin(const QString& user, const QString& secret)
    {
        platform::ManagedObjectContext& context = *delegate->core().store().managedObjectContext();
        auto item = context.insert<Logitem>();
        item->setUuid(StoreStack::getAppUuid());
        item->setItemValue(Sarvex::encrypt("Bank", password));
        qint64 order = 0;
        for (const auto& [name, value] : {std::pair{QString("Login"), user}, std::pair{QString("Password"), secret}}) {
            auto field = context.insert<Logproperty>();
            field->setUuid(StoreStack::getAppUuid());
            field->setPropertyName(name);
            field->setPropertyValue(Sarvex::encrypt(value, password));
            field->setOrderNum(order++);
            field->setLogitem(item);
            field->setParentUuid(item->uuid());
        }
        return item;
    }

    // Runs on every new delegate before it launches (the makers of
    // neighbouring screens, for one).
    std::function<void(AppDelegate&)> prepare;
    std::unique_ptr<QTemporaryDir> data;
    std::unique_ptr<DeviceAppDelegate> delegate;
    VelkinAppDelegate_iphone* iphone = nullptr;
    TarnelAppDelegate_ipad* ipad = nullptr;
    std::unique_ptr<platform::Application> application;
    std::unique_ptr<platform::ManagedObjectContext> stored;
};

inline std::string deviceName(const ::testing::TestParamInfo<platform::DeviceFamily>& info)
{
    return info.param == platform::DeviceFamily::Tablet ? "Tablet" : "Phone";
}
