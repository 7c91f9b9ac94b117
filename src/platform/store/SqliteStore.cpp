#include "platform/store/SqliteStore.h"

#include "platform/store/ManagedObject.h"
#include "platform/store/RowWriter.h"
#include "platform/store/SqlNames.h"
#include "platform/store/SqliteSetUp.h"
#include "platform/store/StoreCheck.h"
#include "platform/store/StoreFileProblem.h"
#include "platform/store/ValueOverwriter.h"
#include "platform/store/WalCheckpointer.h"

#include <QFileInfo>
#include <QTimeZone>
#include <QStringList>

#include <sqlite3.h>

#include <algorithm>
#include <cstring>

namespace platform {

namespace {

const char kMetaTable[] = "store_metadata";

const char* columnType(AttributeType type)
{
    switch (type) {
    case AttributeType::Text: return "TEXT";
    case AttributeType::Number: return "NUMERIC";
    case AttributeType::Date: return "INTEGER";
    case AttributeType::Data: return "BLOB";
    }
    return "";
}

// Eight bytes at a time: a stored text is mostly a Base64 value or a uuid.
bool isAscii(const char* text, qsizetype size)
{
    quint64 any = 0;
    qsizetype i = 0;
    for (; i + 8 <= size; i += 8) {
        quint64 word;
        std::memcpy(&word, text + i, 8);
        any |= word;
    }
    for (; i < size; ++i)
        any |= static_cast<unsigned char>(text[i]);
    return (any & 0x8080808080808080ULL) == 0;
}

// Texts that repeat down a column, such as the parent of a run of rows or a
// field's name, are made once and shared. A column whose texts do not repeat
// soon stops being watched.
class ColumnTexts
{
public:
    QString read(const char* text, qsizetype size)
    {
        // Stored values are mostly Base64 or other ASCII, read faster as Latin-1.
        if (!isAscii(text, size))
            return QString::fromUtf8(text, size);
        // An empty text is no null one: never taken from the kept ones.
        if (!m_watching || size == 0)
            return QString::fromLatin1(text, size);
        const QLatin1StringView bytes(text, size);
        // Ends first: kept texts of one length mostly differ there.
        const char16_t first = uchar(text[0]), last = uchar(text[size - 1]);
        for (const QString& kept : m_recent)
            if (kept.size() == size && kept.front() == first && kept.back() == last && kept == bytes) {
                ++m_repeats;
                return kept;
            }
        QString made = QString::fromLatin1(text, size);
        m_recent[m_next++ % kRecent] = made;
        if (m_next == kTrial && m_repeats * 4 < kTrial)
            m_watching = false;
        return made;
    }

private:
    static constexpr int kRecent = 8;
    static constexpr int kTrial = 64;
    QString m_recent[kRecent];
    int m_next = 0;
    int m_repeats = 0;
    bool m_watching = true;
};

// Reads one column of the current row into a new value at the end of the
// row's values, built in place: no variant is made and then moved. One call
// into SQLite for the column, not one for its type and another for its
// content. The SQLite value is used on this thread only, before the next step.
void appendColumn(RowValues& values, sqlite3_stmt* st, int col, AttributeType type, ColumnTexts& texts)
{
    sqlite3_value* value = sqlite3_column_value(st, col);
    const int kind = sqlite3_value_type(value);
    if (kind == SQLITE_NULL) {
        if (type == AttributeType::Number)
            values.emplace_back(qint64(0));
        else
            values.emplace_back();
        return;
    }
    switch (type) {
    case AttributeType::Text: {
        // Made from a static empty text, whose copy is free, so that it holds
        // a text; the read one is then swapped in, with no count of
        // references up and down.
        static const QString empty = QStringLiteral("");
        QVariant& made = values.emplace_back(empty);
        QString text = texts.read(reinterpret_cast<const char*>(sqlite3_value_text(value)), sqlite3_value_bytes(value));
        static_cast<QString*>(const_cast<void*>(made.constData()))->swap(text);
        return;
    }
    case AttributeType::Number:
        if (kind == SQLITE_FLOAT)
            values.emplace_back(sqlite3_value_double(value));
        else
            values.emplace_back(qint64(sqlite3_value_int64(value)));
        return;
    case AttributeType::Date:
        values.emplace_back(QDateTime::fromMSecsSinceEpoch(sqlite3_value_int64(value), Qt::UTC));
        return;
    case AttributeType::Data:
        values.emplace_back(QByteArray(static_cast<const char*>(sqlite3_value_blob(value)), sqlite3_value_bytes(value)));
        return;
    }
    values.emplace_back();
}

} // namespace

SqliteStore::SqliteStore(const ManagedObjectModel& model)
    : m_model(model)
{
}

SqliteStore::~SqliteStore()
{
    close();
}

void SqliteStore::close()
{
    // The check's verdict outlasts the connection; its thread does not.
    if (m_check)
        m_check->verdict(nullptr);
    m_pushing.reset();
    m_overwriter.reset();
    m_rows.reset();
    for (auto* st : m_remove)
        sqlite3_finalize(st);
    for (auto& list : m_clearLinks)
        for (auto* st : list)
            sqlite3_finalize(st);
    m_remove.clear();
    m_clearLinks.clear();
    m_checkpointer.reset();
    if (m_db)
        sqlite3_close_v2(m_db);
    m_db = nullptr;
}

bool SqliteStore::failed()
{
    m_error = m_db ? QString::fromUtf8(sqlite3_errmsg(m_db)) : QStringLiteral("the store is not open");
    m_errorCode = m_db ? sqlite3_extended_errcode(m_db) : SQLITE_MISUSE;
    return false;
}

bool SqliteStore::exec(const char* sql)
{
    return sqlite3_exec(m_db, sql, nullptr, nullptr, nullptr) == SQLITE_OK || failed();
}

sqlite3_stmt* SqliteStore::prepare(const QString& sql)
{
    sqlite3_stmt* st = nullptr;
    const QByteArray utf8 = sql.toUtf8();
    if (sqlite3_prepare_v3(m_db, utf8.constData(), int(utf8.size()), SQLITE_PREPARE_PERSISTENT, &st, nullptr)
        != SQLITE_OK) {
        failed();
        return nullptr;
    }
    return st;
}

bool SqliteStore::open(const QString& path, QString* error, std::function<void()> damageFoundLater)
{
    close();
    m_check.reset();
    m_path = path;
    m_error.clear();
    m_errorCode = SQLITE_OK;
    const QFileInfo info(path);
    const bool existing = info.exists() && info.size() > 0;
    const int flags = SQLITE_OPEN_READWRITE | (existing ? 0 : SQLITE_OPEN_CREATE) | SQLITE_OPEN_NOMUTEX;
    setUpSqlite();
    const bool opened = sqlite3_open_v2(path.toUtf8().constData(), &m_db, flags, nullptr) == SQLITE_OK;
    if (opened && sqlite3_db_readonly(m_db, "main") == 1) {
        // The engine falls back to reading a file it may not write; every
        // change would fail later.
        m_errorCode = SQLITE_READONLY;
        m_error = QStringLiteral("the store can only be read");
    } else if (opened) {
        sqlite3_extended_result_codes(m_db, 1);
        // The checks read the whole file: mapped, not a read call for every
        // page. loadRows() ends the mapping.
        exec("PRAGMA mmap_size=1073741824");
        // A new file gets large pages: a picture is a few pages, not dozens,
        // and a save of many rows makes far fewer writes. An existing file
        // keeps the page size it has.
        bool atModelVersion = false;
        const bool known = existing ? checkExisting(&atModelVersion) : exec("PRAGMA page_size=65536");
        const bool current = existing && known && atModelVersion && hasEveryColumn();
        // What an open writes must not land on a damaged page: only an open
        // that writes nothing leaves the check for later.
        const bool checkLater = damageFoundLater && current && inWalMode();
        const bool ready = known && (!existing || checkLater || integrityChecked())
            && exec("PRAGMA journal_mode=WAL")
            && exec("PRAGMA synchronous=FULL") && exec("PRAGMA secure_delete=ON")
            && (current || createSchema()) && prepareStatements();
        if (ready) {
            m_checkpointer = std::make_unique<WalCheckpointer>(path.toUtf8());
            sqlite3_wal_hook(m_db, &SqliteStore::logWritten, this);
            if (checkLater)
                m_check = std::make_unique<StoreCheck>(path.toUtf8(), std::move(damageFoundLater));
            return true;
        }
    } else {
        failed();
    }
    const QString why = StoreFileProblem::describe(path, m_errorCode, m_error);
    close();
    m_error = why;
    if (error)
        *error = why;
    return false;
}

bool SqliteStore::fileWhole()
{
    if (!m_check)
        return true;
    const StoreCheck::Verdict& verdict = m_check->verdict(m_db);
    if (verdict.whole)
        return true;
    m_errorCode = verdict.code;
    m_error = StoreFileProblem::describe(m_path, verdict.code, verdict.problem);
    return false;
}

// Reads an existing file without writing to it: it must be this model's
// store at a schema version we know. *atModelVersion tells whether that
// version is the model's own. Whether its pages are whole is checked apart.
bool SqliteStore::checkExisting(bool* atModelVersion)
{
    auto refuse = [&](const QString& why) {
        m_error = why;
        return false;
    };
    sqlite3_stmt* st = prepare("SELECT count(*) FROM sqlite_master WHERE type='table' AND name=?1");
    if (!st)
        return false;
    sqlite3_bind_text(st, 1, kMetaTable, -1, SQLITE_STATIC);
    const bool stepped = sqlite3_step(st) == SQLITE_ROW || failed();
    const bool hasMeta = stepped && sqlite3_column_int(st, 0) > 0;
    sqlite3_finalize(st);
    if (!stepped)
        return false;
    if (!hasMeta) {
        sqlite3_stmt* any = prepare("SELECT count(*) FROM sqlite_master");
        const bool read = any && (sqlite3_step(any) == SQLITE_ROW || failed());
        const bool empty = read && sqlite3_column_int(any, 0) == 0;
        sqlite3_finalize(any);
        if (!read)
            return false;
        return empty || refuse(QStringLiteral("unknown store schema"));
    }
    QString model;
    int version = -1;
    st = prepare(QStringLiteral("SELECT key, value FROM %1").arg(kMetaTable));
    if (!st)
        return false;
    int rc;
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
        const QString key = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
        const QString value = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 1)));
        if (key == "model")
            model = value;
        else if (key == "version")
            version = value.toInt();
    }
    if (rc != SQLITE_DONE)
        failed();
    sqlite3_finalize(st);
    if (rc != SQLITE_DONE)
        return false;
    if (model != m_model.name())
        return refuse(QStringLiteral("the store belongs to another model (%1)").arg(model));
    if (version < 1 || version > m_model.version())
        return refuse(QStringLiteral("the store has schema version %1; this build knows up to %2")
                          .arg(version)
                          .arg(m_model.version()));
    *atModelVersion = version == m_model.version();
    return true;
}

