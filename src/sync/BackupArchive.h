#pragma once

#include <QString>

// Builds the backup archive: one entry for every file of Documents, named as
// BackupNames says and deflated (Huffman coding only). The store goes in as a
// consistent copy taken with SQLite's backup API while the app may go on
// writing, so its -wal and -shm are left out. The archive is written to a
// temporary file; the caller moves it into place, so a download of the
// previous archive is never cut.
class BackupArchive
{
public:
    struct Result
    {
        // The finished archive in the temporary folder, or empty.
        QString path;
        // Why there is no archive.
        QString error;
    };

    // Blocks while it reads and deflates; may run on any thread. The
    // temporary folder lies on the same disk as Documents. Without a store,
    // or when it cannot be read, there is no archive.
    static Result createZipFile(const QString& documents, const QString& temporaryFolder);
};
