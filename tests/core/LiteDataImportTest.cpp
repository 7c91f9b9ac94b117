// The lite edition's hand-over: staging, checking and swapping in its data.
#include "core/archive/LiteDataImport.h"
#include "core/archive/ZipExtractor.h"
#include "core/model/Setting.h"
#include "core/model/TarnelModel.h"
#include "platform/store/ManagedObjectContext.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <QUrl>

#include <gtest/gtest.h>
#include <zip.h>

#include <map>
#include <utility>
#include <vector>

namespace {

using Entries = std::vector<std::pair<QByteArray, QByteArray>>; // name, contents

// A file that cannot be opened reads as empty, so this alone cannot tell a missing file from an
// empty one.
QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Creates the parent folders first. A failed open ends only this function, and the calling test
// goes on with a recorded failure.
void writeFile(const QString& path, const QByteArray& data)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(data);
}

// Builds the archive in a scratch file and removes it again, so that later snapshots of the folder
// do not see it. Entry names are written exactly as given, which lets a test make names that climb
// out of a folder. With no entries the result is an empty archive.
QByteArray makeZip(const QString& folder, const Entries& entries)
{
    const QString path = QDir(folder).filePath("made.zip");
    zipFile zip = zipOpen64(QFile::encodeName(path).constData(), APPEND_STATUS_CREATE);
    for (const auto& [name, contents] : entries) {
        zip_fileinfo info{};
        zipOpenNewFileInZip64(zip, name.constData(), &info, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED,
                              Z_DEFAULT_COMPRESSION, 0);
        zipWriteInFileInZip(zip, contents.constData(), static_cast<unsigned>(contents.size()));
        zipCloseFileInZip(zip);
    }
    zipClose(zip, nullptr);
    const QByteArray bytes = readFile(path);
    QFile::remove(path);
    return bytes;
}

// A store file of this app holding a settings row with the given hint.
QByteArray makeStore(const QString& folder, const QString& hint)
{
    const QString path = QDir(folder).filePath("made.sqlite");
    {
        // The inner block destroys the context before the file is read, so the bytes come from a
        // store that is no longer open.
        platform::ManagedObjectContext context(tarnelModel());
        EXPECT_TRUE(context.open(path));
        context.insert<Setting>()->setHint(hint);
        EXPECT_TRUE(context.save());
    }
    const QByteArray bytes = readFile(path);
    QFile::remove(path);
    return bytes;
}

// The whole query is the archive, without a key. The URL form of base64 is used because it has no
// plus sign or slash.
QUrl handOverURL(const QByteArray& archive)
{
    QUrl url("velkin://localhost/importDatabase");
    url.setQuery(QString::fromLatin1(archive.toBase64(QByteArray::Base64UrlEncoding)));
    return url;
}

// Returns a marker text when the store does not open or has no settings row, so a failed
// comparison shows which it was. open() creates a store where there is none, as makeStore() relies
// on, so the tests compare snapshots before they call this.
QString storedHint(const QString& storePath)
{
    platform::ManagedObjectContext context(tarnelModel());
    if (!context.open(storePath))
        return "<no store>";
    const auto rows = context.objects(Setting::entityName());
    return rows.empty() ? "<no row>" : std::static_pointer_cast<Setting>(rows.front())->hint();
}

// Every file below a folder with a digest of its bytes.
std::map<QString, QByteArray> snapshot(const QString& folder)
{
    // Keyed by relative path, so comparing two snapshots finds added, removed and renamed files as
    // well as changed bytes. Empty folders do not show.
    std::map<QString, QByteArray> files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        files[QDir(folder).relativeFilePath(path)] = QCryptographicHash::hash(readFile(path), QCryptographicHash::Sha256);
    }
    return files;
}

// Gives each test a Documents folder with a live store and an unrelated file, and a work folder
// outside it. The import goes through stage(), confirm() and swapIn() in that order, and Documents
// may change only in the last.
class LiteImportTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        documents = root.filePath("Documents");
        work = root.filePath("data/tmp/lite-import");
        QDir().mkpath(documents);
        // The hint tells the stores apart: "current" is the one in use, "lite" the one handed
        // over.
        writeFile(QDir(documents).filePath("Tarnel.sqlite"), makeStore(root.path(), "current"));
        writeFile(QDir(documents).filePath("notes.txt"), "kept");
    }

    QTemporaryDir root;
    QString documents;
    QString work;
};

