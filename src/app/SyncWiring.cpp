// What the sync screens of a device are given, and the Sync menu the
// settings screen opens.
#include "app/AppDelegate.h"

#include "platform/app/Device.h"
#include "sync/SdropboxController.h"
#include "sync/SyncViewController.h"
#include "sync/SyncViewController_ipad2.h"

SyncContext AppDelegate::syncContext()
{
    // The two empty callbacks are set below. Both lead back to this delegate, so the sync screens
    // need not know which device they run on.
    SyncContext sync{m_screens, m_dropboxHelper, m_wifiBackup, {}, {}};
    sync.setControllViewFrame_isFull = [this](bool full) { setControllViewFrame_isFull(full); };
    // On a tablet this ends in an override that keeps the login screen, so that
    // dismissCoveringScreens() can close it.
    sync.setDropBoxView = [this](platform::ViewController* login) { setDropBoxView(login); };
    return sync;
}

platform::ViewController* AppDelegate::makeSyncViewController(bool needPush)
{
    // Only the tablet's menu is told needPush, and it is told before the caller gets it, so the
    // value is there when the menu is shown.
    if (platform::Device::isTablet()) {
        auto* menu = new SyncViewController_ipad2(syncContext());
        menu->setNeedPush(needPush);
        return menu;
    }
    return new SyncViewController(syncContext());
}

platform::ViewController* AppDelegate::makePresentedSdropboxController()
{
    auto* screen = new SdropboxController(syncContext());
    screen->setBackStly(1);
    return screen;
}
