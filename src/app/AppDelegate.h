#pragma once

#include "browse/BrowseContext.h"
#include "shared/BrowserContext.h"
#include "core/AppCore.h"
#include "lock/LockHost.h"
#include "lock/LockServices.h"
#include "platform/app/NotificationCenter.h"
#include "platform/app/ApplicationDelegate.h"
#include "settings/Quorbel.h"
#include "shared/AlertRegistry.h"
#include "shared/ScreenContext.h"
#include "shared/Theme.h"
#include "shared/ViewSnapshot.h"
#include "sync/DropboxSyncHelper.h"
#include "sync/SyncContext.h"
#include "sync/WifiBackup.h"

#include <QObject>
#include <QPointer>
#include <QUrl>

#include <memory>

class ImagePickerController;
class LiteHandOver;

namespace platform {
class MailComposeViewController;
class ViewController;
}

// The application delegate of one app instance: it owns the instance's
// collaborators, wires them to one another, and answers the application
// object's life cycle and URLs. The names other parts of the app know it by
// stay here as short forwarders to the collaborator that does the work. On
// its own it puts up no lock views; the device delegates do.
class AppDelegate : public QObject, public platform::ApplicationDelegate, public LockHost
{
    Q_OBJECT

public:
    explicit AppDelegate(const DataFolder& folder, QObject* parent = nullptr);
    ~AppDelegate() override;

    // The collaborators.
    AppCore& core() { return m_core; }
    const ScreenContext& screens() const { return m_screens; }
    LockServices& lock() { return m_lock; }
    BrowseContext& browse() { return m_browse; }
    BrowserContext& browser() { return m_browser; }
    Theme& theme() { return m_theme; }
    AlertRegistry& alerts() { return m_alerts; }
    ViewSnapshot& snapshot() { return m_snapshot; }
    platform::NotificationCenter& notifications() { return m_notifications; }
    Quorbel& rating() { return m_rating; }
    DropboxSyncHelper* dropboxHelper() { return &m_dropboxHelper; }
    DefaultWebsiteHelp* defaultWebHelper() { return &m_core.defaultWebHelper(); }
    // The lite edition's hand-over of its data.
    LiteHandOver& liteHandOver();
    // The Wi-Fi backup page and the restore it leads to.
    WifiBackup& wifiBackup() { return m_wifiBackup; }

    // Launch, life cycle and URL entry. A launch begins, then finishes with
    // the store's launch repairs; the device delegates put the lock screen
    // on the window in between.
    bool didFinishLaunchingWithOptions(const QVariantMap& launchOptions) override;
    void beginLaunch(const QVariantMap& launchOptions);
    virtual void finishLaunch() { enterCheck(); }
    bool openURL(const QUrl& url) override;
    void didEnterBackground() override;
    void willTerminate() override;
    // stly 0: at launch, the URL from the launch options; 1: a URL sent to
    // the running app.
    void firstDataTransfor_openURL_stly(const QVariantMap& launchOptions, const QUrl& url, int stly);

    // The lock cycle; the device delegates carry it out.
    virtual void initData() {}
    void addPassword() override {}
    virtual void removeAllPassView() {}
    void simpPassToPlinvo() override {}
    void PlinvoToIntroduct() override {}
    void refreshAfterUnlock() override {}
    void setControllViewFrame_isFull(bool) override {}
    void appLaunched() override { m_rating.appLaunched(); }

    // After a sync pass changed local data: dismisses what is shown and
    // posts "dropbox_notifiction_name".
    void dropbox_ServToLacl_FlashDate_UI();
    // Once the record service has answered after such a change: with no
    // lock screen up, SyncTip. A change that only reached the datastore's
    // copy, the service being out of reach, is not told.
    void dropbox_SyncTold();
    // "Record Service sync successed." for two seconds.
    void SyncTip();
    // Leaves the app for the URL; a text that is no URL opens nothing.
    void doAppSentLink(const QString& link);
    // A change the store could not take, an erase it could not do, an
    // address the desktop could not open: an alert with a fixed title and
    // "OK", unless the same one shows already.
    void tellFailure(const QString& title, const QString& message);

