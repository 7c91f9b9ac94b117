// A restore from a Wi-Fi backup instead of a fresh start: the wizard's
// restore button shows the Backup & Restore screen, a browser uploads an
// archive, the user confirms on the device, and the next launch opens the
// restored store and unlocks with the backup's master password.
#include "AlertTaps.h"
#include "BackupArchives.h"
#include "LaunchedDevice.h"

#include "platform/http/InterfaceTable.h"
#include "sync/BackUpAndRestoreScreen.h"
#include "sync/Http.h"

#include <QEventLoop>
#include <QHttpMultiPart>
#include <QLabel>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTimer>

namespace {

class WizardRestore : public LaunchedDevice
{
protected:
    void SetUp() override
    {
        LaunchedDevice::SetUp();
        prepare = [this](AppDelegate& app) {
            WifiBackup& backup = app.wifiBackup();
            backup.setListenAddress(QHostAddress::LocalHost);
            backup.setPort(0);
            platform::InterfaceTable table;
            table.add({"en0", "127.0.0.1", true, false});
            backup.setInterfaceTable(table);
            backup.restore().setProcessExit([this](int status) { exitStatus = status; });
        };
    }

    // Waits on the event loop (and the app's clock) until done.
    static bool waitFor(const std::function<bool()>& done)
    {
        for (int i = 0; i < 400 && !done(); ++i) {
            QEventLoop loop;
            QTimer::singleShot(10, &loop, &QEventLoop::quit);
            loop.exec();
            advance(0.05);
        }
        return done();
    }

    // The backup screen showing in the window, found by its address label.
    BackUpAndRestoreScreen* backupScreen()
    {
        for (QLabel* label : window()->findChildren<QLabel*>("displayUrlLabel")) {
            for (QWidget* view = label; view && label->isVisible(); view = view->parentWidget()) {
                if (auto* screen = qobject_cast<BackUpAndRestoreScreen*>(platform::ViewController::forView(view)))
                    return screen;
            }
        }
        return nullptr;
    }

    // Posts the archive as the page's form does.
    int upload(const QString& address, const QByteArray& archive)
    {
        QNetworkAccessManager network;
        auto* form = new QHttpMultiPart(QHttpMultiPart::FormDataType);
        QHttpPart file;
        file.setHeader(QNetworkRequest::ContentDispositionHeader,
                       QVariant("form-data; name=\"file\"; filename=\"TarnelBak.zip\""));
        file.setBody(archive);
        form->append(file);
        QNetworkReply* reply = network.post(QNetworkRequest(QUrl(address)), form);
        form->setParent(reply);
        waitFor([reply] { return reply->isFinished(); });
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        reply->deleteLater();
        return status;
    }

    std::optional<int> exitStatus;
};

TEST_P(WizardRestore, AnUploadedBackupIsWhatTheNextLaunchOpens)
{
    launch();
    ASSERT_EQ(shown(), "wizard");
    tap(wizard()->oldUseBtn());
    advance(1);
    BackUpAndRestoreScreen* screen = backupScreen();
    ASSERT_TRUE(screen) << "the restore button shows the backup screen";
    ASSERT_TRUE(waitFor([screen] { return screen->displayUrlLabel()->text().startsWith("http://"); }));
    const QString address = screen->displayUrlLabel()->text().trimmed();
    EXPECT_EQ(address, QStringLiteral("http://127.0.0.1:%1").arg(screen->http()->port()));

    const QByteArray archive =
        BackupArchives::zip({{"Tarnel.sqlite.p", BackupArchives::seededStore("backup password", "backup hint")}});
    EXPECT_EQ(upload(address + "/", archive), 200);
    ASSERT_EQ(alertMessages().size(), 1);
    AlertTaps::answer("Confirm restore", "Restore");
    AlertTaps::answer("Restore Completed", "OK");
    EXPECT_EQ(exitStatus, 1);

    launch();
    EXPECT_EQ(shown(), "master") << "the restored store has its settings row";
    enterPassword("backup password");
    EXPECT_EQ(shown(), "none");
    EXPECT_EQ(delegate->appSetting()->hint(), "backup hint");
}

INSTANTIATE_TEST_SUITE_P(Devices, WizardRestore,
                         ::testing::Values(platform::DeviceFamily::Phone, platform::DeviceFamily::Tablet), deviceName);

} // namespace
