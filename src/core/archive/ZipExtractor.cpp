/*
 * Unpacks in two passes over the same archive. The first walks the whole directory and refuses a
 * bad name, a link or too large a declared total, so a refusal there leaves the disk untouched.
 * The second opens the archive afresh, repeats the name and link checks on each entry and writes
 * it, charging the bytes really inflated to one budget shared by the entries. minizip keeps a
 * current entry inside the handle, so the helpers act on whichever entry the walking loop has
 * reached.
 */
#include "core/archive/ZipExtractor.h"
#include "core/archive/ArchiveFailure.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <unzip.h>

#include <memory>
#include <vector>

namespace {

// Lets unique_ptr close the handle on every early return; it is not called for a null handle.
struct ArchiveCloser
{
    void operator()(void* archive) const { unzClose(archive); }
};
using Archive = std::unique_ptr<void, ArchiveCloser>;

using archive::fail;

Archive openArchive(const QString& path, QString* error)
{
    Archive archive(unzOpen64(QFile::encodeName(path).constData()));
    if (!archive)
        fail(error, QStringLiteral("not a zip archive"));
    return archive;
}

// The current entry's name, or a null text when it cannot be read.
QString currentName(void* archive, unz_file_info64* info)
{
    char name[1024];
    if (unzGetCurrentFileInfo64(archive, info, name, sizeof name, nullptr, 0, nullptr, 0) != UNZ_OK)
        return {};
    // minizip cuts a name that does not fit, so 1023 bytes is the longest accepted. A cut name
    // could pass the checks while standing for another entry.
    if (info->size_filename >= sizeof name)
        return {};
    return QString::fromUtf8(name, static_cast<qsizetype>(info->size_filename));
}

// What the first pass keeps of an entry; size is what the archive declares, not what was measured.
struct Entry
{
    QString name;
    bool isLink = false;
    quint64 size = 0;
};

// An entry a Unix zip tool stored as a symbolic link.
bool isSymbolicLink(const unz_file_info64& info)
{
    constexpr unsigned MadeOnUnix = 3;
    constexpr uLong TypeMask = 0170000;
    constexpr uLong LinkType = 0120000;
    // The high byte of version names the system that made the entry, and for Unix the upper 16
    // bits of external_fa are the file mode: mode 0120777 masked with 0170000 leaves 0120000, a
    // link.
    return (info.version >> 8) == MadeOnUnix && ((info.external_fa >> 16) & TypeMask) == LinkType;
}

bool listEntries(void* archive, std::vector<Entry>* entries, QString* error)
{
    int status = unzGoToFirstFile(archive);
    while (status == UNZ_OK) {
        unz_file_info64 info{};
        const QString name = currentName(archive, &info);
        if (name.isNull())
            return fail(error, QStringLiteral("damaged archive directory"));
        entries->push_back({name, isSymbolicLink(info), info.uncompressed_size});
        status = unzGoToNextFile(archive);
    }
    // The loop stops on any status but UNZ_OK, and only the end of the list means that every entry
    // was seen.
    return status == UNZ_END_OF_LIST_OF_FILE || fail(error, QStringLiteral("damaged archive directory"));
}

// Writes the current entry to target; *budget is what may still be written.
bool writeCurrentEntry(void* archive, const QString& target, quint64* budget, QString* error)
{
    if (unzOpenCurrentFile(archive) != UNZ_OK)
        return fail(error, QStringLiteral("damaged archive entry"));
    QFile file(target);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        unzCloseCurrentFile(archive);
        return fail(error, file.errorString());
    }
    char buffer[64 * 1024];
    int read = 0;
    while ((read = unzReadCurrentFile(archive, buffer, sizeof buffer)) > 0) {
        // Checked before the write, so no byte over the budget reaches the disk: with 100000 left,
        // a first chunk of 65536 leaves 34464 and a second full chunk is refused.
        if (quint64(read) > *budget) {
            unzCloseCurrentFile(archive);
            return fail(error, QStringLiteral("archive unpacks to too much data"));
        }
        *budget -= quint64(read);
        if (file.write(buffer, read) != read) {
            unzCloseCurrentFile(archive);
            return fail(error, file.errorString());
        }
    }
    // Closing the entry checks its CRC, which catches a truncated archive.
    const int closed = unzCloseCurrentFile(archive);
    if (read < 0 || closed != UNZ_OK)
        return fail(error, QStringLiteral("damaged archive entry"));
    // QFile buffers writes, so a full disk may show only here; the destructor could not report it.
    return file.flush() || fail(error, file.errorString());
}

} // namespace

