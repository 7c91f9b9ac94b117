#pragma once

// Archives as the Wi-Fi backup page receives them, honest and hostile, and
// the store files they carry, made with minizip and the store itself.
#include "core/AppCore.h"
#include "core/model/Setting.h"
#include "core/model/TarnelModel.h"
#include "platform/store/ManagedObjectContext.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <zip.h>

#include <vector>

namespace BackupArchives {

struct Entry
{
    QByteArray name;
    QByteArray contents;
    // Stored as a symbolic link to `contents`, the way Unix zip tools do.
    bool symlink = false;
};

inline QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline bool writeFile(const QString& path, const QByteArray& data)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(data) == data.size();
}

inline QByteArray zip(const std::vector<Entry>& entries)
{
    QTemporaryDir folder;
    const QString path = folder.filePath("made.zip");
    zipFile archive = zipOpen64(QFile::encodeName(path).constData(), APPEND_STATUS_CREATE);
    for (const Entry& entry : entries) {
        zip_fileinfo info{};
        uLong madeBy = 0;
        if (entry.symlink) {
            madeBy = 3 << 8;
            info.external_fa = uLong(0120777) << 16;
        }
        zipOpenNewFileInZip4_64(archive, entry.name.constData(), &info, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED,
                                Z_DEFAULT_COMPRESSION, 0, -MAX_WBITS, DEF_MEM_LEVEL, Z_DEFAULT_STRATEGY, nullptr, 0,
                                madeBy, 0, 0);
        zipWriteInFileInZip(archive, entry.contents.constData(), unsigned(entry.contents.size()));
        zipCloseFileInZip(archive);
    }
    zipClose(archive, nullptr);
    return readFile(path);
}

// One entry of `size` zero bytes, deflated to a few kilobytes per megabyte.
inline QByteArray zipBomb(const QByteArray& name, quint64 size)
{
    QTemporaryDir folder;
    const QString path = folder.filePath("bomb.zip");
    zipFile archive = zipOpen64(QFile::encodeName(path).constData(), APPEND_STATUS_CREATE);
    zip_fileinfo info{};
    zipOpenNewFileInZip64(archive, name.constData(), &info, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED,
                          Z_BEST_SPEED, 1);
    const QByteArray zeros(8 << 20, '\0');
    for (quint64 written = 0; written < size; written += quint64(zeros.size()))
        zipWriteInFileInZip(archive, zeros.constData(), unsigned(zeros.size()));
    zipCloseFileInZip(archive);
    zipClose(archive, nullptr);
    return readFile(path);
}

// A store file of this app whose settings row has the given hint. With a
// log, the file comes back as it is before the log is folded in, and the
// log (which then holds the row) in `log`.
inline QByteArray store(const QString& hint, QByteArray* log = nullptr)
{
    QTemporaryDir folder;
    const QString path = folder.filePath("Tarnel.sqlite");
    platform::ManagedObjectContext context(tarnelModel());
    if (!context.open(path))
        return {};
    context.insert<Setting>()->setHint(hint);
    context.save();
    if (log) {
        *log = readFile(path + "-wal");
        return readFile(path);
    }
    context.purgeFreedSpace();
    return readFile(path);
}

// The store a first run with this master password and hint leaves behind.
inline QByteArray seededStore(const QString& password, const QString& hint)
{
    QTemporaryDir root;
    QByteArray bytes;
    {
        AppCore core(DataFolder::below(root.path()));
        core.seeding().App_FirstEnter_init(password, hint);
        core.store().close();
        bytes = readFile(core.store().storeFilePath());
    }
    return bytes;
}

} // namespace BackupArchives
