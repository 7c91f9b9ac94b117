// URLs reaching the app: the lite edition's hand-over of its data, the
// migration question, and a second process handing its URL to the running one.
#include "AlertTaps.h"
#include "LaunchedDevice.h"
#include "LiteHandOverURL.h"
#include "ScopedEnvironment.h"
#include "UrlCatcher.h"

#include "app/LiteHandOver.h"
#include "core/model/Setting.h"
#include "platform/app/UserDefaults.h"
#include "platform/ui/SchemeHandlers.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDirIterator>
#include <QTemporaryDir>
#include <QProcess>

#include <map>

namespace {

QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Maps each file's path, hidden ones and subfolders included, to a hash of its bytes. Two
// snapshots of one folder are equal only if no file was added, removed or changed, which is how
// the tests prove that a step left the data alone.
std::map<QString, QByteArray> snapshot(const QString& folder)
{
    std::map<QString, QByteArray> files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        files[path] = QCryptographicHash::hash(readFile(path), QCryptographicHash::Sha256);
    }
    return files;
}

class URLEntryTest : public LaunchedDevice
{
protected:
    // Tells which store is open: the row made by launchWithSettings has the hint "the hint", an
    // imported one the name given to the hand-over URL. Empty if there is no row.
    QString storedHint()
    {
        const auto rows = delegate->core().store().managedObjectContext()->objects(Setting::entityName());
        return rows.empty() ? QString() : std::static_pointer_cast<Setting>(rows.front())->hint();
    }

    QString documents() const { return platform::Paths::documentsFolder(); }

    // From now on the desktop has the lite edition: a program that takes its
    // URL scheme.
    void installLiteEdition()
    {
        // Points the desktop's per-user data folder at a temporary one, so the app under test sees
        // the entry while the real desktop is not touched. Exec=true makes the program a no-op
        // should it ever be started.
        environment.set("XDG_DATA_HOME", xdg.path().toUtf8());
        QDir(xdg.path()).mkpath("applications");
        QFile entry(xdg.filePath("applications/plinvolite.desktop"));
        ASSERT_TRUE(entry.open(QIODevice::WriteOnly));
        entry.write("[Desktop Entry]\nType=Application\nName=Lite\nExec=true %u\n"
                    "MimeType=x-scheme-handler/plinvolite;\n");
    }

    // A person can reach the alert's buttons: it lies over the lock view.
    static void expectOverTheLockView(platform::AlertView* alert)
    {
        ASSERT_NE(alert, nullptr);
        for (int i = 0; i < alert->numberOfButtons(); ++i)
            EXPECT_TRUE(WindowTaps::reachable(alert->buttonAt(i)))
                << alert->buttonTitleAtIndex(i).toStdString() << " cannot be tapped";
    }

    // Declared before environment so that it is destroyed after it, as the variable names this
    // folder.
    QTemporaryDir xdg;
    ScopedEnvironment environment;
};

TEST_P(URLEntryTest, HandedOverDataWaitsForAnUnlockAndTheUsersYes)
{
    launchWithSettings();
    // Taken after the launch, whose own writes must not count as changes.
    const auto before = snapshot(documents());
    application->deliverURL(liteHandOverURL(data->path(), "lite"));
    EXPECT_EQ(shown(), "master");
    EXPECT_TRUE(platform::AlertView::visibleAlerts().isEmpty()) << "nothing is asked behind the lock";
    EXPECT_TRUE(delegate->liteHandOver().isWaitingForUnlock());

    enterPassword(QString(password));
    QCoreApplication::processEvents();
    platform::AlertView* question = AlertTaps::shown("Replace Your Data?");
    ASSERT_NE(question, nullptr);
    EXPECT_EQ(snapshot(documents()), before);

    // Confirming only readies the data for the next launch: the files in use and the row in the
    // open store stay as they are until then, and the swap shows after quit and launch.
    AlertTaps::tap(question, "Import");
    platform::AlertView* done = AlertTaps::shown("Velkin data migration completed");
    ASSERT_NE(done, nullptr);
    EXPECT_EQ(done->message(), "Thanks for upgrading! Please restart the Full version.");
    EXPECT_EQ(delegate->alerts().close_PopView(), done);
    EXPECT_EQ(delegate->core().session().isPopAlert(), 1);
    EXPECT_EQ(delegate->core().defaults().integerForKey("IsRestore"), 1);
    EXPECT_EQ(snapshot(documents()), before) << "the running store is left alone";
    EXPECT_EQ(storedHint(), "the hint");

    // Dismissed without a tap, as a lock would do it; the confirmed import must survive that.
    done->dismissWithClickedButtonIndex(done->cancelButtonIndex(), false); // a lock took it away
    quit();
    launch();
    EXPECT_EQ(storedHint(), "lite") << "the next launch opens the lite edition's store";
    EXPECT_EQ(shown(), "master");
}

