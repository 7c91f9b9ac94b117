#pragma once

#include "shared/RootHooks.h"
#include "shared/ScreenContext.h"

#include <QString>
#include <QUrl>

#include <functional>

namespace platform {
class MailComposeViewController;
class ViewController;
}

// What the settings screens of one app instance are given. The rows lead
// to screens of other subsystems, which the app layer makes for the device;
// a maker left empty leaves its row without an action.
struct SettingContext
{
    ScreenContext screens;
    // rootController presents the feedback mail.
    RootHooks root;

    // The Security settings screen of the device.
    std::function<platform::ViewController*()> passSecurityController;
    // The sync menu of the device.
    std::function<platform::ViewController*()> syncViewController;
    // Tablet: the sync menu told to open the cloud-sync screen at once.
    std::function<platform::ViewController*()> syncViewControllerOpeningCloud;
    // Tablet: closes the centre panel that shows the settings.
    std::function<void()> mainControlPop;

    // The app's mail composer slot: made on first access when none is held.
    std::function<platform::MailComposeViewController*()> appMailController;
    std::function<void(platform::MailComposeViewController* composer)> setAppMailController;
    // Leaves the app for the address.
    std::function<void(const QString& link)> doAppSentLink;

    // Leaves the app for a web address; an address of another scheme, from
    // a configuration or a reply, opens nothing.
    void openWebAddress(const QUrl& url) const;
};
