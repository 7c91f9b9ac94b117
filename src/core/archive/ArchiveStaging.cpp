/*
 * Unpacks an archive into a "staged" folder, checks the store in it with SQLite and with the app's
 * own model, and then renames the files into Documents. stage() has to succeed before swapInto(),
 * which refuses when no store is staged. During the swap the old files are kept in a "replaced"
 * folder beside the staged one, so that a failure part-way can be rolled back. Both folders are
 * removed when stage() fails and whenever swapInto() ends.
 */
#include "core/archive/ArchiveStaging.h"

#include "core/StoreStack.h"

#include "core/model/TarnelModel.h"
#include "platform/store/ManagedObjectContext.h"
#include "core/archive/ArchiveFailure.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <sqlite3.h>
#include <unistd.h>

#include <utility>
#include <vector>

// Built from an inline function that makes its own string, so it does not depend on the static
// members of StoreStack being initialised first.
const QString ArchiveStaging::StoreFileName = StoreStack::storeFileName();

namespace {

const QStringList kStoreCompanions = StoreStack::storeCompanionNames();

using archive::fail;

// Relative paths of every file below folder, the store first.
QStringList filesBelow(const QString& folder)
{
    QStringList files;
    const QDir root(folder);
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::NoSymLinks, QDirIterator::Subdirectories);
    while (it.hasNext())
        files.append(root.relativeFilePath(it.next()));
    // Sorting gives a fixed order, and the store is then moved to the front: "Images/a.png",
    // "Tarnel.sqlite" becomes "Tarnel.sqlite", "Images/a.png". A store that cannot be installed
    // thus stops the swap before other files are touched.
    files.sort();
    if (files.removeOne(ArchiveStaging::StoreFileName))
        files.prepend(ArchiveStaging::StoreFileName);
    return files;
}

bool moveFile(const QString& from, const QString& to)
{
    // rename() replaces an existing target in one step, which QFile::rename() refuses to do. It
    // works only within one file system, hence the rule that the work folder shares a disk with
    // Documents.
    return QDir().mkpath(QFileInfo(to).absolutePath())
        && ::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
}

// A second name for the file at from, so it survives being renamed over.
bool keepCopy(const QString& from, const QString& to)
{
    if (!QDir().mkpath(QFileInfo(to).absolutePath()))
        return false;
    // A hard link costs no copying, and the old content stays reachable through it once the first
    // name is renamed over. Where links are not possible, a real copy is made. Both fail if the
    // target name already exists.
    return ::link(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0
        || QFile::copy(from, to);
}

// The answer of a one-value statement, or empty.
QByteArray singleValue(sqlite3* db, const char* sql)
{
    sqlite3_stmt* statement = nullptr;
    QByteArray value;
    // The text belongs to the statement, so it is copied into value before the statement is
    // finalized.
    if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) == SQLITE_OK && sqlite3_step(statement) == SQLITE_ROW)
        value = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
    sqlite3_finalize(statement);
    return value;
}

// Folds a write-ahead log left beside the store into it, reads every page,
// and requires the store's own metadata (an empty database is no store).
bool checkFile(const QString& path, QString* error)
{
    sqlite3* db = nullptr;
    // Opened without the create flag, so a missing file is an error and not a new empty database.
    // Write access is needed for the checkpoint.
    bool readable = sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READWRITE, nullptr)
            == SQLITE_OK
        && sqlite3_exec(db, "PRAGMA wal_checkpoint(TRUNCATE)", nullptr, nullptr, nullptr) == SQLITE_OK
        && singleValue(db, "PRAGMA quick_check") == "ok";
    const bool isStore = readable
        && singleValue(db, "SELECT count(*) FROM sqlite_master WHERE type='table' AND name='store_metadata'") == "1";
    // SQLite wants the handle closed even when opening failed, so this runs on every path.
    sqlite3_close(db);
    if (!readable)
        return fail(error, QStringLiteral("The store in the archive is damaged."));
    return isStore || fail(error, QStringLiteral("The archive holds no store."));
}

} // namespace

ArchiveStaging::ArchiveStaging(const QString& workFolder)
    : m_work(workFolder)
{
}

QString ArchiveStaging::stagingFolder() const
{
    return QDir(m_work).filePath(QStringLiteral("staged"));
}

