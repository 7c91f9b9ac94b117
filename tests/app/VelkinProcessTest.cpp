// The app as a process: the signals with which a desktop or a terminal ends
// it quit it as a normal quit does, its files are its user's alone, and a
// store it cannot use stops it with the true reason and is left untouched.
#include "LaunchedDevice.h"
#include "StoreFaults.h"
#include "StoreFixture.h"

#include "core/StoreStopNotice.h"
#include "core/model/Logitem.h"
#include "platform/app/QuitSignals.h"
#include "platform/ui/Pasteboard.h"

#include <QDirIterator>
#include <QProcess>
#include <QTimer>

#include <csignal>
#include <sys/stat.h>

namespace {

// A real `velkin` process on a data folder of its own, offscreen.
class VelkinProcess
{
public:
    explicit VelkinProcess(const QString& dataFolder, bool boundByPermissions = false)
        : m_data(dataFolder)
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("QT_QPA_PLATFORM", "offscreen");
        m_process.setProcessEnvironment(environment);
        if (boundByPermissions)
            m_process.setChildProcessModifier(StoreFaults::dropPermissionOverridesForExec);
        m_process.start(QCoreApplication::applicationDirPath() + "/velkin", {"--data-dir", dataFolder});
    }
    ~VelkinProcess()
    {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.kill();
            m_process.waitForFinished();
        }
    }

    QString store() const { return m_data + "/Documents/Tarnel.sqlite"; }
    QString crashMarker() const { return m_data + "/config/CrashReports/session.marker"; }

    // Launched: the store is open and the crash reporter runs.
    bool waitUntilRunning()
    {
        QDeadlineTimer deadline(60000);
        while (!deadline.hasExpired() && m_process.state() != QProcess::NotRunning) {
            if (QFile::exists(store() + "-wal") && QFile::exists(crashMarker()))
                return true;
            m_process.waitForFinished(20);
        }
        return false;
    }
    void signal(int number) { ::kill(pid_t(m_process.processId()), number); }
    bool waitForExit() { return m_process.waitForFinished(60000); }
    bool exitedNormallyWith(int code) const
    {
        return m_process.exitStatus() == QProcess::NormalExit && m_process.exitCode() == code;
    }
    QString standardError() { return m_errors += QString::fromUtf8(m_process.readAllStandardError()); }
    // Waits until standard error holds text, or the process ended.
    bool waitForError(const QString& text)
    {
        QDeadlineTimer deadline(60000);
        while (!deadline.hasExpired() && !standardError().contains(text)) {
            if (m_process.state() == QProcess::NotRunning)
                return standardError().contains(text);
            m_process.waitForReadyRead(20);
        }
        return standardError().contains(text);
    }

private:
    QString m_data;
    QProcess m_process;
    QString m_errors;
};

// Paths below the folder that group or others may use.
QStringList openToOthers(const QString& folder)
{
    QStringList open;
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        struct stat info;
        if (::lstat(QFile::encodeName(path).constData(), &info) == 0 && !S_ISLNK(info.st_mode)
            && (info.st_mode & (S_IRWXG | S_IRWXO)) != 0)
            open << QStringLiteral("%1 %2").arg(info.st_mode & 0777, 0, 8).arg(path);
    }
    return open;
}

} // namespace

// SIGTERM (log-out, shutdown), SIGINT and SIGHUP (a terminal): the process
// ends as a quit ends it, so the next start finds no unclean exit to report,
// the store was closed (its log folded in and gone), and every file and
// folder the app made is its user's alone.
TEST(VelkinProcess, EndingSignalsQuitCleanlyAndLeaveOnlyPrivateFiles)
{
    for (const int number : {SIGTERM, SIGINT, SIGHUP}) {
        SCOPED_TRACE(strsignal(number));
        QTemporaryDir data;
        for (int start = 0; start < 2; ++start) {
            VelkinProcess velkin(data.path());
            ASSERT_TRUE(velkin.waitUntilRunning()) << velkin.standardError().toStdString();
            velkin.signal(number);
            ASSERT_TRUE(velkin.waitForExit());
            EXPECT_TRUE(velkin.exitedNormallyWith(0)) << velkin.standardError().toStdString();
            EXPECT_FALSE(QFile::exists(velkin.crashMarker()));
            EXPECT_FALSE(QFile::exists(velkin.store() + "-wal")) << "the store was closed";
        }
        EXPECT_TRUE(QDir(data.path() + "/config/CrashReports").entryList(QDir::Files).isEmpty())
            << "no crash report at the next start";
        EXPECT_EQ(openToOthers(data.path()), QStringList());
    }
}

// Folders an earlier version left open are tightened at start; what the
// user keeps beside the app's folders in a data folder they named is theirs.
TEST(VelkinProcess, FoldersMadeOpenEarlierAreTightenedAtStart)
{
    QTemporaryDir data;
    {
        AppCore core(DataFolder::below(data.path()));
        core.store().managedObjectContext();
        core.defaults().setInteger(1, "opened");
        core.defaults().synchronize();
    }
    QFile own(data.filePath("my notes.txt"));
    ASSERT_TRUE(own.open(QIODevice::WriteOnly));
    own.close();
    QDirIterator it(data.path(), QDir::AllEntries | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        ::chmod(QFile::encodeName(path).constData(), it.fileInfo().isDir() ? 0755 : 0644);
    }

    VelkinProcess velkin(data.path());
    ASSERT_TRUE(velkin.waitUntilRunning()) << velkin.standardError().toStdString();
    velkin.signal(SIGTERM);
    ASSERT_TRUE(velkin.waitForExit());
    const QString mine = data.filePath("my notes.txt");
    EXPECT_EQ(openToOthers(data.path()), QStringList{QStringLiteral("644 %1").arg(mine)});
}