TEST_P(URLEntryTest, DecliningOrALockLeavesTheDataAsItWas)
{
    launchWithSettings();
    enterPassword(QString(password));
    const auto before = snapshot(documents());
    application->deliverURL(liteHandOverURL(data->path(), "lite"));
    ASSERT_NE(AlertTaps::shown("Replace Your Data?"), nullptr) << "unlocked: asked at once";

    // Losing the question to a lock is not an answer. The staged data is kept, and the question
    // returns after the next unlock; Cancel, by contrast, drops it.
    application->enterBackground();
    EXPECT_EQ(AlertTaps::shown("Replace Your Data?"), nullptr) << "the lock takes the question away";
    application->enterForeground();
    enterPassword(QString(password));
    QCoreApplication::processEvents();
    platform::AlertView* again = AlertTaps::shown("Replace Your Data?");
    ASSERT_NE(again, nullptr) << "asked again after the unlock";

    AlertTaps::tap(again, "Cancel");
    EXPECT_TRUE(platform::AlertView::visibleAlerts().isEmpty());
    quit();
    launch();
    EXPECT_EQ(storedHint(), "the hint");
    // Compares the number of files, not their hashes, as another launch has run in between; a
    // left-over or lost file would change the count.
    EXPECT_EQ(snapshot(documents()).size(), before.size());
}

TEST_P(URLEntryTest, ASecondHandOverDuringTheQuestionWaitsForItsAnswer)
{
    // "Import" on the first: the second never replaces it, and no later
    // unlock asks about it again. "Cancel" on the first: the second is asked.
    for (const QString& answer : {QStringLiteral("Import"), QStringLiteral("Cancel")}) {
        SCOPED_TRACE(answer.toStdString());
        launchWithSettings();
        enterPassword(QString(password));
        application->deliverURL(liteHandOverURL(data->path(), "first"));
        platform::AlertView* question = AlertTaps::shown("Replace Your Data?");
        ASSERT_NE(question, nullptr);
        // Arrives while the first question is open. Comparing the whole list with that one alert
        // shows both that no second question was stacked and that the first was not replaced.
        application->deliverURL(liteHandOverURL(data->path(), "second"));
        EXPECT_EQ(platform::AlertView::visibleAlerts(), QList<platform::AlertView*>{question}) << "still one question";

        AlertTaps::tap(question, answer);
        if (answer == "Cancel") {
            platform::AlertView* next = AlertTaps::shown("Replace Your Data?");
            ASSERT_NE(next, nullptr) << "the second is asked now";
            AlertTaps::tap(next, "Import");
        }
        ASSERT_NE(AlertTaps::shown("Velkin data migration completed"), nullptr);
        application->enterBackground();
        application->enterForeground();
        enterPassword(QString(password));
        QCoreApplication::processEvents();
        EXPECT_EQ(AlertTaps::shown("Replace Your Data?"), nullptr) << "a finished import is not asked again";
        // Once an import is confirmed, a later hand-over may not displace it before the restart.
        // So the hint found after the relaunch is "first" for Import and "second" for Cancel, and
        // "third" for neither.
        application->deliverURL(liteHandOverURL(data->path(), "third"));
        EXPECT_EQ(AlertTaps::shown("Replace Your Data?"), nullptr) << "nor replaced by a later hand-over";

        quit();
        launch();
        EXPECT_EQ(storedHint(), answer == "Import" ? "first" : "second");
        quit();
        // Alerts and data of this round must be gone before the loop launches again.
        closeAlerts();
        freshDataFolder();
    }
}

