#pragma once

#include "platform/cloud/LocalRecordCopy.h"

#include <QString>

#include <memory>

struct sqlite3;

namespace platform {

// The SQLite file behind a LocalRecordCopy: the records, the waiting
// changes, the revision the copy has reached, this device's id, and the
// records other devices changed that no sync has reported yet. Values are
// always bound, never pasted into statement text. Opening reads the file on
// the caller's thread; saving and closing are handed to the record copy
// writer, so the caller never waits for the disk to sync.
class RecordCopyFile
{
public:
    RecordCopyFile() = default;
    ~RecordCopyFile();
    RecordCopyFile(const RecordCopyFile&) = delete;
    RecordCopyFile& operator=(const RecordCopyFile&) = delete;

    // Opens or creates the file and loads it into the copy, once the saves
    // and the close of an earlier handle on the file have landed. A file
    // that is not a record copy is refused and left as it was.
    bool open(const QString& path, LocalRecordCopy& copy);
    // The saves handed over so far land before the file is closed.
    void close();
    // Deletes the copy at the path with its journal, after the saves and
    // closes handed over before.
    static void remove(const QString& path);

    QString deviceId() const { return m_deviceId; }
    // As loaded: -1 until the copy has been fully fetched once.
    qint64 revision() const { return m_revision; }
    QSet<RecordKey> unreported() const { return m_unreported; }

    // Takes the copy's changed records, the revision and the unreported
    // keys, and writes them in one transaction on the writer's thread; false
    // when the file is not open. When that write fails the file keeps its
    // last state and the records go again with the next save.
    bool save(LocalRecordCopy& copy, qint64 revision, const QSet<RecordKey>& unreported);

private:
    struct Disk;
    using Changed = QList<std::pair<RecordKey, std::optional<LocalRecordCopy::Entry>>>;

    bool create();
    bool load(LocalRecordCopy& copy);
    static sqlite3* openDatabase(const QString& path);
    static bool insertMeta(sqlite3* db, const QString& device);
    static bool write(Disk& disk, const Changed& changed, qint64 revision, const QSet<RecordKey>& unreported);
    static bool writeRecords(sqlite3* db, const Changed& changed);
    static bool writeMeta(Disk& disk, qint64 revision, const QSet<RecordKey>& unreported);

    QString m_path;
    // Shared with the writer's jobs, which close it.
    std::shared_ptr<Disk> m_disk;
    QString m_deviceId;
    qint64 m_revision = -1;
    QSet<RecordKey> m_unreported;
};

} // namespace platform
