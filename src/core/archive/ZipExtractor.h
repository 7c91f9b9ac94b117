#pragma once

#include <QString>
#include <QStringList>

// Unpacks a zip archive into a folder with minizip. Every entry's name must
// stay inside the folder: an archive holding an absolute name or one that
// climbs out with ".." is refused as a whole before anything is written.
class ZipExtractor
{
public:
    // Extracts every entry of the archive into folder (made when missing),
    // replacing files of the same names. On failure error says why; files
    // written before a damaged entry was found stay, so callers extract into a
    // folder of their own.
    static bool extractAll(const QString& archivePath, const QString& folder, QString* error);

    // The entry names of the archive, or an empty list with error set.
    static QStringList entryNames(const QString& archivePath, QString* error);

    // True for a relative name that stays inside the folder it is unpacked to.
    static bool isSafeEntryName(const QString& name);
};