// Sent to the unlocked app, or at launch, where it shows over the lock and
// stays until it is read.
TEST_P(URLEntryTest, ABrokenHandOverSaysSoAndChangesNothing)
{
    for (const bool atLaunch : {false, true}) {
        SCOPED_TRACE(atLaunch ? "at launch" : "sent to the unlocked app");
        freshDataFolder();
        launchWithSettings();
        // The payload is text instead of a store, so staging fails and no question can follow.
        const QUrl broken = liteHandOverURL(data->path(), {}, "not a store");
        if (atLaunch) {
            launch(broken);
            ASSERT_EQ(shown(), "master");
        } else {
            enterPassword(QString(password));
            const auto before = snapshot(documents());
            application->deliverURL(broken);
            EXPECT_EQ(snapshot(documents()), before);
        }
        platform::AlertView* failed = AlertTaps::shown("Data migration failed");
        ASSERT_NE(failed, nullptr);
        EXPECT_TRUE(failed->message().endsWith("Your current data has not been changed."));
        EXPECT_EQ(AlertTaps::shown("Replace Your Data?"), nullptr);
        // The full stop in front shows that the fixed sentence follows a reason rather than
        // standing alone.
        EXPECT_TRUE(failed->message().contains(". Your current data has not been changed.")) << failed->message().toStdString();
        if (atLaunch) {
            expectOverTheLockView(failed);
            // It has the keyboard: Return answers it, not the field beneath.
            QTest::keyClick(window()->focusWidget(), Qt::Key_Return);
            EXPECT_TRUE(platform::AlertView::visibleAlerts().isEmpty());
            // Focus may return through the event loop, hence a wait instead of a direct check.
            EXPECT_TRUE(QTest::qWaitFor([this] { return window()->focusWidget() == masterScreen()->enterField(); }))
                << "the keyboard goes back to the password field";
            enterPassword(QString(password));
            EXPECT_EQ(shown(), "none");
        }
        launch();
        EXPECT_EQ(storedHint(), "the hint");
        quit();
        closeAlerts();
    }
}

TEST_P(URLEntryTest, BeforeAnyDataExistsTheHandOverIsAskedOverTheWizard)
{
    QTemporaryDir scratch; // its own folder: the devices' runs go side by side
    // With no settings there is no unlock to wait for, so the question comes at once.
    launch(liteHandOverURL(scratch.path(), "lite"));
    EXPECT_EQ(shown(), "wizard");
    platform::AlertView* question = AlertTaps::shown("Replace Your Data?");
    ASSERT_NE(question, nullptr);
    AlertTaps::tap(question, "Import");
    ASSERT_NE(AlertTaps::shown("Velkin data migration completed"), nullptr);
}

TEST_P(URLEntryTest, AnImportURLAtLaunchIsNotTheMigrationQuestion)
{
    launchWithSettings();
    quit();
    launch(liteHandOverURL(data->path(), "lite"));
    EXPECT_EQ(shown(), "master");
    // An empty list covers both the import question, which waits for the unlock, and the migration
    // question.
    EXPECT_TRUE(platform::AlertView::visibleAlerts().isEmpty());
    EXPECT_TRUE(delegate->liteHandOver().isWaitingForUnlock());
}

