#pragma once

#include "platform/store/EntityDescription.h"

#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <memory>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace platform {

class ManagedObject;
class PushedWrites;
class RowWriter;
class StoreCheck;
class ValueOverwriter;
class WalCheckpointer;

// The store file: one SQLite database with a table per entity. Values are
// always bound, never pasted into statement text.
class SqliteStore
{
public:
    // made gives the object that a row read from the file fills, held
    // nowhere yet; read takes it once it is filled.
    struct RowSink
    {
        std::function<std::shared_ptr<ManagedObject>(int entity, qint64 rowId)> made;
        std::function<void(int entity, std::shared_ptr<ManagedObject> row)> read;
    };

    explicit SqliteStore(const ManagedObjectModel& model);
    ~SqliteStore();
    SqliteStore(const SqliteStore&) = delete;
    SqliteStore& operator=(const SqliteStore&) = delete;

    // Opens or creates the file. A file that is not a store of this model,
    // one with a newer schema or a damaged one is refused and left exactly as
    // it was; the error says which, or names the folder or file that cannot
    // be written. Given damageFoundLater, an open that writes nothing leaves
    // the check for damaged pages to a thread of its own; damageFoundLater
    // runs on that thread if it finds any, and nothing is written until the
    // check has passed.
    bool open(const QString& path, QString* error, std::function<void()> damageFoundLater = {});
    void close();
    bool isOpen() const { return m_db != nullptr; }

    // Waits for a check that open() left running; false, with the error
    // set, when it found the file damaged or could not read it.
    bool fileWhole();
    // Reads every row of the given entities.
    bool loadRows(const std::vector<int>& entities, const RowSink& sink, QString* error);
    // The highest row id the entity ever used; false when it cannot be read.
    bool highestRowId(int entity, qint64* highest);

    bool begin();
    bool insert(const ManagedObject& object);
    bool update(const ManagedObject& object);
    bool remove(int entity, qint64 rowId);
    bool clearLinks(int entity, int relation, qint64 partnerRowId);
    bool commit();
    void rollback();
    // Folds the write-ahead log into the file and truncates it; false when
    // the log could not be folded in whole. Otherwise the log is folded on
    // a thread of its own once a save has made it long.
    bool checkpoint();

    // The error of the last call that failed, as it said it then.
    QString lastError() const { return m_error; }

private:
    // Keeps the connection's error message of the call that just failed.
    bool failed();
    bool exec(const char* sql);
    bool loadEntityRows(int entity, const RowSink& sink, QString* error);
    bool checkExisting(bool* atModelVersion);
    bool inWalMode();
    bool integrityChecked();
    bool createSchema();
    bool hasEveryColumn();
    // The names of the table's columns now; false when they cannot be read.
    bool presentColumns(const EntityDescription& e, QStringList* names);
    bool prepareStatements();
    sqlite3_stmt* prepare(const QString& sql);
    bool step(sqlite3_stmt* st);
    static int logWritten(void* store, sqlite3* db, const char* name, int frames);

    const ManagedObjectModel& m_model;
    QString m_path;
    sqlite3* m_db = nullptr;
    QString m_error;
    int m_errorCode = 0;
    std::unique_ptr<RowWriter> m_rows;
    std::unique_ptr<ValueOverwriter> m_overwriter;
    std::unique_ptr<PushedWrites> m_pushing; // while a transaction is open
    std::vector<sqlite3_stmt*> m_remove;
    std::vector<std::vector<sqlite3_stmt*>> m_clearLinks;
    std::unique_ptr<WalCheckpointer> m_checkpointer;
    std::unique_ptr<StoreCheck> m_check; // left running by open()
};

} // namespace platform