// Every page of every table and index is read once: a damaged page is found
// now, before anything is written, and not by a later save.
bool SqliteStore::integrityChecked()
{
    const StoreCheck::Verdict verdict = StoreCheck::run(m_db);
    if (verdict.whole)
        return true;
    m_error = verdict.problem;
    m_errorCode = verdict.code;
    return false;
}

// The file already keeps a write-ahead log: asking for one writes nothing.
bool SqliteStore::inWalMode()
{
    sqlite3_stmt* st = prepare("PRAGMA journal_mode");
    const bool wal = st && sqlite3_step(st) == SQLITE_ROW
        && qstrcmp(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)), "wal") == 0;
    sqlite3_finalize(st);
    return wal;
}

// Creates missing tables and adds missing columns; nothing is ever dropped.
bool SqliteStore::createSchema()
{
    if (!exec("BEGIN IMMEDIATE"))
        return false;
    bool ok = exec("CREATE TABLE IF NOT EXISTS store_metadata (key TEXT PRIMARY KEY, value TEXT)");
    for (const auto& e : m_model.entities()) {
        if (!ok)
            break;
        QStringList defs{QStringLiteral("pk INTEGER PRIMARY KEY AUTOINCREMENT")};
        for (const auto& a : e.attributes)
            defs << quoted(a.name) + ' ' + columnType(a.type);
        for (const auto& r : e.toOne)
            defs << quoted(r.name) + " INTEGER";
        ok = exec(QStringLiteral("CREATE TABLE IF NOT EXISTS %1 (%2)").arg(quoted(e.name), defs.join(", "))
                      .toUtf8()
                      .constData());
        QStringList present;
        ok = ok && presentColumns(e, &present);
        auto addColumn = [&](const QString& name, const char* type) {
            if (ok && !present.contains(name))
                ok = exec(QStringLiteral("ALTER TABLE %1 ADD COLUMN %2 %3")
                              .arg(quoted(e.name), quoted(name), type)
                              .toUtf8()
                              .constData());
        };
        for (const auto& a : e.attributes)
            addColumn(a.name, columnType(a.type));
        for (const auto& r : e.toOne)
            addColumn(r.name, "INTEGER");
    }
    sqlite3_stmt* meta = ok ? prepare("INSERT OR REPLACE INTO store_metadata(key, value) VALUES(?1, ?2)") : nullptr;
    const QByteArray name = m_model.name().toUtf8();
    const QByteArray version = QByteArray::number(m_model.version());
    for (const auto& [k, v] : {std::pair{QByteArray("model"), name}, std::pair{QByteArray("version"), version}}) {
        if (!meta)
            break;
        sqlite3_reset(meta);
        sqlite3_bind_text(meta, 1, k.constData(), int(k.size()), SQLITE_TRANSIENT);
        sqlite3_bind_text(meta, 2, v.constData(), int(v.size()), SQLITE_TRANSIENT);
        ok = ok && (sqlite3_step(meta) == SQLITE_DONE || failed());
    }
    sqlite3_finalize(meta);
    ok = ok && meta && exec("COMMIT");
    if (!ok)
        rollback();
    return ok;
}

