#pragma once

// A settings screen of either device on a navigation stack in a window,
// over a real store, with the screens of other subsystems stood in by named
// screens, opened links and the mail composer slot recorded, and the lookup
// service on 127.0.0.1.
#include "LookupServer.h"
#include "ScreenParts.h"
#include "StoreFixture.h"
#include "TableTaps.h"

#include "shared/AboutLinks.h"
#include "settings/SettingContext.h"
#include "settings/SettingLogic.h"
#include "settings/SettingTable.h"
#include "settings/SettingViewController.h"
#include "settings/SettingViewController_ipad2.h"
#include "platform/app/Analytics.h"
#include "platform/mail/MailComposeViewController.h"
#include "platform/ui/AlertView.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/Window.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QPointer>

#include <gtest/gtest.h>

#include <memory>

class SettingScreenFixture : public ::testing::TestWithParam<bool>
{
protected:
    static constexpr const char* storePage = "https://store.example/app/velkin";

    bool tablet() const { return GetParam(); }

    void SetUp() override
    {
        // The version is process-wide, so TearDown clears it again. The footer, the mail body and
        // the update check are all tested against this 2.3.
        platform::Bundle::setVersion("2.3");
        store = std::make_unique<StoreFixture>();
        parts = std::make_unique<ScreenParts>(store->core());
        platform::UserDefaults& defaults = store->core().defaults();
        defaults.setObject(server.url().toString(), AboutLinks::LookupServiceSetting);
        defaults.setObject(QString::fromLatin1(storePage), AboutLinks::StorePageSetting);
        defaults.setObject(QStringLiteral("help@velkin.example"), AboutLinks::SupportAddressSetting);

        SettingContext context{parts->context, {}, {}, {}, {}, {}, {}, {}, {}};
        // nav is still null here. The callback reads it when called, so it finds the controller
        // made further down.
        context.root.rootController = [this] { return nav.data(); };
        context.passSecurityController = [this] { return standIn("security"); };
        context.syncViewController = [this] { return standIn("sync"); };
        context.syncViewControllerOpeningCloud = [this] { return standIn("syncCloud"); };
        context.mainControlPop = [this] { ++panelCloses; };
        // Makes a composer only when the slot is empty. The slot is a QPointer, so it also empties
        // itself once its composer is deleted.
        context.appMailController = [this] {
            if (!composer)
                composer = new platform::MailComposeViewController(&composers);
            return composer.data();
        };
        context.setAppMailController = [this](platform::MailComposeViewController* replacement) {
            composer = replacement;
        };
        context.doAppSentLink = [this](const QString& link) { links << link; };

        window = std::make_unique<platform::Window>(tablet() ? platform::Window::tabletSize(true)
                                                             : platform::Window::phoneSize(true));
        // Exactly one of phone and ipad is set, and the other stays null. logic() and table()
        // choose by the same parameter, so they don't touch the null one.
        if (tablet())
            screen = ipad = new SettingViewController_ipad2(context);
        else
            screen = phone = new SettingViewController(context);
        nav = new platform::NavigationController(screen);
        window->setRootViewController(nav);
        window->show();
        settle();
    }

    void TearDown() override
    {
        // Visible alerts are shared by the whole process; one left open would be taken by the next
        // test's awaitAlert for its own.
        for (platform::AlertView* alert : platform::AlertView::visibleAlerts())
            alert->dismissWithClickedButtonIndex(0, false);
        // The screen was built over parts and store, so its window goes before them.
        window.reset();
        parts.reset();
        store.reset();
        platform::Bundle::setVersion({});
    }

    // Moves the clock by nothing, which runs the work already due.
    static void settle() { platform::Clock::advance(0); }

    SettingLogic& logic() { return tablet() ? ipad->logic() : phone->logic(); }
    SettingTable* table() { return tablet() ? ipad->table() : phone->table(); }

    void tap(int section, int row)
    {
        tapRow(table()->myTableView(), section, row);
        settle();
    }

    platform::ViewController* top() const { return nav->topViewController(); }

    // The alert on screen, waiting for the network up to a few seconds.
    static platform::AlertView* awaitAlert()
    {
        // Ten seconds at most, in slices of up to 20 ms that keep the event loop running. An alert
        // already on view ends the wait at once, so close the old one before waiting for the next.
        QDeadlineTimer deadline(10000);
        while (platform::AlertView::visibleAlerts().isEmpty() && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        const auto alerts = platform::AlertView::visibleAlerts();
        return alerts.isEmpty() ? nullptr : alerts.last();
    }

    // Flushes first so that events still held in memory are counted. A log that can't be opened
    // reads as empty.
    static QByteArray usageLog()
    {
        platform::Analytics::flush();
        QFile log(platform::Analytics::logFile());
        return log.open(QIODevice::ReadOnly) ? log.readAll() : QByteArray();
    }

    platform::ViewController* standIn(const char* name)
    {
        auto* controller = new platform::ViewController;
        controller->setObjectName(QString::fromLatin1(name));
        return controller;
    }

    // Declared first and so destroyed last, after the screen that sends it requests.
    LookupServer server;
    std::unique_ptr<StoreFixture> store;
    std::unique_ptr<ScreenParts> parts;
    std::unique_ptr<platform::Window> window;
    QPointer<platform::NavigationController> nav;
    platform::ViewController* screen = nullptr;
    SettingViewController* phone = nullptr;
    SettingViewController_ipad2* ipad = nullptr;
    QObject composers;
    QPointer<platform::MailComposeViewController> composer;
    QStringList links;
    int panelCloses = 0;
};
