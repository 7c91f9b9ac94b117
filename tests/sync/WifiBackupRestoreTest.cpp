// Uploading an archive to the Wi-Fi backup page and restoring it on the
// device: the question comes only once the whole upload is stored, a
// confirmed restore replaces the store the next launch opens, and nothing a
// browser sends (hostile archives, odd names, broken bodies) changes the
// store unless the user confirmed a restore of a sound one.
#include "BackupFixture.h"
#include "StackWindow.h"

#include "core/model/Logitem.h"
#include "sync/BackupNames.h"
#include "sync/BackupRestore.h"

#include <QDirIterator>

#include <sqlite3.h>

#include <thread>

namespace {

using BackupArchives::Entry;

const QString Confirm = QStringLiteral("Confirm restore");
const QString Completed = QStringLiteral("Restore Completed");
const QString Cancelled = QStringLiteral("Restore Cancelled");

// A test uploads an archive, which brings up the Confirm alert, and answers it; the restore then
// ends in a Completed or a Cancelled alert. Results are read from three sides: storedHint() for
// the store file, liveHint() for the running app, and the files in Documents and staging. The live
// store starts with the hint "current" and the backup carries "from backup", so the hint alone
// tells which store is in place.
class WifiBackupRestore : public BackupFixture
{
protected:
    void SetUp() override
    {
        BackupFixture::SetUp();
        // The app's window, over which its alerts come up.
        window = std::make_unique<StackWindow>(false);
        backupStore = BackupArchives::store(QStringLiteral("from backup"));
        // This is the smallest archive that restores: one entry, the store under its exact name
        // with .p added.
        good = BackupArchives::zip({{"Tarnel.sqlite.p", backupStore}});
        startServer();
    }

    // Every file of Documents and the staging space but the live store's,
    // with its bytes.
    QMap<QString, QByteArray> filesBesideTheStore() const
    {
        QMap<QString, QByteArray> files;
        // Paths are taken relative to the parent of Documents, so a file in staging and one of the
        // same name in Documents get different keys.
        const QDir root(QFileInfo(documents()).path());
        for (const QString& folder : {documents(), backup->temporaryFolder()}) {
            QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
            while (it.hasNext()) {
                const QString path = it.next();
                // Only store files directly in Documents are left out, as the running app may
                // write to them at any time. A Tarnel.sqlite left in staging or in a subfolder is
                // still listed and makes a comparison fail.
                if (!BackupNames::isStoreFile(QFileInfo(path).fileName()) || QFileInfo(path).path() != documents())
                    files[root.relativeFilePath(path)] = BackupArchives::readFile(path);
            }
        }
        return files;
    }

    // The store as before: in the file, in the running app, and still open.
    void expectStoreUnchanged()
    {
        EXPECT_EQ(storedHint(), "current");
        EXPECT_EQ(liveHint(), "current");
        // Reading the old hint is not enough, since a context cut off from its file could still
        // answer from memory. A saved edit that shows up in the file proves the two are still
        // joined.
        store->context().fetch<Setting>().front()->setHint(QStringLiteral("still writable"));
        EXPECT_TRUE(store->context().save());
        EXPECT_EQ(storedHint(), "still writable");
        // The hint is put back so that the helper can run again, as it does after each archive in
        // the loop of broken ones.
        store->context().fetch<Setting>().front()->setHint(QStringLiteral("current"));
        EXPECT_TRUE(store->context().save());
    }

    void TearDown() override
    {
        // This undoes SetUp in reverse: alerts go before the window they stand over, and the
        // window before the fixture.
        closeAlerts();
        window.reset();
        BackupFixture::TearDown();
    }