// Every table and column of the model is there: an open of a store at the
// model's version then writes nothing. Reads only.
bool SqliteStore::hasEveryColumn()
{
    bool every = true;
    for (const auto& e : m_model.entities()) {
        QStringList present;
        every = every && presentColumns(e, &present);
        for (const auto& a : e.attributes)
            every = every && present.contains(a.name);
        for (const auto& r : e.toOne)
            every = every && present.contains(r.name);
    }
    return every;
}

bool SqliteStore::presentColumns(const EntityDescription& e, QStringList* names)
{
    sqlite3_stmt* info = prepare(QStringLiteral("PRAGMA table_info(%1)").arg(quoted(e.name)));
    if (!info)
        return false;
    int rc;
    while ((rc = sqlite3_step(info)) == SQLITE_ROW)
        *names << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(info, 1)));
    const bool read = rc == SQLITE_DONE || failed();
    sqlite3_finalize(info);
    return read;
}

bool SqliteStore::prepareStatements()
{
    m_rows = std::make_unique<RowWriter>([this](const QString& sql) { return prepare(sql); }, m_model);
    m_overwriter = std::make_unique<ValueOverwriter>(m_db, m_model);
    if (!m_rows->fits()) {
        m_error = QStringLiteral("an entity has more columns than a row write can name");
        return false;
    }
    for (const auto& e : m_model.entities()) {
        m_remove.push_back(prepare(QStringLiteral("DELETE FROM %1 WHERE pk=?1").arg(quoted(e.name))));
        std::vector<sqlite3_stmt*> clears;
        for (const auto& r : e.toOne)
            clears.push_back(prepare(
                QStringLiteral("UPDATE %1 SET %2=NULL WHERE %2=?1").arg(quoted(e.name), quoted(r.name))));
        m_clearLinks.push_back(clears);
    }
    auto unprepared = [](const std::vector<sqlite3_stmt*>& list) {
        return std::find(list.begin(), list.end(), nullptr) != list.end();
    };
    if (unprepared(m_remove) || std::any_of(m_clearLinks.begin(), m_clearLinks.end(), unprepared))
        return false;
    return true;
}

