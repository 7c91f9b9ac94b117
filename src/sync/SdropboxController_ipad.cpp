/*
 * Fits the shared cloud-sync screen to the tablet: a fixed panel size, a title bar whose control
 * pops the screen, and a hook that receives the presented login.
 */
#include "sync/SdropboxController_ipad.h"

#include "platform/ui/NavigationController.h"
#include "shared/TabletTitleBar.h"
#include "sync/SyncPanel.h"

SdropboxController_ipad::SdropboxController_ipad(const SyncContext& sync, QObject* parent)
    : SdropboxScreen(sync, 50, parent)
{
}

void SdropboxController_ipad::loadView()
{
    setView(makeView(SyncPanel::Size, TabletTitleBar::make(QStringLiteral("Record Service Sync"), [this] { cancel(); })));
}

// Passes on whatever this screen presents at that moment, so it has to run after the link call
// that puts the login up.
void SdropboxController_ipad::didSwitchOn()
{
    if (m_sync.setDropBoxView)
        m_sync.setDropBoxView(presentedViewController());
}

void SdropboxController_ipad::cancel()
{
    if (navigationController())
        navigationController()->popViewController(true);
}