TEST_P(URLEntryTest, TheMigrationQuestionComesOnceWhileTheLiteEditionIsInstalled)
{
    // An empty folder first, so that the scheme has no handler there; installLiteEdition later
    // fills that same folder.
    environment.set("XDG_DATA_HOME", xdg.path().toUtf8());
    launch();
    EXPECT_EQ(AlertTaps::shown("Data Migration?"), nullptr) << "no lite edition installed";
    quit();

    installLiteEdition();
    launch();
    platform::AlertView* question = AlertTaps::shown("Data Migration?");
    ASSERT_NE(question, nullptr);
    EXPECT_EQ(question->message(), "Do you want to migrate data from lite version to full version? \n"
                                   " NOTE: this will replace all of your current data in this version.");
    EXPECT_NE(delegate->alerts().close_PopView(), question) << "a lock leaves this one alone";
    EXPECT_EQ(delegate->core().session().isPopAlert(), 1);
    EXPECT_EQ(delegate->liteHandOver().urlOpen(), LiteHandOver::ImportTipURL);
    expectOverTheLockView(question);
    AlertTaps::tap(question, "Cancel");
    // Declining is remembered too. With haveCheckLite at 1 the next launch asks nothing, although
    // the lite edition is still installed.
    EXPECT_EQ(delegate->core().defaults().integerForKey("haveCheckLite"), 1);
    quit();

    launch();
    EXPECT_EQ(AlertTaps::shown("Data Migration?"), nullptr);
}

// With a master password set, the question shows over the lock view, a lock
// leaves it there, and "Yes, please" hands over to the lite edition.
TEST_P(URLEntryTest, YesPleaseOverTheLockOpensTheLiteEdition)
{
    launchWithSettings();
    quit();
    installLiteEdition();
    // Takes plinvolite links inside this process, so opening one is recorded instead of starting a
    // program. It is registered by address and must be unset before it goes out of scope.
    UrlCatcher catcher;
    platform::SchemeHandlers::setUrlHandler("plinvolite", &catcher, "open");
    launch();
    ASSERT_EQ(shown(), "master");
    platform::AlertView* question = AlertTaps::shown("Data Migration?");
    expectOverTheLockView(question);

    application->enterBackground();
    application->enterForeground();
    // Compares the pointer, so a question taken down and raised anew would fail as well.
    ASSERT_EQ(AlertTaps::shown("Data Migration?"), question) << "a lock leaves it up";
    expectOverTheLockView(question);
    AlertTaps::tap(question, "Yes, please");
    platform::SchemeHandlers::unsetUrlHandler("plinvolite");
    EXPECT_EQ(catcher.opened, QList<QUrl>{LiteHandOver::ImportTipURL});
    EXPECT_EQ(delegate->core().defaults().integerForKey("haveCheckLite"), 1);
    EXPECT_EQ(shown(), "master") << "the lock stays until the lite edition hands its data back";
}

TEST_P(URLEntryTest, ASecondProcessHandsItsURLToTheRunningApp)
{
    launchWithSettings();
    // Must listen before the second process starts, or that one would find nobody to hand its URL
    // to.
    ASSERT_TRUE(application->listenForHandOvers());

    QProcess second;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The second process needs no display with this platform plugin.
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    second.setProcessEnvironment(environment);
    // Given the same data folder as the running app; the URL is the importTip link, which the
    // receiving app records by setting isLiteBack to 1.
    second.start(QCoreApplication::applicationDirPath() + "/velkin",
                 {"--data-dir", data->path(), "velkin://localhost/importTip"});
    ASSERT_TRUE(second.waitForStarted());
    QDeadlineTimer deadline(20000);
    // The hand-over is received on the very thread that waits here, so events are pumped between
    // short waits of 10 ms. One long waitForFinished would leave the other process unanswered. The
    // deadline of 20 seconds bounds the loop.
    while (second.state() != QProcess::NotRunning && !deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        second.waitForFinished(10);
    }
    EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second.exitCode(), 0) << second.readAllStandardError().toStdString();
    QCoreApplication::processEvents();
    EXPECT_EQ(delegate->lock().state().isLiteBack(), 1) << "the running app got the URL";
    EXPECT_EQ(shown(), "master");
}

INSTANTIATE_TEST_SUITE_P(Devices, URLEntryTest,
                         ::testing::Values(platform::DeviceFamily::Phone, platform::DeviceFamily::Tablet),
                         deviceName);

} // namespace