TEST_F(LiteImportTest, ConfirmedDataReplacesTheStoreAtTheSwapOnly)
{
    const QByteArray archive = makeZip(root.path(), {{"Tarnel.sqlite", makeStore(root.path(), "lite")},
                                                     {"pictures/a.txt", "picture"}});
    // A log left by the current store must not survive next to the new file.
    writeFile(QDir(documents).filePath("Tarnel.sqlite-wal"), "stale log");
    // Taken after the stale log is written, so the log counts as part of the state that staging
    // and confirming must leave alone.
    const auto before = snapshot(documents);

    LiteDataImport import(documents, work);
    QString error;
    ASSERT_TRUE(import.stage(handOverURL(archive), &error)) << error.toStdString();
    EXPECT_TRUE(import.hasStaged());
    EXPECT_FALSE(import.isConfirmed());
    EXPECT_EQ(snapshot(documents), before) << "staging writes nothing into Documents";

    import.confirm();
    EXPECT_EQ(snapshot(documents), before) << "confirming writes nothing into Documents";

    // The swap runs in a later process, from what was left on disk.
    LiteDataImport nextLaunch(documents, work);
    // A new object knows nothing of the first one's calls, so the confirmation must have been
    // found in the work folder.
    ASSERT_TRUE(nextLaunch.isConfirmed());
    ASSERT_TRUE(nextLaunch.swapIn(&error)) << error.toStdString();
    EXPECT_EQ(storedHint(QDir(documents).filePath("Tarnel.sqlite")), "lite");
    EXPECT_EQ(readFile(QDir(documents).filePath("pictures/a.txt")), "picture");
    // The swap replaces or adds what the archive holds and leaves other files in Documents alone.
    EXPECT_EQ(readFile(QDir(documents).filePath("notes.txt")), "kept");
    EXPECT_FALSE(QFile::exists(QDir(documents).filePath("Tarnel.sqlite-wal")));
    EXPECT_FALSE(nextLaunch.hasStaged());
}

TEST_F(LiteImportTest, UnconfirmedDataIsDroppedNotSwapped)
{
    const QByteArray archive = makeZip(root.path(), {{"Tarnel.sqlite", makeStore(root.path(), "lite")}});
    const auto before = snapshot(documents);
    LiteDataImport import(documents, work);
    ASSERT_TRUE(import.stage(handOverURL(archive), nullptr));

    QString error;
    // Without confirm() the swap refuses, and it also drops the staged data, so a later launch
    // does not find it.
    EXPECT_FALSE(import.swapIn(&error));
    EXPECT_EQ(snapshot(documents), before);
    EXPECT_FALSE(import.hasStaged());
    EXPECT_EQ(storedHint(QDir(documents).filePath("Tarnel.sqlite")), "current");
}