bool SqliteStore::loadRows(const std::vector<int>& entities, const RowSink& sink, QString* error)
{
    // Whole tables are read mapped, not a read call for every page. Other
    // reads go through read calls, where a failing disk is an error rather
    // than a signal.
    exec("PRAGMA mmap_size=1073741824");
    bool loaded = true;
    for (int ei : entities)
        loaded = loaded && loadEntityRows(ei, sink, error);
    exec("PRAGMA mmap_size=0");
    return loaded;
}

bool SqliteStore::loadEntityRows(int entity, const RowSink& sink, QString* error)
{
    const auto& e = m_model.entities()[entity];
    sqlite3_stmt* st = prepare(
        QStringLiteral("SELECT pk, %1 FROM %2 ORDER BY pk").arg(columnNames(e).join(", "), quoted(e.name)));
    if (!st) {
        if (error)
            *error = m_error;
        return false;
    }
    const int nAttr = int(e.attributes.size());
    std::vector<ColumnTexts> texts(nAttr);
    int rc;
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
        std::shared_ptr<ManagedObject> object = sink.made(entity, sqlite3_column_int64(st, 0));
        object->m_values.reserve(nAttr);
        for (int i = 0; i < nAttr; ++i)
            appendColumn(object->m_values, st, i + 1, e.attributes[i].type, texts[i]);
        const int nLinks = int(e.toOne.size());
        object->m_links.reserve(nLinks);
        for (int r = 0; r < nLinks; ++r)
            object->m_links.emplace_back(sqlite3_value_int64(sqlite3_column_value(st, nAttr + 1 + r)));
        sink.read(entity, std::move(object));
    }
    if (rc != SQLITE_DONE)
        failed();
    sqlite3_finalize(st);
    if (rc != SQLITE_DONE) {
        if (error)
            *error = m_error;
        return false;
    }
    return true;
}

