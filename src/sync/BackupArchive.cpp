/*
 * Packs the top level of a folder into one zip file, streaming the files through minizip in
 * chunks. createZipFile() first has copyStore() take a snapshot of the live database into a
 * scratch file, then walks the folder and writes entries with openEntry() and addFile(), using the
 * snapshot in place of the store. A failure on the store or on the archive itself ends the build,
 * while another file that fails costs only a warning. The scratch files delete themselves, except
 * for an archive that was finished.
 */
#include "sync/BackupArchive.h"

#include "sync/BackupNames.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <sqlite3.h>
#include <zip.h>

#include <memory>

namespace {

constexpr qint64 ChunkSize = 256 * 1024;
constexpr int StoreBusyMilliseconds = 5000;
// The store's rows are mostly ciphertext and its pictures encrypted: string
// matching finds next to nothing there, so entries are Huffman-coded only
// (still plain deflate). That keeps most of the gain on encoded text at
// less than half the time of the default level.
constexpr int DeflateLevel = Z_BEST_SPEED;
constexpr int DeflateStrategy = Z_HUFFMAN_ONLY;
// Entry names are stored as UTF-8 and say so.
constexpr uLong Utf8NamesFlag = 1 << 11;
constexpr uLong MadeOnUnix = 3 << 8;

struct ZipCloser
{
    void operator()(void* zip) const { zipClose(zip, nullptr); }
};
using Zip = std::unique_ptr<void, ZipCloser>;

zip_fileinfo infoFor(const QFileInfo& file)
{
    zip_fileinfo info{};
    const QDateTime when = file.lastModified();
    info.tmz_date.tm_sec = uInt(when.time().second());
    info.tmz_date.tm_min = uInt(when.time().minute());
    info.tmz_date.tm_hour = uInt(when.time().hour());
    info.tmz_date.tm_mday = uInt(when.date().day());
    // Qt counts months from 1 and minizip from 0, so March goes in as 2, not 3.
    info.tmz_date.tm_mon = uInt(when.date().month() - 1);
    info.tmz_date.tm_year = uInt(when.date().year());
    return info;
}

bool openEntry(void* zip, const QString& name, const QFileInfo& file, quint64 size)
{
    const zip_fileinfo info = infoFor(file);
    // Negative window bits give raw deflate without a zlib header, as zip requires. The last
    // argument asks for zip64 sizes from 0xffffffff bytes up, which the plain 32-bit fields cannot
    // hold.
    return zipOpenNewFileInZip4_64(zip, name.toUtf8().constData(), &info, nullptr, 0, nullptr, 0, nullptr,
                                   Z_DEFLATED, DeflateLevel, 0, -MAX_WBITS, DEF_MEM_LEVEL,
                                   DeflateStrategy, nullptr, 0, MadeOnUnix, Utf8NamesFlag,
                                   size >= 0xffffffffu ? 1 : 0)
        == ZIP_OK;
}

// Adds the file's bytes as one entry. False when the file cannot be read.
bool addFile(void* zip, const QString& entryName, const QString& path, QString* error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = file.errorString();
        return false;
    }
    if (!openEntry(zip, entryName, QFileInfo(path), quint64(file.size()))) {
        *error = QStringLiteral("cannot add to the archive");
        return false;
    }
    // A 600 KiB file takes three passes of 256, 256 and 88 KiB, then a read of 0 ends the loop; a
    // negative read is an error.
    QByteArray chunk(ChunkSize, Qt::Uninitialized);
    bool ok = true;
    qint64 read = 0;
    while (ok && (read = file.read(chunk.data(), ChunkSize)) > 0)
        ok = zipWriteInFileInZip(zip, chunk.constData(), unsigned(read)) == ZIP_OK;
    if (read < 0) {
        *error = file.errorString();
        ok = false;
    } else if (!ok) {
        *error = QStringLiteral("cannot write the archive");
    }
    // The close stands first in the condition so that it runs even after a failed read or write
    // and no entry is left open.
    return zipCloseFileInZip(zip) == ZIP_OK && ok;
}

