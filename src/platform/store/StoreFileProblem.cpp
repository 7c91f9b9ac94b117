/*
 * Turns a SQLite result code into a sentence about the store file. Damage, a foreign file and a
 * full disk follow from the code alone. For access failures the file system is asked which folder
 * or file is in the way, and if none is found the engine's message stands alone.
 */
#include "platform/store/StoreFileProblem.h"

#include <QDir>
#include <QFileInfo>

#include <sqlite3.h>
#include <unistd.h>

namespace platform::StoreFileProblem {

namespace {

bool mayWrite(const QString& path)
{
    return ::access(QFile::encodeName(path).constData(), W_OK) == 0;
}

bool mayRead(const QString& path)
{
    return ::access(QFile::encodeName(path).constData(), R_OK) == 0;
}

// A file the engine could not open, read or write: the folder or the file
// that stops it, when one does.
QString accessProblem(const QString& storePath)
{
    const QFileInfo file(storePath);
    const QString folder = QDir::toNativeSeparators(file.absolutePath());
    // Tested before the write permission, since access() fails for a missing folder too and it
    // would be called read-only.
    if (!QFileInfo::exists(file.absolutePath()))
        return QStringLiteral("the folder %1 does not exist").arg(folder);
    // The folder matters even when the file exists, because SQLite creates its journal or log
    // files beside it.
    if (!mayWrite(file.absolutePath()))
        return QStringLiteral("the folder %1 is read-only").arg(folder);
    if (file.exists() && !mayRead(storePath))
        return QStringLiteral("the store file %1 cannot be read").arg(QDir::toNativeSeparators(storePath));
    if (file.exists() && !mayWrite(storePath))
        return QStringLiteral("the store file %1 is read-only").arg(QDir::toNativeSeparators(storePath));
    return {};
}

} // namespace

QString describe(const QString& storePath, int code, const QString& message)
{
    QString problem;
    // Extended codes fall to their primary code: SQLITE_IOERR_WRITE is 778 = 3 * 256 + 10, and 10
    // is SQLITE_IOERR.
    switch (code & 0xff) {
    case SQLITE_OK:
        return message;
    case SQLITE_CORRUPT:
        problem = QStringLiteral("the store file is damaged");
        break;
    case SQLITE_NOTADB:
        problem = QStringLiteral("not a store file");
        break;
    case SQLITE_FULL:
        problem = QStringLiteral("the disk is full");
        break;
    case SQLITE_CANTOPEN:
    case SQLITE_READONLY:
    case SQLITE_PERM:
    case SQLITE_AUTH:
    case SQLITE_IOERR:
        problem = accessProblem(storePath);
        break;
    default:
        break;
    }
    if (problem.isEmpty())
        return message;
    // Both places are filled in one pass, so a path that itself contains %2 stays as it is.
    return QStringLiteral("%1 (%2)").arg(problem, message);
}

} // namespace platform::StoreFileProblem
