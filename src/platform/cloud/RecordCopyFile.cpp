/*
 * Stores a LocalRecordCopy in a SQLite database and reads it back. open() loads an existing file
 * directly, while creation, saves, closing and deletion are posted to RecordCopyWriter as jobs.
 * Jobs for one path must run in the order posted, since a save needs the database that the
 * creation job opened and closing has to follow both. Jobs that use the Disk share its ownership
 * and carry their data by value, so they can outlive the handle.
 */
#include "platform/cloud/RecordCopyFile.h"

#include "platform/cloud/RecordCopyWriter.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUuid>
#include <QtDebug>

#include <sqlite3.h>

#include <memory>
#include <mutex>

namespace platform {

// The open database and what the writer last wrote of it; the failed keys
// are taken back by the handle's next save.
struct RecordCopyFile::Disk
{
    sqlite3* db = nullptr;
    QSet<RecordKey> writtenUnreported;
    // save() empties the failed set while a write job may be adding to it.
    std::mutex failedMutex;
    QSet<RecordKey> failed;
};

namespace {

const char* const kSchema =
    "CREATE TABLE IF NOT EXISTS meta (key TEXT PRIMARY KEY, value TEXT NOT NULL);"
    "CREATE TABLE IF NOT EXISTS records (tbl TEXT NOT NULL, id TEXT NOT NULL, on_server INTEGER NOT NULL,"
    " deleted INTEGER NOT NULL, server TEXT NOT NULL, pending INTEGER NOT NULL, changes TEXT NOT NULL,"
    " PRIMARY KEY (tbl, id));"
    "CREATE TABLE IF NOT EXISTS unreported (tbl TEXT NOT NULL, id TEXT NOT NULL, PRIMARY KEY (tbl, id));";
// load() refuses a file whose stored format differs from this, so a new value here shuts out
// existing files.
const char* const kFormat = "velkin-record-copy-1";

struct StatementDeleter
{
    void operator()(sqlite3_stmt* st) const { sqlite3_finalize(st); }
};
using Statement = std::unique_ptr<sqlite3_stmt, StatementDeleter>;

Statement prepare(sqlite3* db, const char* sql)
{
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db, sql, -1, &st, nullptr);
    return Statement(st);
}

// SQLITE_TRANSIENT makes SQLite copy the bytes: callers pass temporaries that are gone before the
// statement is stepped.
void bindUtf8(sqlite3_stmt* st, int index, const QByteArray& utf8)
{
    sqlite3_bind_text(st, index, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
}

void bindText(sqlite3_stmt* st, int index, const QString& text)
{
    bindUtf8(st, index, text.toUtf8());
}

QString columnText(sqlite3_stmt* st, int column)
{
    return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, column)),
                             sqlite3_column_bytes(st, column));
}

CloudFields fieldsOf(const QString& text)
{
    return fieldsFromJson(QJsonDocument::fromJson(text.toUtf8()).object());
}

bool execSql(sqlite3* db, const char* sql)
{
    return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

} // namespace

RecordCopyFile::~RecordCopyFile()
{
    close();
}

bool RecordCopyFile::open(const QString& path, LocalRecordCopy& copy)
{
    close();
    // The close just posted or an earlier remove() may still be at work on this path, and the size
    // read below would then not be final.
    RecordCopyWriter::instance().waitFor(path);
    m_path = path;
    m_disk = std::make_shared<Disk>();
    // Also taken for a missing file, whose size is reported as 0.
    if (QFileInfo(path).size() == 0)
        return create();
    m_disk->db = openDatabase(path);
    if (!m_disk->db || !load(copy)) {
        qWarning("record copy: %s is not a record copy", qPrintable(path));
        close();
        return false;
    }
    m_disk->writtenUnreported = m_unreported;
    return true;
}

// Setting up a new database syncs the disk several times, so only the empty
// file that shows the place takes a copy is made here.
bool RecordCopyFile::create()
{
    QFile empty(m_path);
    if (!empty.open(QIODevice::ReadWrite)) {
        qWarning("record copy: cannot open %s", qPrintable(m_path));
        m_disk.reset();
        return false;
    }
    empty.close();
    // Made here rather than in the job, so the id is known as soon as open() returns.
    m_deviceId = QUuid::createUuid().toString(QUuid::WithoutBraces);
    m_revision = -1;
    m_unreported.clear();
    RecordCopyWriter::instance().post(m_path, [disk = m_disk, path = m_path, device = m_deviceId] {
        disk->db = openDatabase(path);
        if (disk->db && !insertMeta(disk->db, device)) {
            qWarning("record copy: cannot set up %s (%s)", qPrintable(path), sqlite3_errmsg(disk->db));
            sqlite3_close_v2(disk->db);
            disk->db = nullptr;
        }
    });
    return true;
}