// A consistent copy of the store at source, taken while the app may write.
bool copyStore(const QString& source, const QString& target, QString* error)
{
    sqlite3* from = nullptr;
    sqlite3* to = nullptr;
    int rc = sqlite3_open_v2(QFile::encodeName(source).constData(), &from, SQLITE_OPEN_READONLY, nullptr);
    if (rc == SQLITE_OK) {
        sqlite3_busy_timeout(from, StoreBusyMilliseconds);
        // Without SQLITE_OPEN_CREATE the target must already exist; the caller's temporary file
        // sees to that.
        rc = sqlite3_open_v2(QFile::encodeName(target).constData(), &to, SQLITE_OPEN_READWRITE, nullptr);
    }
    // The copy is a scratch file: no journal, and no waiting for the disk.
    if (rc == SQLITE_OK)
        rc = sqlite3_exec(to, "PRAGMA journal_mode=OFF; PRAGMA synchronous=OFF;", nullptr, nullptr, nullptr);
    if (rc == SQLITE_OK) {
        sqlite3_backup* backup = sqlite3_backup_init(to, "main", from, "main");
        // A step of -1 copies all pages in one go and reports SQLITE_DONE, not SQLITE_OK, on
        // success. When the backup cannot start, the reason is kept on the target's handle.
        rc = backup ? sqlite3_backup_step(backup, -1) : sqlite3_errcode(to);
        if (backup)
            sqlite3_backup_finish(backup);
    }
    if (rc != SQLITE_DONE)
        *error = QString::fromUtf8(sqlite3_errstr(rc));
    // SQLite may hand out a handle even when an open fails, so both are closed on every path;
    // closing a null one does nothing.
    sqlite3_close(to);
    sqlite3_close(from);
    return rc == SQLITE_DONE;
}

} // namespace

BackupArchive::Result BackupArchive::createZipFile(const QString& documents, const QString& temporaryFolder)
{
    Result result;
    const QDir folder(documents);
    const QString store = folder.filePath(BackupNames::StoreName);
    if (!QFileInfo(store).isFile()) {
        result.error = QStringLiteral("there is no store to back up");
        return result;
    }
    QDir().mkpath(temporaryFolder);
    QTemporaryFile storeCopy(QDir(temporaryFolder).filePath(QStringLiteral("store-copy-XXXXXX")));
    QTemporaryFile archive(QDir(temporaryFolder).filePath(QStringLiteral("archive-XXXXXX.zip")));
    if (!storeCopy.open() || !archive.open()) {
        result.error = QStringLiteral("cannot write in %1").arg(temporaryFolder);
        return result;
    }
    // The files stay on disk after close(), for SQLite and minizip to open by path. Declared
    // before the zip handle, they are destroyed after it, so an abandoned archive is closed before
    // it is removed.
    storeCopy.close();
    archive.close();
    QString why;
    if (!copyStore(store, storeCopy.fileName(), &why)) {
        result.error = QStringLiteral("the store cannot be read: %1").arg(why);
        return result;
    }

    Zip zip(zipOpen64(QFile::encodeName(archive.fileName()).constData(), APPEND_STATUS_CREATE));
    if (!zip) {
        result.error = QStringLiteral("cannot create the archive");
        return result;
    }
    const QFileInfoList files = folder.entryInfoList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    for (const QFileInfo& file : files) {
        const QString name = file.fileName();
        // An earlier archive must not be packed into the new one, and a log or journal beside the
        // snapshot would not match it.
        if (name == BackupNames::ArchiveName || (BackupNames::isStoreFile(name) && name != BackupNames::StoreName))
            continue;
        const QString entry = BackupNames::entryName(name);
        if (name == BackupNames::StoreName) {
            if (!addFile(zip.get(), entry, storeCopy.fileName(), &why)) {
                result.error = QStringLiteral("the store cannot be archived: %1").arg(why);
                return result;
            }
        } else if (file.isSymLink()) {
            // Nothing outside Documents goes into the archive.
            continue;
        } else if (file.isDir()) {
            // A folder becomes an empty entry; what it holds is not walked.
            if (!openEntry(zip.get(), entry, file, 0) || zipCloseFileInZip(zip.get()) != ZIP_OK)
                qWarning("Backup archive: cannot add %s", qPrintable(name));
        } else if (file.isFile() && !addFile(zip.get(), entry, file.filePath(), &why)) {
            qWarning("Backup archive: %s left out: %s", qPrintable(name), qPrintable(why));
        }
    }
    // release() keeps the deleter from closing a second time. The close writes the zip's central
    // directory, so its result decides whether the archive is complete.
    if (zipClose(zip.release(), nullptr) != ZIP_OK) {
        result.error = QStringLiteral("cannot finish the archive");
        return result;
    }
    // From here the caller owns the file and has to move or delete it.
    archive.setAutoRemove(false);
    result.path = archive.fileName();
    return result;
}
