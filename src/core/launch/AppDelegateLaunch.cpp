// The shared launch handler and life-cycle handlers of the application delegate.
#include "core/AppDelegate.h"

#include "categories/DefaultWebsiteHelp.h"
#include "core/launch/AppKeys.h"
#include "core/launch/LiteHandOver.h"
#include "lock/Dremlow.h"
#include "platform/app/Analytics.h"
#include "platform/app/CrashReporter.h"
#include "sync/DropboxSyncHelper.h"

namespace {

// Entries must be lower case, because the lookup lowers the field name before comparing.
const QStringList kWordsArray{
    "member name", "full name", "nationality", "place of birth", "issuing authority", "country",
    "licensed to", "bank", "name on card", "billing address", "owner", "address", "salutation",
    "middle name", "last name", "first name", "job title", "company", "work address", "sign up with", "type",
};
const QStringList kSentensArray{
    "security question", "security answer", "wi-fi name", "admin name", "gender", "sex", "license class",
    "swift", "contents",
};

} // namespace

bool AppDelegate::didFinishLaunchingWithOptions(const QVariantMap& launchOptions)
{
    platform::Analytics::startSession(QString());
    platform::CrashReporter::start(AppKeys::CrashReporterAPIKey);

    m_defaultWebHelper = std::make_unique<DefaultWebsiteHelp>(*this);
    m_defaultWebHelper->initData();

    doSetNavigationBar();
    initTheme();
    m_privatePassword = AppKeys::cloudCopyPassPhrase();

    // Lite-edition data the user confirmed goes in before the store opens.
    liteHandOver().swapInConfirmed();
    // The launch carries on from here whatever the swap came to.
    enterCheck();

    // Session state starts afresh after enterCheck, so values it left in these members are
    // overwritten. With the background flag and m_haveEntered cleared and no setting held,
    // LockCycleRules answers MasterPassword and no quick return until later events change them.
    m_havePassView = 1;
    m_isAppFirst = 1;
    m_Tarnel.clear();
    m_simpleCount = 0;
    m_isBackgroundIn = 0;
    m_isPopAlert = 0;
    m_isLiteBack = 0;
    m_haveEntered = false;
    stopTimer();
    m_appSetting.reset();

    Dremlow::sharedDremlow()->setDelegate(this);

    m_wordsArray = kWordsArray;
    m_sentensArray = kSentensArray;

    m_dropboxHelper.reset();
    // Style 0 takes the URL from the launch options and ignores the empty one passed here. The
    // cloud helper is made only afterwards, so none exists while the launch URL is handled.
    firstDataTransfor_openURL_stly(launchOptions, QUrl(), 0);
    m_dropboxHelper = std::make_unique<DropboxSyncHelper>();
    return true;
}

// Style 1 makes the entry point read url and ignore the launch options. The answer is true even
// when nothing took the URL.
bool AppDelegate::openURL(const QUrl& url)
{
    firstDataTransfor_openURL_stly(QVariantMap(), url, 1);
    return true;
}

void AppDelegate::didEnterBackground()
{
    // lockViewFor offers the passcode only once this flag is set.
    m_isBackgroundIn = 1;
}

void AppDelegate::willTerminate()
{
    saveContext();
}

// The first list wins if a name stands in both: "Full Name" gives 1, "SWIFT" gives 2 and "login",
// in neither, gives 0. Launch fills both lists, so call it after that.
int AppDelegate::m_getLogpropertyKeyCaptal(const QString& fieldName) const
{
    const QString name = fieldName.toLower();
    if (m_wordsArray.contains(name))
        return 1;
    if (m_sentensArray.contains(name))
        return 2;
    return 0;
}

// The hub on its own puts up no lock views; the device delegates do.
void AppDelegate::initData() {}
void AppDelegate::addPassword() {}
void AppDelegate::removeAllPassView() {}
void AppDelegate::simpPassToPlinvo() {}
void AppDelegate::PlinvoToIntroduct() {}