sqlite3* RecordCopyFile::openDatabase(const QString& path)
{
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr)
        == SQLITE_OK) {
        // Waits up to two seconds for another connection's lock; set before the first statements
        // that may need one.
        sqlite3_busy_timeout(db, 2000);
        // With a write-ahead log and NORMAL, a power cut may lose the latest commits but leaves
        // the database consistent.
        if (execSql(db, "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL;") && execSql(db, kSchema))
            return db;
    }
    // SQLite usually hands back a handle even when opening fails, so the message is read from it
    // before it is closed; it is null only when memory ran out.
    qWarning("record copy: cannot open %s (%s)", qPrintable(path), db ? sqlite3_errmsg(db) : "out of memory");
    sqlite3_close_v2(db);
    return nullptr;
}

bool RecordCopyFile::insertMeta(sqlite3* db, const QString& device)
{
    // The revision row has to exist from here on, because writeMeta() only updates it.
    Statement insert = prepare(db, "INSERT INTO meta (key, value) VALUES ('format', ?1), ('device', ?2),"
                                   " ('revision', '-1')");
    if (!insert)
        return false;
    bindText(insert.get(), 1, QString::fromLatin1(kFormat));
    bindText(insert.get(), 2, device);
    return sqlite3_step(insert.get()) == SQLITE_DONE;
}

void RecordCopyFile::close()
{
    if (!m_disk)
        return;
    // Closing checkpoints the journal into the file: a wait for the disk.
    RecordCopyWriter::instance().post(m_path, [disk = std::move(m_disk)] {
        sqlite3_close_v2(disk->db);
        disk->db = nullptr;
    });
    m_disk.reset();
}

void RecordCopyFile::remove(const QString& path)
{
    // Posted so that it follows a close already waiting for the same path. The side files go too:
    // a log left behind could be taken for that of a new database there.
    RecordCopyWriter::instance().post(path, [path] {
        for (const QString& suffix : {QString(), QStringLiteral("-wal"), QStringLiteral("-shm")})
            QFile::remove(path + suffix);
    });
}

bool RecordCopyFile::load(LocalRecordCopy& copy)
{
    sqlite3* const db = m_disk->db;
    QHash<QString, QString> meta;
    Statement st = prepare(db, "SELECT key, value FROM meta");
    while (st && sqlite3_step(st.get()) == SQLITE_ROW)
        meta.insert(columnText(st.get(), 0), columnText(st.get(), 1));
    if (meta.isEmpty()) {
        // Set up but never given its id.
        m_deviceId = QUuid::createUuid().toString(QUuid::WithoutBraces);
        m_revision = -1;
        return insertMeta(db, m_deviceId);
    }
    // Checked before any record is restored, so a refused file leaves the copy as it was.
    if (meta.value("format") != QLatin1String(kFormat) || meta.value("device").isEmpty())
        return false;
    m_deviceId = meta.value("device");
    m_revision = meta.value("revision").toLongLong();

    st = prepare(db, "SELECT tbl, id, on_server, deleted, server, pending, changes FROM records");
    while (st && sqlite3_step(st.get()) == SQLITE_ROW) {
        LocalRecordCopy::Entry entry;
        entry.onServer = sqlite3_column_int(st.get(), 2) != 0;
        entry.deletedOnServer = sqlite3_column_int(st.get(), 3) != 0;
        entry.server = fieldsOf(columnText(st.get(), 4));
        // Stored as the enum's number, from 0 for None to 3 for Delete, so reordering Pending
        // would change the meaning of existing files. Numbers outside are pulled to the nearest
        // end: 7 is read as 3.
        entry.pending = LocalRecordCopy::Pending(qBound(0, sqlite3_column_int(st.get(), 5), 3));
        entry.changes = fieldsOf(columnText(st.get(), 6));
        copy.restore({columnText(st.get(), 0), columnText(st.get(), 1)}, entry);
    }
    st = prepare(db, "SELECT tbl, id FROM unreported");
    while (st && sqlite3_step(st.get()) == SQLITE_ROW)
        m_unreported.insert({columnText(st.get(), 0), columnText(st.get(), 1)});
    // Drops any marks the copy already carried, so the next save writes only what changes after
    // loading.
    copy.takeChanged();
    return true;
}