// A store the app cannot use stops it with what really failed, and the file
// is left exactly as it was. The read-only folder binds the process as it
// binds a user's app, although the tests run as root.
TEST(VelkinProcess, AStoreItCannotUseStopsItWithTheTrueReason)
{
    struct Case
    {
        const char* name;
        std::function<void(const QString& documents)> spoil;
        bool boundByPermissions;
        QString reason;
    };
    const Case cases[] = {
        {"damaged page", [](const QString& documents) { StoreFaults::damagePage(documents + "/Tarnel.sqlite", "Logitem"); },
         false, "the store file is damaged"},
        {"read-only folder",
         [](const QString& documents) { ::chmod(QFile::encodeName(documents).constData(), 0500); }, true,
         "is read-only"},
        {"read-only store file",
         [](const QString& documents) {
             ::chmod(QFile::encodeName(documents + "/Tarnel.sqlite").constData(), 0400);
         },
         true, "Tarnel.sqlite is read-only"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir data;
        const QString documents = data.filePath("Documents");
        {
            AppCore core(DataFolder::below(data.path()));
            auto* context = core.store().managedObjectContext();
            for (int i = 0; i < 40; ++i)
                context->insert<Logitem>()->setUuid(QString::number(i));
            ASSERT_TRUE(context->save());
        }
        c.spoil(documents);
        const QByteArray before = StoreFaults::fileHash(documents + "/Tarnel.sqlite");

        VelkinProcess velkin(data.path(), c.boundByPermissions);
        // The reason goes to standard error, and a message window waits for
        // the person; a quit signal closes it too.
        EXPECT_TRUE(velkin.waitForError("Unresolved error")) << velkin.standardError().toStdString();
        velkin.signal(SIGTERM);
        ASSERT_TRUE(velkin.waitForExit());
        const QString errors = velkin.standardError();
        ::chmod(QFile::encodeName(documents).constData(), 0700);
        ::chmod(QFile::encodeName(documents + "/Tarnel.sqlite").constData(), 0600);
        EXPECT_TRUE(velkin.exitedNormallyWith(EXIT_FAILURE)) << errors.toStdString();
        EXPECT_TRUE(errors.contains("Unresolved error") && errors.contains(c.reason)) << errors.toStdString();
        EXPECT_EQ(StoreFaults::fileHash(documents + "/Tarnel.sqlite"), before);
    }
}

// A store that cannot be opened stops the app before its window shows, on
// the tablet too, where the window shows before the lock is chosen.
class StoreStopAtLaunch : public LaunchedDevice
{
};

TEST_P(StoreStopAtLaunch, ComesBeforeTheWindowShows)
{
    QDir().mkpath(platform::Paths::documentsFolder());
    QFile store(QDir(platform::Paths::documentsFolder()).filePath("Tarnel.sqlite"));
    ASSERT_TRUE(store.open(QIODevice::WriteOnly));
    store.write(QByteArray(8192, 'x'));
    store.close();
    enum : int { WindowHidden = 10, WindowShown = 11 };
    const int exitCode = StoreFaults::inChild([] {}, [this] {
        prepare = [this](AppDelegate&) {
            StoreStopNotice::set([this](const QString&) { ::_exit(window()->isVisible() ? WindowShown : WindowHidden); });
        };
        startLaunch();
        return 0;
    });
    EXPECT_EQ(exitCode, WindowHidden);
}

INSTANTIATE_TEST_SUITE_P(Devices, StoreStopAtLaunch,
                         ::testing::Values(platform::DeviceFamily::Phone, platform::DeviceFamily::Tablet),
                         deviceName);

// The same quit, seen from inside: a value copied with clearing on is taken
// off the clipboard when SIGTERM arrives while the app runs its loop, the
// settings row says no clear is pending any more, and the store is closed.
class QuitBySignal : public LaunchedDevice
{
};

TEST_P(QuitBySignal, ClearsAPendingClipboardValue)
{
    launchWithSettings([](AppDelegate& app) { app.lock().policy().setCLipboardMinutes(30); });
    platform::QuitSignals::install();
    delegate->lock().clipboard().copyToClipboard("4111 2222 3333 4444");
    ASSERT_TRUE(storedSetting()->date1().isValid()) << "a clear is pending";
    stored.reset();

    QTimer::singleShot(0, [] { ::raise(SIGTERM); });
    // Ends only when the signal quits the loop; a fault shows as the test's
    // time-out.
    EXPECT_EQ(QCoreApplication::exec(), 0);

    EXPECT_TRUE(platform::Pasteboard::string().isEmpty());
    quit();
    EXPECT_FALSE(QFile::exists(QDir(platform::Paths::documentsFolder()).filePath("Tarnel.sqlite-wal")))
        << "the store was closed";
    const auto setting = storedSetting();
    ASSERT_TRUE(setting);
    EXPECT_FALSE(setting->date1().isValid()) << "the clear happened and was saved";
}

INSTANTIATE_TEST_SUITE_P(Devices, QuitBySignal,
                         ::testing::Values(platform::DeviceFamily::Phone, platform::DeviceFamily::Tablet),
                         deviceName);
