#pragma once

#include "platform/store/EntityDescription.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <unordered_map>
#include <vector>

struct sqlite3_stmt;

namespace platform {

class ManagedObject;

// Binds rows to the statements that write them. A new row gets every
// column; a saved one only the columns set since it was last saved, the
// file keeping the others. Statements are prepared when first needed.
class RowWriter
{
public:
    // Statements come from prepare, which gives null when one cannot be made.
    using Prepare = std::function<sqlite3_stmt*(const QString& sql)>;

    RowWriter(Prepare prepare, const ManagedObjectModel& model);
    ~RowWriter();
    RowWriter(const RowWriter&) = delete;
    RowWriter& operator=(const RowWriter&) = delete;

    // False when an entity has more columns than a write can name.
    bool fits() const;
    // A statement ready to run, or null when it could not be made; the
    // connection's error says why.
    sqlite3_stmt* insertOf(const ManagedObject& object);
    // As insertOf(); *unchanged tells that the row holds nothing to write.
    sqlite3_stmt* updateOf(const ManagedObject& object, bool* unchanged);

private:
    // Columns as bits, in the order of columnNames().
    using Columns = quint64;

    Columns allColumns(int entity) const;
    Columns changedColumns(const ManagedObject& object) const;
    sqlite3_stmt* statement(int entity, bool insert, Columns columns);
    bool bind(sqlite3_stmt* st, const ManagedObject& object, Columns columns);

    Prepare m_prepare;
    const ManagedObjectModel& m_model;
    std::vector<sqlite3_stmt*> m_inserts;
    std::vector<std::unordered_map<Columns, sqlite3_stmt*>> m_updates;
    QByteArray m_texts; // the bound texts of the statement about to run
};

} // namespace platform