bool ZipExtractor::isSafeEntryName(const QString& name)
{
    if (name.isEmpty() || name.startsWith(u'/') || name.contains(QChar(0)))
        return false;
    const QStringList parts = name.split(u'/', Qt::SkipEmptyParts);
    if (parts.isEmpty())
        return false;
    // Compares whole parts: "a/../b" is refused, while "a..b/c" passes.
    for (const QString& part : parts) {
        if (part == QLatin1String(".."))
            return false;
    }
    return true;
}

// Names come in directory order and unchecked, so one that extractAll would refuse is listed too.
QStringList ZipExtractor::entryNames(const QString& archivePath, QString* error)
{
    std::vector<Entry> entries;
    Archive archive = openArchive(archivePath, error);
    if (!archive || !listEntries(archive.get(), &entries, error))
        return {};
    QStringList names;
    for (const Entry& entry : entries)
        names.append(entry.name);
    return names;
}

bool ZipExtractor::extractAll(const QString& archivePath, const QString& folder, QString* error)
{
    return extractAll(archivePath, folder, error, Options());
}

bool ZipExtractor::extractAll(const QString& archivePath, const QString& folder, QString* error,
                              const Options& options)
{
    std::vector<Entry> entries;
    {
        Archive archive = openArchive(archivePath, error);
        if (!archive || !listEntries(archive.get(), &entries, error))
            return false;
    }
    if (entries.empty())
        return fail(error, QStringLiteral("empty archive"));
    quint64 declared = 0;
    for (const Entry& entry : entries) {
        if (!isSafeEntryName(entry.name))
            return fail(error, QStringLiteral("archive entry outside its folder: %1").arg(entry.name));
        if (entry.isLink)
            return fail(error, QStringLiteral("archive entry is a link: %1").arg(entry.name));
        declared += entry.size;
    }
    // The total includes entries targetName would leave out; the budget below is charged only for
    // what is written.
    if (declared > options.maxBytes)
        return fail(error, QStringLiteral("archive unpacks to too much data"));

    Archive archive = openArchive(archivePath, error);
    if (!archive)
        return false;
    const QDir root(folder);
    if (!root.mkpath(QStringLiteral(".")))
        return fail(error, QStringLiteral("cannot make %1").arg(folder));
    quint64 budget = options.maxBytes;
    int status = unzGoToFirstFile(archive.get());
    while (status == UNZ_OK) {
        unz_file_info64 info{};
        const QString name = currentName(archive.get(), &info);
        // The archive was opened again and may have changed on disk since the first pass, so its
        // earlier verdict is not relied on.
        if (name.isNull() || !isSafeEntryName(name) || isSymbolicLink(info))
            return fail(error, QStringLiteral("damaged archive directory"));
        const QString kept = options.targetName ? options.targetName(name) : name;
        if (!kept.isEmpty()) {
            // The caller's targetName may return anything, so its result must pass the same test
            // as the archive's own names.
            if (!isSafeEntryName(kept))
                return fail(error, QStringLiteral("archive entry outside its folder: %1").arg(kept));
            const QString target = QDir::cleanPath(root.absoluteFilePath(kept));
            // Tests kept rather than target, because cleanPath has removed the trailing slash that
            // marks a folder.
            if (kept.endsWith(u'/')) {
                if (!QDir().mkpath(target))
                    return fail(error, QStringLiteral("cannot make %1").arg(kept));
            } else {
                // An archive need not list a folder before the files in it.
                if (!QDir().mkpath(QFileInfo(target).absolutePath()))
                    return fail(error, QStringLiteral("cannot make the folder of %1").arg(kept));
                if (!writeCurrentEntry(archive.get(), target, &budget, error))
                    return false;
            }
        }
        status = unzGoToNextFile(archive.get());
    }
    if (status != UNZ_END_OF_LIST_OF_FILE)
        return fail(error, QStringLiteral("damaged archive directory"));
    return true;
}
