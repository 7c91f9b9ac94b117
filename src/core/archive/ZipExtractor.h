#pragma once

#include <QString>
#include <QStringList>

#include <functional>

// Unpacks a zip archive into a folder with minizip. Every entry's name must
// stay inside the folder and no entry may be a symbolic link: an archive
// holding an absolute name, one that climbs out with "..", or a link is
// refused as a whole before anything is written.
class ZipExtractor
{
public:
    // Unpacking more than this in all is refused (a zip bomb).
    static constexpr quint64 DefaultMaxBytes = quint64(1) << 30;

    struct Options
    {
        // The name an entry is written under inside the folder, or empty to
        // leave the entry out. Unset, every entry keeps its own name.
        std::function<QString(const QString& entryName)> targetName;
        quint64 maxBytes = DefaultMaxBytes;
    };

    // Extracts the archive's entries into folder (made when missing),
    // replacing files of the same names. On failure error says why; files
    // written before a damaged entry was found stay, so callers extract into a
    // folder of their own.
    static bool extractAll(const QString& archivePath, const QString& folder, QString* error,
                           const Options& options);
    static bool extractAll(const QString& archivePath, const QString& folder, QString* error);

    // The entry names of the archive, or an empty list with error set.
    static QStringList entryNames(const QString& archivePath, QString* error);

    // True for a relative name that stays inside the folder it is unpacked to.
    static bool isSafeEntryName(const QString& name);
};