bool SqliteStore::highestRowId(int entity, qint64* highest)
{
    *highest = 0;
    sqlite3_stmt* st = prepare("SELECT seq FROM sqlite_sequence WHERE name=?1");
    if (!st)
        return false;
    const QByteArray name = m_model.entities()[entity].name.toUtf8();
    sqlite3_bind_text(st, 1, name.constData(), int(name.size()), SQLITE_TRANSIENT);
    const int rc = sqlite3_step(st);
    if (rc == SQLITE_ROW)
        *highest = sqlite3_column_int64(st, 0);
    else if (rc != SQLITE_DONE)
        failed();
    sqlite3_finalize(st);
    return rc == SQLITE_ROW || rc == SQLITE_DONE;
}

bool SqliteStore::begin()
{
    if (!fileWhole() || !exec("BEGIN IMMEDIATE"))
        return false;
    m_pushing = std::make_unique<PushedWrites>();
    return true;
}

bool SqliteStore::commit()
{
    m_overwriter->finish();
    const bool committed = exec("COMMIT");
    m_pushing.reset();
    return committed;
}

void SqliteStore::rollback()
{
    // The error that made the caller roll back is the one to keep.
    const QString kept = m_error;
    if (m_overwriter)
        m_overwriter->finish();
    if (m_db && !sqlite3_get_autocommit(m_db))
        sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, nullptr);
    m_pushing.reset();
    m_error = kept;
}

bool SqliteStore::checkpoint()
{
    if (!m_db)
        return failed();
    if (!fileWhole())
        return false;
    if (m_checkpointer)
        m_checkpointer->waitIdle();
    int logFrames = 0;
    int foldedFrames = 0;
    const PushedWrites pushing;
    if (sqlite3_wal_checkpoint_v2(m_db, nullptr, SQLITE_CHECKPOINT_TRUNCATE, &logFrames, &foldedFrames) != SQLITE_OK)
        return failed();
    return logFrames <= 0 || foldedFrames == logFrames || failed();
}

// Called after each commit, in place of SQLite's own checkpoint at the same
// length of log.
int SqliteStore::logWritten(void* store, sqlite3*, const char*, int frames)
{
    constexpr int kFoldFrom = 1000; // frames, as SQLite's own default
    if (frames >= kFoldFrom)
        static_cast<SqliteStore*>(store)->m_checkpointer->request();
    return SQLITE_OK;
}

bool SqliteStore::step(sqlite3_stmt* st)
{
    const bool ok = sqlite3_step(st) == SQLITE_DONE || failed();
    sqlite3_reset(st);
    sqlite3_clear_bindings(st);
    return ok;
}

bool SqliteStore::insert(const ManagedObject& object)
{
    sqlite3_stmt* st = m_rows->insertOf(object);
    return st ? step(st) : failed();
}

bool SqliteStore::update(const ManagedObject& object)
{
    switch (m_overwriter->write(object)) {
    case ValueOverwriter::Outcome::Written:
        return true;
    case ValueOverwriter::Outcome::Failed:
        return failed();
    case ValueOverwriter::Outcome::NotInPlace:
        break;
    }
    bool unchanged = false;
    sqlite3_stmt* st = m_rows->updateOf(object, &unchanged);
    return unchanged || (st ? step(st) : failed());
}

bool SqliteStore::remove(int entity, qint64 rowId)
{
    sqlite3_stmt* st = m_remove[entity];
    return st && sqlite3_bind_int64(st, 1, rowId) == SQLITE_OK && step(st);
}

bool SqliteStore::clearLinks(int entity, int relation, qint64 partnerRowId)
{
    sqlite3_stmt* st = m_clearLinks[entity][relation];
    return st && sqlite3_bind_int64(st, 1, partnerRowId) == SQLITE_OK && step(st);
}

} // namespace platform