    std::unique_ptr<StackWindow> window;
    QByteArray backupStore;
    QByteArray good;
};

TEST_F(WifiBackupRestore, AConfirmedRestoreReplacesTheStoreForTheNextLaunch)
{
    // The entry names decide what comes back: holiday.jpg.p becomes holiday.jpg, while a text file
    // or a picture without .p is passed over.
    const QByteArray archive = BackupArchives::zip({
        {"bg.png.p", "page picture"},
        {"Tarnel.sqlite.p", backupStore},
        {"holiday.jpg.p", "jpeg"},
        {"notes.txt.p", "not restored"},
        {"plain.jpg", "no .p, not restored"},
    });
    ASSERT_TRUE(BackupArchives::writeFile(doc("older.zip"), "an older archive"));
    // The live store's own log must never meet the new file.
    ASSERT_GT(QFileInfo(doc("Tarnel.sqlite-wal")).size(), 0);

    const RawHttpClient::Reply reply = upload(archive);
    EXPECT_EQ(reply.status, 200);
    ASSERT_EQ(alertTitles(), QStringList{Confirm});
    platform::AlertView* question = alertTitled(Confirm);
    EXPECT_EQ(question->message(),
              "Do you want to restore Velkin with the uploaded backup? All current data will be ERASED and REPLACED "
              "with the backup, this cannot be undone.");
    EXPECT_EQ(question->buttonTitleAtIndex(0), "Cancel");
    EXPECT_EQ(question->buttonTitleAtIndex(1), "Restore");
    // The question is registered as the open pop view, which is how a lock finds it and closes it
    // in the tests further down.
    EXPECT_EQ(parts->alerts.close_PopView(), question);
    EXPECT_EQ(BackupArchives::readFile(doc("TarnelBak.zip")), archive);
    EXPECT_FALSE(QFileInfo::exists(doc("older.zip"))) << "the upload is the only archive left";
    // Storing the upload leaves the store alone; the swap waits for the answer.
    EXPECT_EQ(storedHint(), "current");

    answer(Confirm, "Restore");
    ASSERT_EQ(alertTitles(), QStringList{Completed});
    EXPECT_EQ(alertTitled(Completed)->message(), "Please restart Velkin to make changes effect.");
    EXPECT_EQ(storedHint(), "from backup");
    // The flag is set only by a restore that went through; the failing tests below expect it to
    // stay 0.
    EXPECT_EQ(store->core().defaults().integerForKey("IsRestore"), 1);
    EXPECT_TRUE(store->core().session().Tarnel().isEmpty()) << "no sync runs on the restored store";
    const QStringList names = documentNames();
    EXPECT_TRUE(names.contains("holiday.jpg"));
    EXPECT_FALSE(names.contains("TarnelBak.zip"));
    EXPECT_FALSE(names.contains("notes.txt.p"));
    EXPECT_FALSE(names.contains("notes.txt"));
    EXPECT_FALSE(names.contains("plain.jpg"));
    EXPECT_FALSE(names.contains("Tarnel.sqlite-wal")) << "the old log is gone";
    // The store is already swapped, but the app keeps running until the Completed alert is
    // dismissed.
    EXPECT_FALSE(exitStatus);

    answer(Completed, "OK");
    EXPECT_EQ(exitStatus, 1);
    // The next launch opens the restored store.
    store->reopen();
    EXPECT_EQ(liveHint(), "from backup");
}

TEST_F(WifiBackupRestore, AStoreWithItsLogIsRestoredWhole)
{
    QByteArray log;
    // The store comes back in two parts, its file and its log, and the hint is in the log alone.
    // It can be read after the restore only if both parts were put in place together.
    const QByteArray file = BackupArchives::store(QStringLiteral("only in the log"), &log);
    ASSERT_FALSE(log.isEmpty());
    upload(BackupArchives::zip({{"Tarnel.sqlite.p", file}, {"Tarnel.sqlite-wal.p", log}}));
    answer(Confirm, "Restore");
    ASSERT_EQ(alertTitles(), QStringList{Completed});
    EXPECT_EQ(storedHint(), "only in the log");
}

TEST_F(WifiBackupRestore, CancelKeepsTheUploadAndChangesNothing)
{
    upload(good);
    answer(Confirm, "Cancel");
    EXPECT_TRUE(alerts().isEmpty());
    // Cancel drops the question but not the archive, which stays in Documents as uploaded.
    EXPECT_EQ(BackupArchives::readFile(doc("TarnelBak.zip")), good);
    expectStoreUnchanged();
    EXPECT_FALSE(exitStatus);
}

TEST_F(WifiBackupRestore, TheAnswerNeedsNeitherTheConnectionNorTheServer)
{
    upload(good);
    // With the server gone before the answer, the restore can rely only on the archive stored in
    // Documents.
    http->stop();
    http.reset();
    answer(Confirm, "Restore");
    EXPECT_EQ(alertTitles(), QStringList{Completed});
    EXPECT_EQ(storedHint(), "from backup");
}

TEST_F(WifiBackupRestore, TheCompletedAlertEndsTheAppHoweverItGoes)
{
    upload(good);
    answer(Confirm, "Restore");
    // A lock takes the registered alert away.
    parts->alerts.closeModalView();
    // Work that closing the alert has put in the event queue runs here, before the exit status is
    // checked.
    QCoreApplication::processEvents();
    EXPECT_EQ(exitStatus, 1);
}

TEST_F(WifiBackupRestore, AQuestionTakenAwayByALockRestoresNothing)
{
    upload(good);
    parts->alerts.closeModalView();
    QCoreApplication::processEvents();
    EXPECT_TRUE(alerts().isEmpty());
    expectStoreUnchanged();
    // A new upload may be asked about again.
    upload(good);
    // The question that was taken away must no longer count as waiting, or this upload would be
    // turned away with 409.
    EXPECT_EQ(alertTitles(), QStringList{Confirm});
}

TEST_F(WifiBackupRestore, NoRestoreIsAskedPastTheLock)
{
    Session& session = store->core().session();
    session.setAppSetting(store->context().fetch<Setting>().front());
    session.setHavePassView(1);
    // The lock holds only when a pass view is up and the session has a setting. The status is 423,
    // Locked, and the upload is not even stored.
    EXPECT_EQ(upload(good).status, 423);
    EXPECT_TRUE(alerts().isEmpty());
    EXPECT_FALSE(QFileInfo::exists(doc("TarnelBak.zip")));
    // The first-launch wizard is a lock view with no data to guard yet.
    session.setAppSetting(nullptr);
    // The pass view is still set to 1; the missing setting alone makes the difference.
    EXPECT_EQ(upload(good).status, 200);
    EXPECT_EQ(alertTitles(), QStringList{Confirm});
}

TEST_F(WifiBackupRestore, AFailedSwapLeavesTheAppOnItsStoreAsItWas)
{
    // The row is held across the failed restore and is also the session's setting, so the checks
    // below show that objects handed out earlier stay usable.
    const auto setting = store->context().fetch<Setting>().front();
    store->core().session().setAppSetting(setting);
    // A file where the swap keeps the old files makes it fail after the
    // live store has let go of its file.
    ASSERT_TRUE(BackupArchives::writeFile(QDir(backup->temporaryFolder()).filePath("wifi-restore/replaced"), "x"));
    upload(good);
    answer(Confirm, "Restore");
    EXPECT_EQ(alertTitles(), QStringList{Cancelled});
    closeAlerts();

    EXPECT_EQ(storedHint(), "current");
    EXPECT_EQ(setting->hint(), "current") << "a row held before reads as it did";
    // This compares the object itself, so a fresh row with the same values would not pass.
    EXPECT_EQ(store->core().session().appSetting(), setting);
    setting->setHint(QStringLiteral("an edit after the failed restore"));
    EXPECT_TRUE(store->context().save());
    EXPECT_EQ(storedHint(), "an edit after the failed restore") << "edits reach the old store";
    EXPECT_FALSE(exitStatus);
    EXPECT_EQ(store->core().defaults().integerForKey("IsRestore"), 0);
}

TEST_F(WifiBackupRestore, AFileNameSentAsAWindowsPathKeepsItsLastPart)
{
    // The doubled backslashes are C++ escapes; the name sent holds single ones, and everything up
    // to the last is dropped.
    upload(good, "C:\\Users\\me\\Backups\\TarnelBak.zip");
    EXPECT_EQ(BackupArchives::readFile(doc("TarnelBak.zip")), good);
    answer(Confirm, "Restore");
    EXPECT_EQ(storedHint(), "from backup");
}

TEST_F(WifiBackupRestore, AnUploadUnderAnotherNameEndsCancelled)
{
    ASSERT_TRUE(BackupArchives::writeFile(doc("TarnelBak.zip"), "the last backup"));
    upload(good, "MyBackup.zip");
    EXPECT_EQ(BackupArchives::readFile(doc("MyBackup.zip")), good);
    // The upload takes the place of the previous archive even though its name differs.
    EXPECT_FALSE(QFileInfo::exists(doc("TarnelBak.zip")));
    answer(Confirm, "Restore");
    // The question is asked for any stored upload; the name counts only once the user has said
    // Restore.
    EXPECT_EQ(alertTitles(), QStringList{Cancelled});
    EXPECT_EQ(alertTitled(Cancelled)->message(),
              "The current database and the backup should be the same file. Modifying data is always risky so the "
              "restore process has been cancelled as a safety measure.");
    expectStoreUnchanged();
}

TEST_F(WifiBackupRestore, RefusedFileNamesStoreNothingAndAskNothing)
{
    struct Case
    {
        QByteArray name;
        int status;
    };
    // Only the last part of a name counts, split at either kind of slash. "..\..\Tarnel.sqlite"
    // ends in a store file's name and gets 403 like the plain one, while "dir/" ends in nothing
    // and gets 404, as do the dot names.
    const std::vector<Case> cases = {
        {"Tarnel.sqlite", 403},
        {"Tarnel.sqlite-wal", 403},
        {"Tarnel.sqlite-shm", 403},
        {"..\\..\\Tarnel.sqlite", 403},
        {"../Tarnel.sqlite", 403},
        {"", 404},
        {"..", 404},
        {".", 404},
        {"dir/", 404},
    };
    // The snapshot covers staging as well, so a refused upload that left a temporary file behind
    // would be noticed.
    const QMap<QString, QByteArray> before = filesBesideTheStore();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        EXPECT_EQ(upload(good, c.name).status, c.status);
        EXPECT_TRUE(alerts().isEmpty());
        EXPECT_EQ(filesBesideTheStore(), before);
    }
    expectStoreUnchanged();
}

