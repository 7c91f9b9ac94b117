#pragma once

#include <QString>

// The names the Wi-Fi backup works with: the archive it serves, the store's
// own files, and how a file of Documents is named inside an archive ("Tarnel.sqlite"
// as "Tarnel.sqlite.p") and back.
class BackupNames
{
public:
    static const QString ArchiveName;   // "TarnelBak.zip"
    static const QString StoreName;     // "Tarnel.sqlite"
    static const QString StoreLogName;  // "Tarnel.sqlite-wal"
    static const QString StoreShmName;  // "Tarnel.sqlite-shm"

    // The store's file or one of its companions.
    static bool isStoreFile(const QString& name);
    // The entry name of a file of Documents.
    static QString entryName(const QString& fileName);
    // The name a restore gives an entry in Documents, or empty when the
    // restore leaves it out: only plain names ending in ".p" are taken, and
    // of those the store, its log and pictures ("*.jpg").
    static QString restoredName(const QString& entryName);
};
