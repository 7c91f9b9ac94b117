/*
 * Builds a WifiBackup on a new store for each test, drives it from outside over HTTP and reads
 * what came of it. startServer has to run first, since url, get, upload and send take the port
 * from the Http object it makes. Outcomes then show in the visible alerts, exitStatus, the
 * documents folder and the settings hint. SetUp saves that hint as "current", so a test can tell
 * this store from a restored one.
 */
#pragma once

// A Wi-Fi backup over a real store in a fresh data folder, its server on
// 127.0.0.1 at a free port, with the archives it receives and the alerts it
// raises at hand.
#include "AlertTaps.h"
#include "BackupArchives.h"
#include "RawHttpClient.h"
#include "ScreenParts.h"
#include "Serving.h"
#include "StoreFixture.h"

#include "core/model/Setting.h"
#include "platform/http/InterfaceTable.h"
#include "platform/ui/AlertView.h"
#include "sync/Http.h"
#include "sync/HttpDelegate.h"
#include "sync/WifiBackup.h"


#include <gtest/gtest.h>

#include <memory>
#include <optional>

class BackupFixture : public ::testing::Test
{
protected:
    // The boundary must equal the one upload passes to multipart, or the parts of the body could
    // not be found.
    static constexpr const char* ArchiveType = "Content-Type: multipart/form-data; boundary=b0undary\r\n";

    void SetUp() override
    {
        store = std::make_unique<StoreFixture>();
        parts = std::make_unique<ScreenParts>(store->core());
        backup = std::make_unique<WifiBackup>(store->core(), parts->alerts);
        backup->setListenAddress(QHostAddress::LocalHost);
        // Port 0 lets the system pick a free port; the number in use is read from http->port()
        // once the server runs.
        backup->setPort(0);
        platform::InterfaceTable table;
        table.add({QStringLiteral("en0"), QStringLiteral("127.0.0.1"), true, false});
        backup->setInterfaceTable(table);
        // Records the status and returns, so the test process lives on and exitStatus stays empty
        // until an exit is asked for.
        backup->restore().setProcessExit([this](int status) { exitStatus = status; });
        auto setting = store->context().insert<Setting>();
        setting->setHint(QStringLiteral("current"));
        ASSERT_TRUE(store->context().save());
    }

    void TearDown() override
    {
        closeAlerts();
        // The reverse of the building order: http was made from backup, and backup from the
        // store's core and the alerts of parts.
        http.reset();
        backup.reset();
        parts.reset();
        store.reset();
    }

    void startServer()
    {
        http = Http::initWithServer(*backup);
        ASSERT_TRUE(http->isRunning()) << http->startError().toStdString();
    }

    QString documents() const { return backup->documentsFolder(); }
    QString doc(const QString& name) const { return QDir(documents()).filePath(name); }
    QString url(const QString& path) const { return QStringLiteral("http://127.0.0.1:%1%2").arg(http->port()).arg(path); }

    CurlResult get(const QString& path, const QStringList& more = {})
    {
        // Without --path-as-is curl resolves dot segments itself, sending /a/../b as /b, and the
        // server would not see the path as given.
        return curl(QStringList{QStringLiteral("--path-as-is")} + more + QStringList{url(path)});
    }

    // Posts the archive as the page's form does, the file sent as `name`.
    RawHttpClient::Reply upload(const QByteArray& archive, const QByteArray& name = "TarnelBak.zip")
    {
        const QByteArray request =
            RawHttpClient::request("POST", "/", RawHttpClient::multipart("b0undary", name, archive), ArchiveType);
        return send(request);
    }

    RawHttpClient::Reply send(const QByteArray& request)
    {
        const quint16 port = http->port();
        // Port and request are captured by value, so the client code touches no member of the
        // fixture.
        return whileServing([port, request] {
            RawHttpClient client(port);
            client.send(request);
            return client.readReply();
        });
    }

    static QList<platform::AlertView*> alerts() { return platform::AlertView::visibleAlerts(); }
    static QStringList alertTitles()
    {
        QStringList titles;
        for (platform::AlertView* alert : alerts())
            titles << alert->title();
        return titles;
    }
    static platform::AlertView* alertTitled(const QString& title) { return AlertTaps::shown(title); }
    static void answer(const QString& title, const QString& button) { AlertTaps::answer(title, button); }
    static void closeAlerts()
    {
        for (platform::AlertView* alert : alerts())
            alert->dismissWithClickedButtonIndex(alert->cancelButtonIndex(), false);
        QCoreApplication::processEvents();
    }

    // The settings row's hint in the store file, as the next launch reads it.
    QString storedHint() const
    {
        // A context of its own opens the file, so unsaved changes in the running app's context do
        // not show here.
        platform::ManagedObjectContext context(tarnelModel());
        if (!context.open(doc("Tarnel.sqlite")))
            return QStringLiteral("<no store>");
        const auto rows = context.fetch<Setting>();
        return rows.empty() ? QStringLiteral("<no row>") : rows.front()->hint();
    }
    // The hint the running app sees.
    QString liveHint() const
    {
        const auto rows = store->context().fetch<Setting>();
        return rows.empty() ? QStringLiteral("<no row>") : rows.front()->hint();
    }

    QStringList documentNames() const
    {
        return QDir(documents()).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
    }

    std::unique_ptr<StoreFixture> store;
    std::unique_ptr<ScreenParts> parts;
    std::unique_ptr<WifiBackup> backup;
    std::unique_ptr<Http> http;
    std::optional<int> exitStatus;
};
