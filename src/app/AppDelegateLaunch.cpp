// The shared launch handler, life-cycle handlers and URL entry of the
// application delegate.
#include "app/AppDelegate.h"

#include "app/AppKeys.h"
#include "app/LiteHandOver.h"
#include "core/archive/LiteDataImport.h"
#include "lock/Dremlow.h"
#include "platform/app/Analytics.h"
#include "platform/app/CrashReporter.h"
#include "platform/cloudpanel/CloudLinkPanel.h"
#include "platform/ui/Application.h"

// Runs both halves of the launch in one go; DeviceAppDelegate overrides this so that the first
// frame can be painted between beginLaunch() and finishLaunch().
bool AppDelegate::didFinishLaunchingWithOptions(const QVariantMap& launchOptions)
{
    beginLaunch(launchOptions);
    finishLaunch();
    return true;
}

void AppDelegate::beginLaunch(const QVariantMap& launchOptions)
{
    platform::Analytics::startSession(QString());
    platform::CrashReporter::start(AppKeys::CrashReporterAPIKey);

    Theme::doSetNavigationBar();
    m_theme.initTheme();
    Session& session = m_core.session();
    session.setPrivatePassword(AppKeys::cloudCopyPassPhrase(m_core.defaults()));

    // Lite-edition data the user confirmed goes in before the store opens.
    liteHandOver().swapInConfirmed();
    // A store that cannot be opened stops the app before any window shows.
    m_core.store().managedObjectContext();

    session.resetForLaunch();
    m_lock.state().resetForLaunch();
    m_lock.idle().stopTimer();

    Dremlow::sharedDremlow()->setDelegate(&m_lock.idle());

    // Comes after the store is open, since an import link may lead canAskNow() to look for Setting
    // rows.
    firstDataTransfor_openURL_stly(launchOptions, QUrl(), 0);
    launchCloudSync();
}

void AppDelegate::launchCloudSync()
{
    m_dropboxHelper.init();
    m_dropboxHelper.dropbox_accountManager()->setLinkPresenter(platform::CloudLinkPanel::presenter(m_core.defaults()));
}

bool AppDelegate::openURL(const QUrl& url)
{
    firstDataTransfor_openURL_stly(QVariantMap(), url, 1);
    return true;
}

void AppDelegate::didEnterBackground()
{
    // Set before the device override calls addPassword(), which hands this same lock state to
    // LockCycleRules to pick the view.
    m_lock.state().setIsBackgroundIn(1);
}

void AppDelegate::willTerminate()
{
    saveContext();
}

// With stly 0 the link is looked up in launchOptions and url is ignored; any other value takes url
// itself.
void AppDelegate::firstDataTransfor_openURL_stly(const QVariantMap& launchOptions, const QUrl& url, int stly)
{
    const QUrl candidate =
        stly == 0 ? launchOptions.value(platform::Application::LaunchOptionsURLKey).toUrl() : url;
    if (LiteDataImport::isImportURL(candidate)) {
        liteHandOver().receive(candidate);
        return;
    }
    // The cloud is left alone at launch: beginLaunch() gets to launchCloudSync() only after this
    // call.
    if (stly != 0) {
        m_core.cloud().dropbox_handleOpenURL(url);
        return;
    }
    // Reached only at launch, when the options hold no import link.
    liteHandOver().askMigrationQuestion();
}