TEST_F(WifiBackupRestore, APostWithoutContentLengthIsRefused)
{
    const QByteArray body = RawHttpClient::multipart("b0undary", "TarnelBak.zip", good);
    // Nothing in this request says how long the body is; its end shows only when the connection
    // closes.
    const QByteArray noLength = "POST / HTTP/1.1\r\nHost: 127.0.0.1\r\n" + QByteArray(ArchiveType) +
                                "Connection: close\r\n\r\n" + body;
    // The whole body goes as one chunk, led by its size in hex (300 bytes would be sent as 12c)
    // and followed by the zero chunk that ends it. The form is valid HTTP, yet it is refused too.
    QByteArray chunked = "POST / HTTP/1.1\r\nHost: 127.0.0.1\r\n" + QByteArray(ArchiveType) +
                         "Transfer-Encoding: chunked\r\n\r\n" + QByteArray::number(body.size(), 16) + "\r\n" + body +
                         "\r\n0\r\n\r\n";
    for (const QByteArray& request : {noLength, chunked}) {
        // 411 is HTTP's Length Required.
        EXPECT_EQ(send(request).status, 411);
        EXPECT_TRUE(alerts().isEmpty());
        EXPECT_FALSE(QFileInfo::exists(doc("TarnelBak.zip")));
    }
}