// True means that the save was posted, not that it reached the disk. Keys of failed writes are
// marked again first, so this save writes them with their present state.
bool RecordCopyFile::save(LocalRecordCopy& copy, qint64 revision, const QSet<RecordKey>& unreported)
{
    if (!m_disk)
        return false;
    {
        const std::lock_guard lock(m_disk->failedMutex);
        copy.markChanged(std::exchange(m_disk->failed, {}));
    }
    // Entries are copied, so the job writes the state of this moment while the copy goes on
    // changing. A key without an entry, left by removing a record never sent, becomes a row to
    // delete.
    Changed changed;
    for (const RecordKey& key : copy.takeChanged()) {
        const LocalRecordCopy::Entry* entry = copy.find(key);
        changed.append({key, entry ? std::optional(*entry) : std::nullopt});
    }
    RecordCopyWriter::instance().post(m_path, [disk = m_disk, changed = std::move(changed), revision, unreported] {
        if (write(*disk, changed, revision, unreported))
            return;
        const std::lock_guard lock(disk->failedMutex);
        for (const auto& [key, entry] : changed)
            disk->failed.insert(key);
    });
    return true;
}

// One transaction ties records, revision and unreported keys together: a failure part way leaves
// the file as the last successful save left it.
bool RecordCopyFile::write(Disk& disk, const Changed& changed, qint64 revision, const QSet<RecordKey>& unreported)
{
    if (!execSql(disk.db, "BEGIN"))
        return false;
    if (writeRecords(disk.db, changed) && writeMeta(disk, revision, unreported) && execSql(disk.db, "COMMIT")) {
        disk.writtenUnreported = unreported;
        return true;
    }
    // Logged before the ROLLBACK, which would replace the message.
    qWarning("record copy: save failed (%s)", sqlite3_errmsg(disk.db));
    execSql(disk.db, "ROLLBACK");
    return false;
}

bool RecordCopyFile::writeRecords(sqlite3* db, const Changed& changed)
{
    Statement upsert = prepare(db, "INSERT OR REPLACE INTO records (tbl, id, on_server, deleted, server, pending,"
                                   " changes) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7)");
    Statement remove = prepare(db, "DELETE FROM records WHERE tbl = ?1 AND id = ?2");
    if (!upsert || !remove)
        return false;
    for (const auto& [key, entry] : changed) {
        sqlite3_stmt* st = entry ? upsert.get() : remove.get();
        // A statement that has been stepped must be reset before it takes new values.
        sqlite3_reset(st);
        bindText(st, 1, key.table);
        bindText(st, 2, key.id);
        if (entry) {
            sqlite3_bind_int(st, 3, entry->onServer);
            sqlite3_bind_int(st, 4, entry->deletedOnServer);
            bindUtf8(st, 5, fieldsToJsonText(entry->server));
            sqlite3_bind_int(st, 6, int(entry->pending));
            bindUtf8(st, 7, fieldsToJsonText(entry->changes));
        }
        if (sqlite3_step(st) != SQLITE_DONE)
            return false;
    }
    return true;
}

bool RecordCopyFile::writeMeta(Disk& disk, qint64 revision, const QSet<RecordKey>& unreported)
{
    Statement setRevision = prepare(disk.db, "UPDATE meta SET value = ?1 WHERE key = 'revision'");
    Statement insert = prepare(disk.db, "INSERT OR IGNORE INTO unreported (tbl, id) VALUES (?1, ?2)");
    if (!setRevision || !insert)
        return false;
    bindText(setRevision.get(), 1, QString::number(revision));
    if (sqlite3_step(setRevision.get()) != SQLITE_DONE)
        return false;
    // writtenUnreported is set only after a COMMIT, so a rollback does not put it out of step with
    // the table; an equal set spares the rewrite below.
    if (unreported == disk.writtenUnreported)
        return true;
    if (!execSql(disk.db, "DELETE FROM unreported"))
        return false;
    for (const RecordKey& key : unreported) {
        sqlite3_reset(insert.get());
        bindText(insert.get(), 1, key.table);
        bindText(insert.get(), 2, key.id);
        if (sqlite3_step(insert.get()) != SQLITE_DONE)
            return false;
    }
    return true;
}

} // namespace platform
