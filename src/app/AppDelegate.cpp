/*
 * Builds one app instance's collaborators and connects them through callbacks. Failures of the
 * store and links that do not open end in tellFailure, and the sync helper reports its changes and
 * failed saves back to the delegate. Some hooks are process-wide and capture the delegate, so the
 * destructor has to clear them.
 */
#include "app/AppDelegate.h"

#include "app/LiteHandOver.h"
#include "app/StoreStopWindow.h"
#include "core/StoreStopNotice.h"
#include "lock/Dremlow.h"
#include "lock/WizardBackupScreen.h"
#include "platform/ui/SchemeHandlers.h"
#include "sync/BackUpAndRestoreViewController.h"

#include <QDir>

AppDelegate::AppDelegate(const DataFolder& folder, QObject* parent)
    : QObject(parent)
    , m_core(folder)
    , m_screens{m_core, m_theme, m_alerts, m_snapshot, m_notifications}
    , m_lock(m_screens, *this)
    , m_browse{m_screens, nullptr, {}}
    , m_browser{m_screens, {}, {}, {}, {}}
    , m_dropboxHelper(m_core)
    , m_rating(m_core.session(), m_alerts, m_core.defaults())
    , m_wifiBackup(m_core, m_alerts)
{
    m_core.cloud().setKeeper(&m_dropboxHelper);
    // A plain function that captures no delegate, so the destructor can leave it set.
    StoreStopNotice::set(&StoreStopWindow::show);
    m_core.store().setFailureHandler(
        [this](const QString& title, const QString& message) { tellFailure(title, message); });
    // An address handed to the desktop that no program there opens.
    platform::SchemeHandlers::setOpenFailedHandler([this](const QUrl& url) {
        tellFailure(QStringLiteral("Cannot Open Link"),
                         QStringLiteral("No program on this computer opens %1.").arg(url.toDisplayString()));
    });
    // These callbacks belong to a member of the delegate and end with it, so they need no
    // clearing.
    m_dropboxHelper.setAfterChange([this] { dropbox_ServToLacl_FlashDate_UI(); });
    m_dropboxHelper.setSyncTold([this] { dropbox_SyncTold(); });
    m_dropboxHelper.setSaveFailed([this] { tellSyncSaveFailed(); });
    // The wizard's restore button shows the backup screen of the instance
    // made last (a process has one).
    WizardBackupScreen::make = [this](std::function<void()> cancel) -> platform::ViewController* {
        auto* screen = new BackUpAndRestoreViewController(m_screens, m_wifiBackup);
        screen->setIsIntroduce(1);
        screen->setDoCancel_ipad(std::move(cancel));
        return screen;
    };
}

// The body runs before the members are destroyed, so m_lock is still there to name its idle
// object.
AppDelegate::~AppDelegate()
{
    // The activity hook outlives every delegate; it must not call a gone one.
    Dremlow::forgetDelegate(&m_lock.idle());
    WizardBackupScreen::make = nullptr;
    platform::SchemeHandlers::setOpenFailedHandler({});
}

// Made on the first call and kept, so later calls share one object and its work folder.
LiteHandOver& AppDelegate::liteHandOver()
{
    if (!m_liteHandOver) {
        const QString work = QDir(m_core.folder().temporary).filePath(QStringLiteral("lite-import"));
        m_liteHandOver = std::make_unique<LiteHandOver>(m_core, m_alerts, work);
    }
    return *m_liteHandOver;
}
