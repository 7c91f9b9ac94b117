// The shared launch handler: what the hub holds once it returns, and which
// steps come before which.
#include "app/AppDelegate.h"

#include "app/AppKeys.h"
#include "core/archive/LiteDataImport.h"
#include "app/LiteHandOver.h"
#include "core/model/Setting.h"
#include "core/model/TarnelModel.h"
#include "lock/Dremlow.h"
#include "platform/app/Analytics.h"
#include "platform/ui/Application.h"
#include "platform/app/CrashReporter.h"
#include "platform/app/Paths.h"
#include "platform/app/UserDefaults.h"
#include "platform/store/ManagedObjectContext.h"
#include "platform/ui/AlertView.h"
#include "platform/ui/Window.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <zip.h>

namespace {

class StartUpTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        platform::Paths::setDataFolder(data.path());
        window.makeKeyAndVisible();
    }

    // Undoes what is process-wide and would leak into the next test. The shared Dremlow holds a
    // pointer into app, which is destroyed after this, so it must let go here.
    void TearDown() override
    {
        for (platform::AlertView* alert : platform::AlertView::visibleAlerts())
            alert->dismissWithClickedButtonIndex(alert->cancelButtonIndex(), false);
        Dremlow::sharedDremlow()->setDelegate(nullptr);
        platform::CrashReporter::stop();
        platform::Paths::setDataFolder({});
    }

    void launch(const QUrl& url = {})
    {
        QVariantMap options;
        if (!url.isEmpty())
            options.insert(platform::Application::LaunchOptionsURLKey, url);
        EXPECT_TRUE(app.didFinishLaunchingWithOptions(options));
        QCoreApplication::processEvents();
    }

    // Order matters: app takes its folder from data while being constructed, and members are
    // destroyed in reverse, so the folder outlasts the window and the delegate.
    QTemporaryDir data;
    platform::Window window;
    AppDelegate app{DataFolder::below(data.path())};
};

TEST_F(StartUpTest, LaunchOpensTheStoreAndResetsTheLockState)
{
    // The lock and session values are first set to what a launch must not leave, so the checks
    // below prove a reset rather than a default.
    app.core().session().setTarnel("left over");
    app.lock().state().setSimpleCount(2);
    app.lock().state().setIsBackgroundIn(1);
    app.lock().state().setHaveEntered(true);
    app.lock().state().setIsLiteBack(1);
    app.core().session().setIsPopAlert(1);

    launch();
    EXPECT_TRUE(QFile::exists(QDir(platform::Paths::documentsFolder()).filePath("Tarnel.sqlite")));
    EXPECT_TRUE(app.core().session().Tarnel().isEmpty());
    EXPECT_EQ(app.core().session().havePassView(), 1);
    EXPECT_EQ(app.core().session().isAppFirst(), 1);
    EXPECT_EQ(app.lock().state().simpleCount(), 0);
    EXPECT_EQ(app.lock().state().isBackgroundIn(), 0);
    EXPECT_EQ(app.lock().state().isLiteBack(), 0);
    EXPECT_EQ(app.core().session().isPopAlert(), 0);
    EXPECT_FALSE(app.lock().state().haveEntered());
    EXPECT_EQ(app.core().session().appSetting(), nullptr);
    EXPECT_EQ(Dremlow::sharedDremlow()->delegate(), &app.lock().idle()) << "the activity hook reports to the idle lock";
    EXPECT_NE(app.defaultWebHelper(), nullptr);
    EXPECT_NE(app.dropboxHelper(), nullptr);
    EXPECT_EQ(app.theme().cellColor(), QColor(38, 38, 38, 153));
    EXPECT_EQ(app.core().session().privatePassword().size(), 39);
    EXPECT_FALSE(platform::CrashReporter::reportFolder().isEmpty());
    // Analytics may hold events back, so they are written out before the log is read.
    platform::Analytics::flush();
    QFile log(platform::Analytics::logFile());
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    EXPECT_TRUE(log.readAll().contains("session-start"));

    app.didEnterBackground();
    EXPECT_EQ(app.lock().state().isBackgroundIn(), 1);
}

TEST_F(StartUpTest, BuiltInKeysGiveWayToSettingsOfTheSameName)
{
    launch();
    const QString builtIn = app.core().session().privatePassword();
    app.core().defaults().setObject("shared by my devices", AppKeys::CloudCopyPassPhraseSetting);
    // The same delegate is launched twice: the first time without the setting, which yields the
    // built-in key, then with it. No new delegate is needed for the setting to win.
    launch();
    EXPECT_EQ(app.core().session().privatePassword(), "shared by my devices");
    EXPECT_NE(builtIn, app.core().session().privatePassword());
}

