/*
 * Gives the base menu the tablet's fixed pane size, title bar and row screens, and can open the
 * cloud screen by itself. The request set by setNeedPush() waits until viewDidAppear(), where it
 * is carried out at most once.
 */
#include "sync/SyncViewController_ipad2.h"

#include "platform/ui/NavigationController.h"
#include "shared/TabletTitleBar.h"
#include "sync/BackUpAndRestoreViewController_ipad2.h"
#include "sync/SdropboxController_ipad.h"
#include "sync/SyncPanel.h"

SyncViewController_ipad2::SyncViewController_ipad2(const SyncContext& sync, QObject* parent)
    : SyncMenuScreen(sync, parent)
{
}

void SyncViewController_ipad2::loadView()
{
    setView(makeView(SyncPanel::Size, TabletTitleBar::make(QStringLiteral("Sync"), [this] { back(); })));
}

void SyncViewController_ipad2::viewDidAppear(bool animated)
{
    SyncMenuScreen::viewDidAppear(animated);
    // Pushed once the push that shows the menu is complete, so that the
    // cloud-sync screen lands on top of it.
    if (!m_needPush || m_pushed || !navigationController())
        return;
    // Set before the push and never cleared: the menu appears again when the cloud screen is
    // popped, and without the flag it would push a new one straight away.
    m_pushed = true;
    navigationController()->pushViewController(cloudScreen(), false);
}

void SyncViewController_ipad2::back()
{
    if (navigationController())
        navigationController()->popViewController(true);
}

platform::ViewController* SyncViewController_ipad2::cloudScreen()
{
    return new SdropboxController_ipad(m_sync);
}

platform::ViewController* SyncViewController_ipad2::backupScreen()
{
    return new BackUpAndRestoreViewController_ipad2(m_sync.screens, m_sync.backup);
}