    // Store stack and session.
    platform::ManagedObjectContext* managedObjectContext() { return m_core.store().managedObjectContext(); }
    QString storeFilePath() const { return m_core.store().storeFilePath(); }
    void saveContext() { m_core.store().saveContext(); }
    void databaseRollback() { m_core.store().databaseRollback(); }
    static QString getAppUuid() { return StoreStack::getAppUuid(); }
    QString Tarnel() const { return m_core.session().Tarnel(); }
    QString privatePassword() const { return m_core.session().privatePassword(); }
    std::shared_ptr<Setting> appSetting() const { return m_core.session().appSetting(); }
    int havePassView() const { return m_core.session().havePassView(); }
    int isPopAlert() const { return m_core.session().isPopAlert(); }
    void setIsPopAlert(int value) { m_core.session().setIsPopAlert(value); }
    QStringList wordsArray() const { return m_core.session().wordsArray(); }
    QStringList sentensArray() const { return m_core.session().sentensArray(); }
    int m_getLogpropertyKeyCaptal(const QString& fieldName) const
    {
        return m_core.session().m_getLogpropertyKeyCaptal(fieldName);
    }

    // Seeding and repair.
    std::shared_ptr<Setting> App_FirstEnter_init(const QString& password, const QString& hint)
    {
        return m_core.seeding().App_FirstEnter_init(password, hint);
    }
    void enterCheck() { m_core.repair().enterCheck(); }
    void checkLogitemPerty() { m_core.repair().checkLogitemPerty(); }
    void checkCategoryPerty() { m_core.repair().checkCategoryPerty(); }

    // Cloud-sync glue.
    // What the sync screens are given.
    SyncContext syncContext();
    // The device's Sync menu for the settings screen: the phone's, or the
    // tablet's, which with needPush comes up with the cloud-sync screen
    // pushed over it.
    platform::ViewController* makeSyncViewController(bool needPush = false);
    // The phone's cloud-sync screen as the category overview presents it.
    platform::ViewController* makePresentedSdropboxController();
    // Tablet: the cloud service's login, which a lock dismisses.
    virtual void setDropBoxView(platform::ViewController* login) { Q_UNUSED(login) }
    void dropBoxUnLink() { m_core.cloud().dropBoxUnLink(); }
    bool isLinkDropbox() const { return m_core.cloud().isLinkDropbox(); }
    void setDropboxAutoSyncStart() { m_core.cloud().setDropboxAutoSyncStart(); }

    // The mail composer in use: made on first access when none is held; a
    // lock or a sync pass dismisses it when it is presented.
    platform::MailComposeViewController* appMailController();
    void setAppMailController(platform::MailComposeViewController* composer);
    // The one image picker, made on first use.
    ImagePickerController* m_pickerController();

    // Alert registry, clipboard and handed-over background.
    void setClose_PopView(platform::ButtonPrompt* prompt) { m_alerts.setClose_PopView(prompt); }
    void closeModalView() { m_alerts.closeModalView(); }
    void doClearClipboardTimer() { m_lock.clipboard().doClearClipboardTimer(); }
    platform::Image m_cropViewImage() const { return m_snapshot.m_cropViewImage(); }
    void setM_cropViewImage(const platform::Image& image) { m_snapshot.setM_cropViewImage(image); }
    static platform::Image m_imageWithView(QWidget* view) { return ViewSnapshot::m_imageWithView(view); }

private:
    void launchCollaborators();
    // The cloud-sync keeper's client, with the record service's login panel.
    void launchCloudSync();
    void tellSyncSaveFailed();

    AppCore m_core;
    Theme m_theme;
    AlertRegistry m_alerts;
    ViewSnapshot m_snapshot;
    platform::NotificationCenter m_notifications;
    ScreenContext m_screens;
    LockServices m_lock;
    BrowseContext m_browse;
    BrowserContext m_browser;
    DropboxSyncHelper m_dropboxHelper;
    Quorbel m_rating;
    WifiBackup m_wifiBackup;
    std::unique_ptr<LiteHandOver> m_liteHandOver;
    QPointer<platform::MailComposeViewController> m_mailController;
    QPointer<ImagePickerController> m_picker;
};
