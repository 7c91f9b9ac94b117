#pragma once

#include "shared/ScreenContext.h"

#include <functional>

class DropboxSyncHelper;
class WifiBackup;

namespace platform {
class ViewController;
}

// What the sync screens of one app instance are given: the screen context,
// the cloud-sync keeper, the Wi-Fi backup and the device delegate's hooks
// they call. The app layer fills it; a hook left empty does nothing.
struct SyncContext
{
    ScreenContext screens;
    DropboxSyncHelper& helper;
    WifiBackup& backup;
    // Phone: the root screen's bottom bar hidden (full) or shown.
    std::function<void(bool full)> setControllViewFrame_isFull;
    // Tablet: the cloud service's login, which putting up the lock dismisses.
    std::function<void(platform::ViewController* login)> setDropBoxView;
};
