#pragma once

#include "core/archive/ZipExtractor.h"

#include <QString>

// Data from an archive on its way into Documents: unpacked into a staging
// folder of its own, checked to hold a store this app opens, and only then
// moved in. Both the lite edition's hand-over and the Wi-Fi restore bring
// their data this way.
class ArchiveStaging
{
public:
    static const QString StoreFileName; // "Tarnel.sqlite"

    // workFolder holds the staging files; it must lie outside Documents and
    // on the same disk.
    explicit ArchiveStaging(const QString& workFolder);

    // Replaces anything staged earlier by the archive's entries (named as
    // options say). False, with error set and nothing left staged, when the
    // archive is damaged or unsafe or holds no store this app opens. A
    // store's write-ahead log is folded into it by the check.
    bool stage(const QString& archivePath, const ZipExtractor::Options& options, QString* error);
    bool hasStaged() const;
    void discard();

    // Moves the staged files into documents while no store is open there.
    // The store goes in by one rename over the old file, so there is always
    // a whole store under its name, and the old store's -wal and -shm never
    // meet the new one. On failure documents is as it was and error says
    // why; either way nothing stays staged.
    bool swapInto(const QString& documents, QString* error);

    QString workFolder() const { return m_work; }

private:
    QString stagingFolder() const;
    QString replacedFolder() const;
    bool checkStore(QString* error) const;

    QString m_work;
};