TEST_F(LiteImportTest, HostileOrBrokenHandOversChangeNothing)
{
    const QByteArray store = makeStore(root.path(), "lite");
    // This archive is not a case itself; the truncated and the corrupt one are made from it.
    const QByteArray good = makeZip(root.path(), {{"Tarnel.sqlite", store}, {"more.txt", QByteArray(4096, 'x')}});
    QByteArray corrupt = good;
    // The entry's header takes 30 bytes and its name 13, so the data starts at 43 and byte 100
    // lies within it. Flipping bits with a mask that is not zero is certain to change the byte.
    corrupt[100] = static_cast<char>(corrupt[100] ^ 0x5a); // inside the first entry's data

    const std::vector<std::pair<const char*, QByteArray>> cases = {
        {"climbs out with ../", makeZip(root.path(), {{"Tarnel.sqlite", store}, {"../escaped.txt", "x"}})},
        {"climbs out deeper", makeZip(root.path(), {{"Tarnel.sqlite", store}, {"a/../../../escaped.txt", "x"}})},
        {"absolute name", makeZip(root.path(), {{"Tarnel.sqlite", store}, {"/tmp/escaped.txt", "x"}})},
        {"truncated zip", good.left(good.size() / 2)},
        {"corrupt entry data", corrupt},
        {"not a zip", QByteArray("plain text, no archive")},
        {"store file is text", makeZip(root.path(), {{"Tarnel.sqlite", "SQLite format 3 but not really"}})},
        {"store file is empty", makeZip(root.path(), {{"Tarnel.sqlite", ""}})},
        {"no store file", makeZip(root.path(), {{"other.txt", "x"}})},
        {"empty archive", makeZip(root.path(), {})},
    };
    for (const auto& [label, archive] : cases) {
        SCOPED_TRACE(label);
        const auto before = snapshot(documents);
        // Documents alone would not show a file that climbed out of the work folder or was left
        // behind in it, so the whole root is compared too.
        const auto rootBefore = snapshot(root.path());
        LiteDataImport import(documents, work);
        QString error;
        EXPECT_FALSE(import.stage(handOverURL(archive), &error));
        EXPECT_FALSE(error.isEmpty());
        EXPECT_FALSE(import.hasStaged());
        import.confirm();
        // Confirming with nothing staged must have no effect, or a refused hand-over could still
        // be swapped in later.
        EXPECT_FALSE(import.isConfirmed());
        EXPECT_EQ(snapshot(documents), before);
        EXPECT_EQ(snapshot(root.path()), rootBefore) << "nothing written anywhere in the data folder";
    }
    // The absolute name points outside the test's root, where the snapshots cannot see it.
    EXPECT_FALSE(QFile::exists("/tmp/escaped.txt"));
}

TEST_F(LiteImportTest, LinksWithoutAnArchiveAreRefused)
{
    const auto before = snapshot(documents);
    // One link has no query at all, one has characters that base64 does not use, and one has
    // escaped bytes that are not text.
    const char* links[] = {
        "velkin://localhost/importDatabase",
        "velkin://localhost/importDatabase?not*base64!",
        "velkin://localhost/importDatabase?%FF%FE",
    };
    for (const char* link : links) {
        SCOPED_TRACE(link);
        LiteDataImport import(documents, work);
        QString error;
        EXPECT_FALSE(import.stage(QUrl(link), &error));
        EXPECT_FALSE(error.isEmpty());
        EXPECT_FALSE(import.hasStaged());
    }
    EXPECT_EQ(snapshot(documents), before);
}

TEST_F(LiteImportTest, AFailedSwapPutsBackWhatWasThere)
{
    // A file where the archive needs a folder makes the move fail half-way.
    writeFile(QDir(documents).filePath("pictures"), "a file, not a folder");
    const QByteArray archive = makeZip(root.path(), {{"Tarnel.sqlite", makeStore(root.path(), "lite")},
                                                     {"pictures/a.txt", "picture"}});
    // Includes the file that blocks the move, so the comparison after the failure also proves that
    // it was left in place.
    const auto before = snapshot(documents);
    LiteDataImport import(documents, work);
    ASSERT_TRUE(import.stage(handOverURL(archive), nullptr));
    import.confirm();

    QString error;
    EXPECT_FALSE(import.swapIn(&error));
    EXPECT_FALSE(error.isEmpty());
    // The store and the picture are both in the archive, so whatever was moved before the failure
    // has to be moved back.
    EXPECT_EQ(snapshot(documents), before);
    EXPECT_EQ(storedHint(QDir(documents).filePath("Tarnel.sqlite")), "current");
    // A failed swap also drops the staged data, so trying again takes a new hand-over.
    EXPECT_FALSE(import.hasStaged());
}

TEST(ZipEntryNames, OnlyNamesInsideTheFolderAreSafe)
{
    // What counts is where the path ends up: "a/../../x" steps above the folder and "a/.." is the
    // folder itself, so both are refused. Two dots inside a name, as in "a..b", are ordinary
    // characters.
    const std::vector<std::pair<QString, bool>> names = {
        {"Tarnel.sqlite", true}, {"a/b/c.png", true}, {"./x", true}, {"dir/", true}, {"a..b", true},
        {"", false}, {"/etc/passwd", false}, {"..", false}, {"../x", false}, {"a/../../x", false},
        {"a/..", false},
    };
    for (const auto& [name, safe] : names)
        EXPECT_EQ(ZipExtractor::isSafeEntryName(name), safe) << name.toStdString();
}

} // namespace