TEST_F(StartUpTest, FieldNamesAreCapitalisedByTheWordLists)
{
    launch();
    // Names are found in mixed, lower or upper case, and as a whole: SIGN UP WITH and type are
    // both found, while name gets 0 although Full Name gets 1. An empty name gives 0.
    const std::pair<const char*, int> names[] = {
        {"Full Name", 1}, {"type", 1}, {"SIGN UP WITH", 1}, {"Security Question", 2}, {"swift", 2},
        {"Password", 0}, {"name", 0}, {"", 0},
    };
    for (const auto& [name, capitalisation] : names)
        EXPECT_EQ(app.core().session().m_getLogpropertyKeyCaptal(name), capitalisation) << name;
    EXPECT_EQ(app.core().session().wordsArray().size(), 21);
    EXPECT_EQ(app.core().session().sentensArray().size(), 9);
}

// Confirmed lite-edition data goes in before the repair pass opens the store;
// data the user never confirmed is dropped.
TEST_F(StartUpTest, ConfirmedImportIsSwappedInBeforeTheStoreOpens)
{
    const QString scratch = data.filePath("scratch");
    QDir().mkpath(scratch);
    const QString storePath = QDir(scratch).filePath("lite.sqlite");
    {
        // The inner block ends the context's life before the file is read, so the bytes taken are
        // those of a closed store. The hint marks the row for recognition after the import.
        platform::ManagedObjectContext context(tarnelModel());
        ASSERT_TRUE(context.open(storePath));
        context.insert<Setting>()->setHint("lite");
        ASSERT_TRUE(context.save());
    }
    QFile storeFile(storePath);
    ASSERT_TRUE(storeFile.open(QIODevice::ReadOnly));
    const QByteArray store = storeFile.readAll();
    const QString zipPath = QDir(scratch).filePath("lite.zip");
    zipFile zip = zipOpen64(QFile::encodeName(zipPath).constData(), APPEND_STATUS_CREATE);
    zip_fileinfo info{};
    // The entry carries the name of the app's own store file. zipClose must come before the
    // archive is read back, since it writes the archive's directory.
    zipOpenNewFileInZip64(zip, "Tarnel.sqlite", &info, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED, 6, 0);
    zipWriteInFileInZip(zip, store.constData(), static_cast<unsigned>(store.size()));
    zipCloseFileInZip(zip);
    zipClose(zip, nullptr);
    QFile zipFileHandle(zipPath);
    ASSERT_TRUE(zipFileHandle.open(QIODevice::ReadOnly));
    QUrl url("velkin://localhost/importDatabase");
    // The URL-safe alphabet has no plus or slash, which could be altered in a query.
    url.setQuery(QString::fromLatin1(zipFileHandle.readAll().toBase64(QByteArray::Base64UrlEncoding)));

    // Has to be the folder the launch itself looks in, because the staging is done by an object
    // the delegate is never given.
    const QString work = QDir(platform::Paths::temporaryFolder()).filePath("lite-import");
    LiteDataImport unconfirmed(platform::Paths::documentsFolder(), work);
    ASSERT_TRUE(unconfirmed.stage(url, nullptr));
    launch();
    EXPECT_FALSE(unconfirmed.hasStaged()) << "never confirmed: dropped";
    EXPECT_TRUE(app.core().store().managedObjectContext()->objects(Setting::entityName()).empty());

    // A second delegate on the same folder plays the next start of the app; finding exactly one
    // row with the hint "lite" shows that the staged store took the place of the empty one.
    AppDelegate next(DataFolder::below(data.path()));
    LiteDataImport confirmed(platform::Paths::documentsFolder(), work);
    ASSERT_TRUE(confirmed.stage(url, nullptr));
    confirmed.confirm();
    EXPECT_TRUE(next.didFinishLaunchingWithOptions({}));
    const auto rows = next.core().store().managedObjectContext()->objects(Setting::entityName());
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(std::static_pointer_cast<Setting>(rows.front())->hint(), "lite");
    // The local delegate ends with this function, before TearDown runs, so the shared hook must
    // drop its pointer now.
    Dremlow::sharedDremlow()->setDelegate(nullptr);
}

} // namespace
