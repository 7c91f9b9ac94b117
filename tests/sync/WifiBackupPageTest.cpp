// The Wi-Fi backup page as a browser on the network meets it: the index page
// and its pictures, the archive with a consistent copy of the store, and
// requests that try to read outside Documents.
#include "BackupFixture.h"

#include "core/archive/ZipExtractor.h"
#include "sync/BackupPage.h"

#include <QCryptographicHash>
#include <QRandomGenerator>

#include <thread>

namespace {

// Each test talks to a running server over HTTP and then looks at what came back or at what lies
// in Documents. A request for the index page is what builds TarnelBak.zip, so a test asks for "/"
// before it calls download(), which only fetches the archive already there. The unpacked store is
// then opened on its own by hintIn(), apart from the live one, and its hint tells which data the
// copy holds.
class WifiBackupPage : public BackupFixture
{
protected:
    // The archive as downloaded, unpacked into a folder of its own.
    QString download(QTemporaryDir& into)
    {
        // The checks are EXPECT because gtest's ASSERT cannot be used in a function that returns a
        // value; after a failure the caller still gets a path, perhaps to an empty folder.
        const CurlResult archive = get("/TarnelBak.zip");
        EXPECT_EQ(archive.status, 200);
        const QString path = into.filePath("downloaded.zip");
        EXPECT_TRUE(BackupArchives::writeFile(path, archive.body));
        QString error;
        EXPECT_TRUE(ZipExtractor::extractAll(path, into.filePath("unpacked"), &error)) << error.toStdString();
        // The folder lies inside the caller's QTemporaryDir and goes with it, so that object has
        // to outlive every use of the path.
        return into.filePath("unpacked");
    }

