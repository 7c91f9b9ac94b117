#pragma once

// A device delegate launched by a real application object on a data folder of
// its own, with the clock in manual mode, for tests driven through the window.
#include "app/TarnelAppDelegate_ipad.h"
#include "app/VelkinAppDelegate_iphone.h"

#include "lock/Dremlow.h"
#include "platform/ui/Application.h"
#include "platform/app/Clock.h"
#include "platform/app/Device.h"
#include "platform/app/Paths.h"
#include "platform/ui/AlertView.h"
#include "platform/ui/Button.h"
#include "platform/ui/TextField.h"
#include "platform/ui/Window.h"
#include "settings/Quorbel.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>


inline const QString kPassword = QStringLiteral("correct horse");

class LaunchedDevice : public ::testing::TestWithParam<platform::DeviceFamily>
{
protected:
    void SetUp() override
    {
        freshDataFolder();
        platform::Device::setFamily(GetParam());
        platform::Clock::setManual(true);
        platform::Clock::setNow(QDateTime(QDate(2024, 3, 1), QTime(9, 0)));
        Quorbel::setNetworkCheck([] { return false; });
    }

    void TearDown() override
    {
        quit();
        for (platform::AlertView* alert : platform::AlertView::visibleAlerts())
            alert->dismissWithClickedButtonIndex(alert->cancelButtonIndex(), false);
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

    void launch(const QUrl& url = {})
    {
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
        QCoreApplication::processEvents();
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

    // A first run that set the master password, then a new launch.
    void launchWithSettings(const std::function<void(AppDelegate&)>& policy = {})
    {
        launch();
        delegate->core().session().setAppSetting(delegate->core().seeding().App_FirstEnter_init(kPassword, "the hint"));
        delegate->core().session().setTarnel(kPassword);
        if (policy)
            policy(*delegate);
        delegate->core().store().saveContext();
        quit();
        launch();
    }

    platform::ViewController* masterScreen()
    {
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
    EnterPssScreen* masterEntry() { return static_cast<EnterPssScreen*>(masterScreen()); }
    PasscodeKeypadScreen* passcodeEntry() { return static_cast<PasscodeKeypadScreen*>(keypad()); }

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

    void typeMasterPassword(const QString& text)
    {
        platform::TextField* field = masterEntry()->enterField();
        field->clear();
        QTest::keyClicks(field, text);
        QTest::mouseClick(masterEntry()->goBtn(), Qt::LeftButton);
        QCoreApplication::processEvents();
    }

    void typePasscode(const QString& digits)
    {
        for (QChar digit : digits)
            QTest::mouseClick(passcodeEntry()->keyForTag(digit.digitValue()), Qt::LeftButton);
        QCoreApplication::processEvents();
    }

    void leaveAndReturn(double secondsAway = 1)
    {
        application->enterBackground();
        platform::Clock::advance(secondsAway);
        application->enterForeground();
        QCoreApplication::processEvents();
    }

    // Runs on every new delegate before it launches (the makers of
    // neighbouring screens, for one).
    std::function<void(AppDelegate&)> prepare;
    std::unique_ptr<QTemporaryDir> data;
    std::unique_ptr<DeviceAppDelegate> delegate;
    VelkinAppDelegate_iphone* iphone = nullptr;
    TarnelAppDelegate_ipad* ipad = nullptr;
    std::unique_ptr<platform::Application> application;
};

inline std::string deviceName(const ::testing::TestParamInfo<platform::DeviceFamily>& info)
{
    return info.param == platform::DeviceFamily::Tablet ? "Tablet" : "Phone";
}
