#pragma once

#include "platform/ui/ViewController.h"

// What the tablet main screen asks of the settings screen it shows as a
// centre panel. The settings subsystem's tablet screen implements it.
class SettingScreen_ipad : public platform::ViewController
{
    Q_OBJECT

public:
    using platform::ViewController::ViewController;

    // Opens the cloud-sync screen on the settings stack at once.
    virtual void pushSyncView() = 0;
};