    static QString hintIn(const QString& storePath)
    {
        // Failures come back as marker texts instead of a hint, so a failed comparison shows
        // whether the store did not open or held no row.
        platform::ManagedObjectContext context(tarnelModel());
        if (!context.open(storePath))
            return QStringLiteral("<no store>");
        const auto rows = context.fetch<Setting>();
        return rows.empty() ? QStringLiteral("<no row>") : rows.front()->hint();
    }
};

TEST_F(WifiBackupPage, IndexPageComesWithItsPicturesAndAFreshArchive)
{
    startServer();
    const CurlResult page = get("/");
    ASSERT_EQ(page.status, 200);
    EXPECT_TRUE(page.body.contains("href=\"/TarnelBak.zip\""));
    EXPECT_TRUE(page.body.contains("enctype=\"multipart/form-data\""));
    EXPECT_EQ(page.body, BackupPage::indexPage()) << "any path that names no file gets the page";
    EXPECT_EQ(get("/no/such/page").body, page.body);

    for (const QString& name : BackupPage::ImageNames) {
        SCOPED_TRACE(name.toStdString());
        // The names in ImageNames carry no leading slash, so it is added for the request.
        const CurlResult picture = get("/" + name);
        EXPECT_EQ(picture.status, 200);
        // The hex escape ends after 89 because P is no hex digit, which leaves the first four
        // bytes of the PNG signature.
        EXPECT_TRUE(picture.body.startsWith("\x89PNG")) << "drawn as PNG";
        // With the quotes included, the name must be a whole attribute value and not the tail of a
        // longer one.
        EXPECT_TRUE(page.body.contains('"' + name.toUtf8() + '"')) << "the page loads it";
    }

    QTemporaryDir first;
    const QString unpacked = download(first);
    // Every file is packed with .p added to its name, so Tarnel.sqlite is found as
    // Tarnel.sqlite.p.
    EXPECT_EQ(hintIn(QDir(unpacked).filePath("Tarnel.sqlite.p")), "current");
    const QStringList entries = QDir(unpacked).entryList(QDir::Files | QDir::Hidden);
    EXPECT_FALSE(entries.contains("Tarnel.sqlite-wal.p")) << "the copy needs no log";
    EXPECT_FALSE(entries.contains("Tarnel.sqlite-shm.p"));
    EXPECT_FALSE(entries.contains("TarnelBak.zip.p"));

    // The pictures were written after the first archive; the next one holds them.
    ASSERT_EQ(get("/").status, 200);
    QTemporaryDir second;
    const QStringList later = QDir(download(second)).entryList(QDir::Files);
    for (const QString& name : BackupPage::ImageNames)
        EXPECT_TRUE(later.contains(name + ".p")) << name.toStdString();
}

TEST_F(WifiBackupPage, ArchiveCarriesWhatIsStillInTheLogAndFilesBesideTheStore)
{
    // The latest change sits in the write-ahead log, not yet in the store file.
    store->context().fetch<Setting>().front()->setHint(QStringLiteral("just saved"));
    ASSERT_TRUE(store->context().save());
    // A committed change stays in SQLite's log until a checkpoint; with an empty log the test
    // would pass even if only the store file were copied.
    ASSERT_GT(QFileInfo(doc("Tarnel.sqlite-wal")).size(), 0);
    ASSERT_TRUE(BackupArchives::writeFile(doc("photo.jpg"), "jpeg bytes"));
    QDir().mkpath(doc("folder"));

    startServer();
    ASSERT_EQ(get("/").status, 200);
    QTemporaryDir into;
    const QString unpacked = download(into);
    EXPECT_EQ(hintIn(QDir(unpacked).filePath("Tarnel.sqlite.p")), "just saved");
    EXPECT_EQ(BackupArchives::readFile(QDir(unpacked).filePath("photo.jpg.p")), "jpeg bytes");
    EXPECT_TRUE(QFileInfo(QDir(unpacked).filePath("folder.p")).isFile()) << "a folder is an empty entry";
    EXPECT_EQ(liveHint(), "just saved");
}

TEST_F(WifiBackupPage, AStoreThatCannotBeReadOffersNoArchive)
{
    // Another app instance's folder whose store file is damaged and was never opened.
    StoreFixture other;
    const QString documents = other->folder().documents;
    QDir().mkpath(documents);
    // Bytes that are all x lack the header SQLite looks for, so the file cannot be read as a
    // database.
    ASSERT_TRUE(BackupArchives::writeFile(QDir(documents).filePath("Tarnel.sqlite"), QByteArray(8192, 'x')));
    ASSERT_TRUE(BackupArchives::writeFile(QDir(documents).filePath("TarnelBak.zip"), "an old archive"));
    WifiBackup broken(other.core(), parts->alerts);
    broken.setListenAddress(QHostAddress::LocalHost);
    broken.setPort(0);
    // The fixture's http member now holds this server, so the requests below go to the damaged
    // store and not to the fixture's own.
    http = Http::initWithServer(broken);
    ASSERT_TRUE(http->isRunning());

    EXPECT_EQ(get("/").status, 200) << "the page still shows";
    EXPECT_EQ(get("/TarnelBak.zip").status, 404) << "no stale or broken archive is offered";
    EXPECT_FALSE(QFileInfo::exists(QDir(documents).filePath("TarnelBak.zip")));
    // The server works on broken, a local that ends with this test, while http belongs to the
    // fixture and would outlive it.
    http.reset();
}

TEST_F(WifiBackupPage, ARunningDownloadIsNotCutByANewArchive)
{
    // An old archive large enough to fill the socket's buffers.
    QByteArray old(16 << 20, Qt::Uninitialized);
    QRandomGenerator generator(7);
    // 16 << 20 is 16777216 bytes, filled as 4194304 values of four bytes with none left over. The
    // fixed seed gives the same bytes on each run.
    generator.fillRange(reinterpret_cast<quint32*>(old.data()), old.size() / 4);
    ASSERT_TRUE(BackupArchives::writeFile(doc("TarnelBak.zip"), old));
    startServer();

    const quint16 port = http->port();
    std::atomic<bool> started = false;
    std::atomic<bool> rebuilt = false;
    // The client needs a thread of its own because the server is driven by this thread's event
    // loop in serveUntil().
    auto download = std::async(std::launch::async, [&] {
        RawHttpClient client(port);
        client.send(RawHttpClient::request("GET", "/TarnelBak.zip"));
        // From here the client reads nothing until rebuilt is set, so most of the archive is still
        // unsent while the new one is built.
        started = true;
        while (!rebuilt)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        return client.readReply(30000).body;
    });
    serveUntil([&] { return started.load(); });
    // The condition never holds, so the loop runs up to its limit and gives the server time to
    // take the request and fill the buffers.
    serveUntil([] { return false; }, 200);
    ASSERT_EQ(get("/").status, 200);
    ASSERT_NE(BackupArchives::readFile(doc("TarnelBak.zip")).size(), old.size()) << "a new archive is in place";
    rebuilt = true;
    // Polling with a zero wait keeps the event loop running; blocking in get() at this point would
    // stop the server that has to send the rest.
    serveUntil([&] { return download.wait_for(std::chrono::seconds(0)) == std::future_status::ready; });
    const QByteArray received = download.get();
    EXPECT_EQ(received.size(), old.size());
    // Comparing inside EXPECT_TRUE keeps 16 MiB of bytes out of a failure message.
    EXPECT_TRUE(received == old) << "the download went on with the archive it started on";
}

TEST_F(WifiBackupPage, PathsThatLeaveDocumentsGet404AndReadNothing)
{
    QTemporaryDir outside;
    ASSERT_TRUE(BackupArchives::writeFile(outside.filePath("secret.txt"), "SECRET"));
    ASSERT_TRUE(QFile::link(outside.filePath("secret.txt"), doc("link.txt")));
    ASSERT_TRUE(QFile::link(outside.path(), doc("linked")));
    ASSERT_TRUE(QFile::link(outside.filePath("gone.txt"), doc("dangling.txt")));
    // The relative path starts with "../", so the request path starts with "/../".
    const QString up = "/" + QDir(documents()).relativeFilePath(outside.filePath("secret.txt"));
    startServer();
    ASSERT_EQ(get("/").status, 200);
    const QByteArray archiveBefore = BackupArchives::readFile(doc("TarnelBak.zip"));

    // An unknown name inside Documents gets the index page with 200, so a 404 here means the path
    // itself was refused. The third form turns "/../x" into "%2f..%2fx" and then puts the first
    // slash back, giving "/..%2fx".
    const QStringList paths = {
        up,
        QString(up).replace("..", "%2e%2e"),
        QString(up).replace("/", "%2f").replace(0, 3, "/"),
        "/" + outside.filePath("secret.txt"),
        "/%2f" + outside.filePath("secret.txt").mid(1),
        "/link.txt",
        "/linked/secret.txt",
        "/linked/not-there.txt",
        "/dangling.txt",
        "/a%00b",
        "/./../x",
    };
    for (const QString& path : paths) {
        SCOPED_TRACE(path.toStdString());
        const CurlResult result = get(path);
        EXPECT_EQ(result.status, 404);
        EXPECT_FALSE(result.body.contains("SECRET"));
    }
    EXPECT_EQ(BackupArchives::readFile(doc("TarnelBak.zip")), archiveBefore) << "no archive was built for them";

    QTemporaryDir into;
    // The links were in Documents before the page request above, so this archive was built with
    // them in reach.
    const QStringList entries = QDir(download(into)).entryList(QDir::Files);
    EXPECT_FALSE(entries.contains("link.txt.p")) << "the archive holds nothing from outside";
    EXPECT_FALSE(entries.contains("linked.p"));
}

} // namespace