QString ArchiveStaging::replacedFolder() const
{
    return QDir(m_work).filePath(QStringLiteral("replaced"));
}

bool ArchiveStaging::stage(const QString& archivePath, const ZipExtractor::Options& options, QString* error)
{
    // Clears the leftovers of an earlier run, so that files from two archives never mix.
    discard();
    QString why;
    const bool staged = ZipExtractor::extractAll(archivePath, stagingFolder(), &why, options) && checkStore(&why);
    if (!staged) {
        discard();
        return fail(error, why);
    }
    return true;
}

bool ArchiveStaging::checkStore(QString* error) const
{
    const QString path = QDir(stagingFolder()).filePath(StoreFileName);
    const QFileInfo info(path);
    if (!info.isFile() || info.size() <= 0)
        return fail(error, QStringLiteral("The archive holds no store."));
    if (!checkFile(path, error))
        return false;
    // The SQLite check proves only a sound file with the metadata table; opening it with a local
    // context shows whether this app's model can read it.
    platform::ManagedObjectContext context(tarnelModel());
    QString why;
    if (!context.open(path, &why))
        return fail(error, QStringLiteral("The archive holds no data this version can open (%1).").arg(why));
    return true;
}

bool ArchiveStaging::hasStaged() const
{
    return QFileInfo::exists(QDir(stagingFolder()).filePath(StoreFileName));
}

void ArchiveStaging::discard()
{
    QDir(stagingFolder()).removeRecursively();
    QDir(replacedFolder()).removeRecursively();
}

bool ArchiveStaging::swapInto(const QString& documentsFolder, QString* error)
{
    if (!hasStaged()) {
        discard();
        return fail(error, QStringLiteral("Nothing is staged."));
    }
    const QDir staging(stagingFolder());
    const QDir documents(documentsFolder);
    QDir replaced(replacedFolder());
    // Old leftovers here would make keepCopy() fail, since neither a link nor a copy overwrites.
    replaced.removeRecursively();

    const QStringList incoming = filesBelow(staging.path());
    std::vector<QString> movedAside;                   // old companions, out of the way
    std::vector<std::pair<QString, bool>> installed;   // name, whether an old file was kept
    // Takes the installed files back in reverse: a kept old file is renamed over the new one, and
    // a file that had no predecessor is deleted. The companions return last, when the old store is
    // in place again.
    auto undo = [&]() {
        for (auto it = installed.rbegin(); it != installed.rend(); ++it) {
            if (it->second)
                moveFile(replaced.filePath(it->first), documents.filePath(it->first));
            else
                QFile::remove(documents.filePath(it->first));
        }
        for (const QString& name : movedAside)
            moveFile(replaced.filePath(name), documents.filePath(name));
    };

    QString why;
    for (const QString& companion : kStoreCompanions) {
        // A companion that the archive brings itself is left to the loop below, which replaces it
        // like any other file.
        if (incoming.contains(companion) || !QFileInfo::exists(documents.filePath(companion)))
            continue;
        if (!moveFile(documents.filePath(companion), replaced.filePath(companion))) {
            why = QStringLiteral("cannot move %1 aside").arg(companion);
            break;
        }
        movedAside.push_back(companion);
    }
    // Skipped when a companion could not be moved aside, as why is then already set.
    for (int i = 0; why.isEmpty() && i < incoming.size(); ++i) {
        const QString& name = incoming.at(i);
        const QString target = documents.filePath(name);
        const bool hadOld = QFileInfo(target).isFile();
        if (hadOld && !keepCopy(target, replaced.filePath(name))) {
            why = QStringLiteral("cannot keep %1").arg(name);
            break;
        }
        if (!moveFile(staging.filePath(name), target)) {
            // The failed rename left the old file under its own name, so the spare is not needed.
            // The file is not yet in installed, and undo() will not touch it.
            if (hadOld)
                QFile::remove(replaced.filePath(name));
            why = QStringLiteral("cannot move %1 into place").arg(name);
            break;
        }
        installed.emplace_back(name, hadOld);
    }
    if (!why.isEmpty())
        undo();
    // Must follow undo(), which takes the old files from the replaced folder that this deletes.
    discard();
    return why.isEmpty() || fail(error, why);
}
