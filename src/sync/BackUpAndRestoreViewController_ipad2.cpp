/*
 * Lays out the tablet form of the backup screen, a fixed-size panel with a title bar over its top
 * edge, and starts the activity indicator once the view has loaded. The bar's back control runs
 * cancel(), which goes back through the navigation controller.
 */
#include "sync/BackUpAndRestoreViewController_ipad2.h"

#include "platform/ui/ActivityIndicatorView.h"
#include "platform/ui/NavigationController.h"
#include "shared/TabletTitleBar.h"
#include "sync/SyncPanel.h"

BackUpAndRestoreViewController_ipad2::BackUpAndRestoreViewController_ipad2(const ScreenContext& screens,
                                                                           WifiBackup& backup, QObject* parent)
    : BackUpAndRestoreScreen(screens, backup, parent)
{
}

void BackUpAndRestoreViewController_ipad2::loadView()
{
    QWidget* view = makeView(SyncPanel::Size, TabletTitleBar::Height + 20);
    QWidget* bar = TabletTitleBar::make(QStringLiteral("Backup & Restore"), [this] { cancel(); });
    bar->setParent(view);
    bar->setGeometry(0, 0, SyncPanel::Size.width(), TabletTitleBar::Height);
    setView(view);
}

void BackUpAndRestoreViewController_ipad2::viewDidLoad()
{
    showActivity()->startAnimating();
}

void BackUpAndRestoreViewController_ipad2::cancel()
{
    // Outside a navigation stack there is nothing to pop, and the call does nothing.
    if (navigationController())
        navigationController()->popViewController(true);
}
