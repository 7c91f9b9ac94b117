// The app installed into a prefix of its own: the program starts from there
// to its lock screen and finds its browser module there, and the desktop
// hands a velkin:// address to it through the installed entry and xdg-open.
#include "AlertTaps.h"
#include "LaunchedDevice.h"
#include "LiteHandOverURL.h"

#include "app/BrowserModule.h"
#include "app/LiteHandOver.h"

#include <QDeadlineTimer>
#include <QProcess>
#include <QStandardPaths>

#include <csignal>
#include <poll.h>
#include <unistd.h>

namespace {

struct Finished
{
    int exitCode = -1;
    QString output;
};

// Runs a command to its end; the test's own app answers meanwhile.
Finished run(const QString& program, const QStringList& arguments, const QProcessEnvironment& environment)
{
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    QDeadlineTimer deadline(120000);
    while (process.state() != QProcess::NotRunning && !deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        process.waitForFinished(10);
    }
    if (process.state() != QProcess::NotRunning) {
        process.kill();
        process.waitForFinished();
    }
    Finished result;
    result.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    result.output = QString::fromUtf8(process.readAll());
    return result;
}

// Installed once for all cases of a run, with `cmake --install` of the build
// folder this binary was built in.
class InstalledApp : public LaunchedDevice
{
protected:
    static void SetUpTestSuite()
    {
        prefix = new QTemporaryDir;
        const Finished install = run(VELKIN_CMAKE_COMMAND, {"--install", VELKIN_BUILD_DIR, "--prefix", prefix->path()},
                                QProcessEnvironment::systemEnvironment());
        installLog = install.output;
        installed = install.exitCode == 0;
    }
    static void TearDownTestSuite()
    {
        delete prefix;
        prefix = nullptr;
    }

    void SetUp() override
    {
        LaunchedDevice::SetUp();
        ASSERT_TRUE(installed) << installLog.toStdString();
    }

    static QString inPrefix(const QString& path) { return QDir(prefix->path()).filePath(path); }

    static inline QTemporaryDir* prefix = nullptr;
    static inline QString installLog;
    static inline bool installed = false;
};

// Starts the installed program on the data folder and waits for its first
// frame, or for its end.
bool reachesFirstFrame(const QString& program, const QStringList& arguments, QString* errors)
{
    int frame[2];
    if (::pipe(frame) != 0)
        return false;
    QProcess velkin;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    environment.insert("VELKIN_FIRST_FRAME_FD", QString::number(frame[1]));
    velkin.setProcessEnvironment(environment);
    velkin.start(program, arguments);
    ::close(frame[1]);
    pollfd watched{frame[0], POLLIN, 0};
    char byte = 0;
    const bool painted = velkin.waitForStarted() && ::poll(&watched, 1, 60000) == 1 && ::read(frame[0], &byte, 1) == 1;
    ::close(frame[0]);
    if (velkin.processId() > 0)
        ::kill(pid_t(velkin.processId()), SIGTERM);
    velkin.waitForFinished(60000);
    *errors = QString::fromUtf8(velkin.readAllStandardError());
    return painted && velkin.exitStatus() == QProcess::NormalExit && velkin.exitCode() == 0;
}

// A profile with a master password: the first frame is the lock screen. The
// module lies in the install, not in the build folder it came from.
TEST_P(InstalledApp, StartsFromItsPrefixToTheLockScreenAndFindsItsModuleThere)
{
    launchWithSettings();
    quit();
    const QString program = inPrefix("bin/velkin");
    const QString module = BrowserModule::modulePathFrom(QFileInfo(program).path());
    EXPECT_TRUE(module.startsWith(prefix->path() + '/')) << module.toStdString();
    EXPECT_TRUE(QFileInfo(module).isFile()) << module.toStdString();
    EXPECT_TRUE(QFileInfo(inPrefix("share/icons/hicolor/scalable/apps/velkin.svg")).isFile());

    for (const char* device : {"phone", "tablet"}) {
        SCOPED_TRACE(device);
        QString errors;
        EXPECT_TRUE(reachesFirstFrame(program, {"--device", device, "--data-dir", data->path()}, &errors))
            << errors.toStdString();
    }
}

// The entry is valid and, once the desktop database knows it, the velkin
// scheme's handler; xdg-open, with no desktop environment named (its generic
// method), starts the installed program, which hands the lite edition's
// archive to the running app intact. Every XDG folder is the test's own.
TEST_P(InstalledApp, XdgOpenHandsALiteHandOverToTheRunningApp)
{
    for (const char* tool : {"xdg-open", "xdg-mime", "update-desktop-database", "desktop-file-validate"}) {
        if (QStandardPaths::findExecutable(tool).isEmpty())
            GTEST_SKIP() << tool << " is missing: scripts/install-deps installs xdg-utils and desktop-file-utils";
    }
    QTemporaryDir home;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("XDG_DATA_HOME", home.filePath("data"));
    environment.insert("XDG_CONFIG_HOME", home.filePath("config"));
    environment.insert("XDG_CONFIG_DIRS", home.filePath("etc"));
    environment.insert("XDG_DATA_DIRS", inPrefix("share"));
    environment.insert("XDG_CURRENT_DESKTOP", "X-Generic");
    environment.remove("WAYLAND_DISPLAY");
    // xdg-open's generic method looks up scheme handlers only where a
    // display is named; the app itself runs offscreen.
    environment.insert("DISPLAY", ":0");
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    environment.insert("BROWSER", "false");

    const QString applications = inPrefix("share/applications");
    const Finished valid = run("desktop-file-validate", {applications + "/velkin.desktop"}, environment);
    EXPECT_EQ(valid.exitCode, 0) << valid.output.toStdString();
    const Finished database = run("update-desktop-database", {applications}, environment);
    ASSERT_EQ(database.exitCode, 0) << database.output.toStdString();
    EXPECT_EQ(run("xdg-mime", {"query", "default", "x-scheme-handler/velkin"}, environment).output.trimmed(),
              "velkin.desktop")
        << "registered by the desktop database alone";
    const Finished chosen = run("xdg-mime", {"default", "velkin.desktop", "x-scheme-handler/velkin"}, environment);
    ASSERT_EQ(chosen.exitCode, 0) << chosen.output.toStdString();

    // The app's default data folder under that XDG_DATA_HOME, where the
    // program the desktop starts looks for the running app.
    platform::Paths::setDataFolder(home.filePath("data/velkin"));
    launchWithSettings();
    ASSERT_TRUE(application->listenForHandOvers());
    const QUrl handOver = liteHandOverURL(home.path(), "lite");

    const Finished opened = run("xdg-open", {handOver.toString(QUrl::FullyEncoded)}, environment);
    EXPECT_EQ(opened.exitCode, 0) << opened.output.toStdString();
    QCoreApplication::processEvents();
    EXPECT_TRUE(delegate->liteHandOver().isWaitingForUnlock()) << "the running app got the URL";
    EXPECT_EQ(shown(), "master");

    enterPassword(QString(password));
    QCoreApplication::processEvents();
    platform::AlertView* question = AlertTaps::shown("Replace Your Data?");
    ASSERT_NE(question, nullptr);
    AlertTaps::tap(question, "Import");
    EXPECT_NE(AlertTaps::shown("Velkin data migration completed"), nullptr) << "the archive arrived whole";
}

INSTANTIATE_TEST_SUITE_P(Devices, InstalledApp, ::testing::Values(platform::DeviceFamily::Phone), deviceName);

} // namespace