TEST_F(WifiBackupRestore, ABodySplitIntoManySegmentsIsStoredWhole)
{
    const QByteArray request =
        RawHttpClient::request("POST", "/", RawHttpClient::multipart("b0undary", "TarnelBak.zip", good), ArchiveType);
    // The port is read here and captured by value, so the client code does not touch http while
    // the server is running.
    const quint16 port = http->port();
    const RawHttpClient::Reply reply = whileServing([port, request] {
        RawHttpClient client(port);
        // The delimiter "--b0undary" is ten bytes long, so pieces of seven always split it. The
        // server has to find it across reads.
        for (qsizetype at = 0; at < request.size(); at += 7) {
            client.send(request.mid(at, 7));
            // The offset grows in sevens and so meets 0, 700, 1400 and so on: a pause comes after
            // every hundred pieces, which keeps them from all arriving at once.
            if (at % 700 == 0)
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return client.readReply();
    });
    EXPECT_EQ(reply.status, 200);
    EXPECT_EQ(BackupArchives::readFile(doc("TarnelBak.zip")), good);
    EXPECT_EQ(alertTitles(), QStringList{Confirm});
}

TEST_F(WifiBackupRestore, AnUploadThatBreaksOffLeavesNothingAndAsksNothing)
{
    const QMap<QString, QByteArray> before = filesBesideTheStore();
    const QByteArray request = RawHttpClient::request(
        "POST", "/", RawHttpClient::multipart("b0undary", "TarnelBak.zip", QByteArray(1 << 20, 'z')), ArchiveType);
    const quint16 port = http->port();
    whileServing([port, request] {
        RawHttpClient client(port);
        // The header announces the full length but only half of the request follows, so the server
        // is left waiting for the rest when the connection closes.
        client.send(request.left(request.size() / 2));
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        client.close();
        return 0;
    });
    // The server learns of the close only through its event loop, so it is given time to notice
    // and clean up before the folders are compared.
    serveUntil([] { return false; }, 300);
    EXPECT_TRUE(alerts().isEmpty());
    EXPECT_EQ(filesBesideTheStore(), before) << "no partial file, in Documents or staging";
}

TEST_F(WifiBackupRestore, WhileAQuestionWaitsNoConnectionReplacesTheUpload)
{
    upload(good);
    ASSERT_EQ(alertTitles(), QStringList{Confirm});
    // This archive is sound too and differs only in its hint, so it is refused for the waiting
    // question and not for its content.
    const QByteArray other = BackupArchives::zip({{"Tarnel.sqlite.p", BackupArchives::store("other")}});

    EXPECT_EQ(upload(other).status, 409);
    // A page request normally rebuilds TarnelBak.zip. While the question waits the page is still
    // served, but the archive must stay the uploaded one.
    EXPECT_EQ(send(RawHttpClient::request("GET", "/")).status, 200);
    EXPECT_EQ(BackupArchives::readFile(doc("TarnelBak.zip")), good);
    EXPECT_EQ(alerts().size(), 1);

    answer(Confirm, "Restore");
    // The answer applies to the archive the question was asked about.
    EXPECT_EQ(storedHint(), "from backup");
}

TEST_F(WifiBackupRestore, OnlyAnotherConnectionsPageRequestRebuildsTheArchiveAfterCancel)
{
    const QByteArray request =
        RawHttpClient::request("POST", "/", RawHttpClient::multipart("b0undary", "TarnelBak.zip", good), ArchiveType);
    const quint16 port = http->port();
    // One client is kept for two requests, because the rule under test goes by connection. The
    // shared pointer lets both lambdas use the same socket.
    auto uploader = std::make_shared<RawHttpClient>(port);
    ASSERT_EQ(whileServing([uploader, request] {
                  uploader->send(request);
                  return uploader->readReply().status;
              }),
              200);
    answer(Confirm, "Cancel");

    // The connection that carried the upload never rebuilds the archive.
    ASSERT_EQ(whileServing([uploader] {
                  uploader->send(RawHttpClient::request("GET", "/"));
                  return uploader->readReply().status;
              }),
              200);
    // A rebuild at this point would overwrite the upload just because the browser that sent it
    // loads the page again.
    EXPECT_EQ(BackupArchives::readFile(doc("TarnelBak.zip")), good);
    // Another connection's page comes with an archive of the current data.
    EXPECT_EQ(send(RawHttpClient::request("GET", "/")).status, 200);
    EXPECT_NE(BackupArchives::readFile(doc("TarnelBak.zip")), good);
}

TEST_F(WifiBackupRestore, HostileOrBrokenArchivesEndCancelledAndLeaveTheStoreAlone)
{
    QByteArray log;
    const QByteArray logOnly = BackupArchives::store("log", &log);
    QByteArray damaged = backupStore;
    // The second page, whatever the file's page size (1 in the header means 64 KiB).
    const int storedSize = uchar(backupStore[16]) << 8 | uchar(backupStore[17]);
    const int pageSize = storedSize == 1 ? 65536 : storedSize;
    // With 4096-byte pages this overwrites bytes 4096 to 8191 and leaves the first page whole, so
    // the file still has a valid header and the damage shows only on a closer look.
    damaged.replace(pageSize, pageSize, QByteArray(pageSize, '\x7f'));
    // A sound database that has nothing to do with the app; only its tables can give it away.
    const QByteArray otherSchema = [] {
        QTemporaryDir folder;
        sqlite3* db = nullptr;
        const QString path = folder.filePath("other.sqlite");
        sqlite3_open(QFile::encodeName(path).constData(), &db);
        sqlite3_exec(db, "CREATE TABLE things (name TEXT); INSERT INTO things VALUES ('x')", nullptr, nullptr, nullptr);
        sqlite3_close(db);
        return BackupArchives::readFile(path);
    }();
    // A real store in every respect but its version, which is set far ahead. The file is read
    // after sqlite3_close(), when the change has been written out to it.
    const QByteArray newerSchema = [this] {
        QTemporaryDir folder;
        const QString path = folder.filePath("newer.sqlite");
        BackupArchives::writeFile(path, backupStore);
        sqlite3* db = nullptr;
        sqlite3_open(QFile::encodeName(path).constData(), &db);
        sqlite3_exec(db, "UPDATE store_metadata SET value='999' WHERE key='version'", nullptr, nullptr, nullptr);
        sqlite3_close(db);
        return BackupArchives::readFile(path);
    }();
    const QByteArray emptyDatabase = [] {
        QTemporaryDir folder;
        sqlite3* db = nullptr;
        const QString path = folder.filePath("empty.sqlite");
        sqlite3_open(QFile::encodeName(path).constData(), &db);
        // SQLite writes nothing to a new file until something changes. Setting user_version forces
        // out a header, which makes this a valid database without tables and not the zero-byte
        // file of another case.
        sqlite3_exec(db, "PRAGMA user_version=1", nullptr, nullptr, nullptr);
        sqlite3_close(db);
        return BackupArchives::readFile(path);
    }();

    // A third value of true makes an entry a symlink whose content is its target. The bomb claims
    // 1073741824 + 8388608 = 1082130432 bytes, a little over 1 GiB. Several cases pair a sound
    // store with one bad entry, so the whole archive has to be refused and not just that entry.
    const std::vector<std::pair<const char*, QByteArray>> cases = {
        {"zip-slip name", BackupArchives::zip({{"Tarnel.sqlite.p", backupStore}, {"../escaped.jpg.p", "x"}})},
        {"zip-slip deeper", BackupArchives::zip({{"Tarnel.sqlite.p", backupStore}, {"a/../../../escaped.jpg.p", "x"}})},
        {"absolute name", BackupArchives::zip({{"Tarnel.sqlite.p", backupStore}, {"/tmp/escaped.jpg.p", "x"}})},
        {"store as a symlink", BackupArchives::zip({{"Tarnel.sqlite.p", "/etc/passwd", true}})},
        {"symlink beside the store",
         BackupArchives::zip({{"Tarnel.sqlite.p", backupStore}, {"escaped.jpg.p", "/tmp/escaped", true}})},
        {"zip bomb", BackupArchives::zipBomb("Tarnel.sqlite.p", (quint64(1) << 30) + (8 << 20))},
        {"truncated archive", good.left(good.size() / 2)},
        {"not an archive", "plain text"},
        {"store is text", BackupArchives::zip({{"Tarnel.sqlite.p", "SQLite format 3\0 but not really"}})},
        {"store is empty", BackupArchives::zip({{"Tarnel.sqlite.p", ""}})},
        {"empty database", BackupArchives::zip({{"Tarnel.sqlite.p", emptyDatabase}})},
        {"damaged store", BackupArchives::zip({{"Tarnel.sqlite.p", damaged}})},
        {"another schema", BackupArchives::zip({{"Tarnel.sqlite.p", otherSchema}})},
        {"a newer schema", BackupArchives::zip({{"Tarnel.sqlite.p", newerSchema}})},
        {"log without its store", BackupArchives::zip({{"Tarnel.sqlite-wal.p", log}})},
        {"store name not exact", BackupArchives::zip({{"xTarnel.sqlite.p", backupStore}})},
        {"store without .p", BackupArchives::zip({{"Tarnel.sqlite", backupStore}})},
        {"store in a folder", BackupArchives::zip({{"backup/Tarnel.sqlite.p", backupStore}})},
        {"no entries", BackupArchives::zip({})},
    };
    for (const auto& [label, archive] : cases) {
        SCOPED_TRACE(label);
        upload(archive);
        // Even a file that is no archive brings up the question, because the content is examined
        // only after the user agrees.
        ASSERT_EQ(alertTitles(), QStringList{Confirm});
        // Taken after the upload, the snapshot includes the archive itself, which therefore has to
        // survive the cancelled restore unchanged.
        const QMap<QString, QByteArray> before = filesBesideTheStore();
        answer(Confirm, "Restore");
        EXPECT_EQ(alertTitles(), QStringList{Cancelled});
        closeAlerts();
        expectStoreUnchanged();
        EXPECT_EQ(filesBesideTheStore(), before) << "nothing staged or extracted stays";
        EXPECT_FALSE(exitStatus);
        EXPECT_EQ(store->core().defaults().integerForKey("IsRestore"), 0);
    }
    // These are the places outside Documents that the absolute name and the symlink entry point
    // to.
    EXPECT_FALSE(QFileInfo::exists("/tmp/escaped.jpg"));
    EXPECT_FALSE(QFileInfo::exists("/tmp/escaped"));
    EXPECT_FALSE(logOnly.isEmpty());
}

} // namespace
