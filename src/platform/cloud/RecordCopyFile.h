#pragma once

#include "platform/cloud/LocalRecordCopy.h"

#include <QString>

struct sqlite3;

namespace platform {

// The SQLite file behind a LocalRecordCopy: the records, the waiting
// changes, the revision the copy has reached, this device's id, and the
// records other devices changed that no sync has reported yet. Values are
// always bound, never pasted into statement text.
class RecordCopyFile
{
public:
    RecordCopyFile() = default;
    ~RecordCopyFile();
    RecordCopyFile(const RecordCopyFile&) = delete;
    RecordCopyFile& operator=(const RecordCopyFile&) = delete;

    // Opens or creates the file and loads it into the copy. A file that is
    // not a record copy is refused and left as it was.
    bool open(const QString& path, LocalRecordCopy& copy);
    void close();

    QString deviceId() const { return m_deviceId; }
    // -1 until the copy has been fully fetched once.
    qint64 revision() const { return m_revision; }
    QSet<RecordKey> unreported() const { return m_unreported; }

    // Writes the copy's changed records, the revision and the unreported
    // keys in one transaction; on failure the file keeps its last state.
    bool save(LocalRecordCopy& copy, qint64 revision, const QSet<RecordKey>& unreported);

private:
    bool exec(const char* sql);
    bool load(LocalRecordCopy& copy);
    bool writeRecords(const LocalRecordCopy& copy, const QSet<RecordKey>& changed);
    bool writeMeta(qint64 revision, const QSet<RecordKey>& unreported);

    sqlite3* m_db = nullptr;
    QString m_deviceId;
    qint64 m_revision = -1;
    QSet<RecordKey> m_unreported;
};

} // namespace platform
