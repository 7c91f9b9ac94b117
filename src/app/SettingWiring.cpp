// What the settings screens of a device are given.
#include "app/DeviceAppDelegate.h"

SettingContext DeviceAppDelegate::settingContext()
{
    // Five callbacks are filled here. The device's delegate adds passSecurityController to its
    // copy, and the tablet mainControlPop as well.
    SettingContext settings{screens(), rootHooks(), {}, {}, {}, {}, {}, {}, {}};
    settings.appMailController = [this] { return appMailController(); };
    settings.setAppMailController = [this](platform::MailComposeViewController* composer) {
        setAppMailController(composer);
    };
    settings.doAppSentLink = [this](const QString& link) { doAppSentLink(link); };
    settings.syncViewController = [this] { return makeSyncViewController(); };
    // The argument matters on a tablet only; the phone's sync screen is built the same either way.
    settings.syncViewControllerOpeningCloud = [this] { return makeSyncViewController(true); };
    return settings;
}
