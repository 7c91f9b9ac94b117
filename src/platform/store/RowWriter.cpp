/*
 * Turns a row into a bound SQLite statement in three steps: choose the columns as a bit mask, find
 * or prepare the statement for that mask, and bind the values in the mask's order. Parameter 1 is
 * the row id, and the chosen columns follow from 2 upwards, attributes before links. Bound texts
 * and data may point into m_texts or the row itself, so the caller runs the statement before the
 * row changes or this writer binds another. It also resets the statement before that one is bound
 * again.
 */
#include "platform/store/RowWriter.h"

#include "platform/store/AsciiText.h"
#include "platform/store/ManagedObject.h"
#include "platform/store/SqlNames.h"

#include <QDateTime>

#include <sqlite3.h>

#include <bit>

namespace platform {

namespace {

// One bit for each column in a 64-bit mask; fits() has to hold before rows are written.
constexpr int kMaxColumns = 64;

// Binds one value. An ASCII text is copied to free, which the caller made
// room for, and bound in place.
int bindValue(sqlite3_stmt* st, int param, AttributeType type, const QVariant& v, char*& free)
{
    // A null number goes on to the switch and is stored as 0, which is also what loading makes of
    // a NULL number.
    if (v.isNull() && type != AttributeType::Number)
        return sqlite3_bind_null(st, param);
    switch (type) {
    case AttributeType::Text: {
        const QString* text = heldText(v);
        // Bound from a literal so that it stays an empty text: SQLite would store NULL for a null
        // pointer.
        if (text && text->isEmpty())
            return sqlite3_bind_text(st, param, "", 0, SQLITE_STATIC);
        if (text && narrowAscii(*text, free)) {
            const char* start = free;
            // One byte for each character. Only a text that was narrowed uses up room; after a
            // failed try the next text starts at the same place.
            free += text->size();
            return sqlite3_bind_text(st, param, start, int(text->size()), SQLITE_STATIC);
        }
        const QByteArray utf8 = v.toString().toUtf8();
        // The converted bytes die on return, so SQLite has to copy them.
        return sqlite3_bind_text(st, param, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
    }
    case AttributeType::Number:
        // 2.5 becomes 2 as an integer, differs and is bound as a double; 3.0 survives the round
        // trip and is bound as the integer 3.
        if (v.typeId() == QMetaType::Double && v.toDouble() != double(qint64(v.toDouble())))
            return sqlite3_bind_double(st, param, v.toDouble());
        return sqlite3_bind_int64(st, param, v.typeId() == QMetaType::Double ? qint64(v.toDouble()) : v.toLongLong());
    case AttributeType::Date:
        return sqlite3_bind_int64(st, param, v.toDateTime().toMSecsSinceEpoch());
    case AttributeType::Data: {
        const QByteArray* held = heldData(v);
        if (!held) {
            const QByteArray bytes = v.toByteArray();
            return sqlite3_bind_blob(st, param, bytes.constData(), int(bytes.size()), SQLITE_TRANSIENT);
        }
        // The row's own bytes, unchanged while the statement runs.
        return sqlite3_bind_blob(st, param, held->constData(), int(held->size()), SQLITE_STATIC);
    }
    }
    return SQLITE_MISUSE;
}

int columnCount(const EntityDescription& e)
{
    return int(e.attributes.size() + e.toOne.size());
}

// The first n columns.
quint64 firstColumns(int n)
{
    // Shifting by all 64 bits is undefined in C++, hence the separate case. For n = 3 the result
    // is 8 - 1 = 7, bits 0 to 2.
    return n == kMaxColumns ? ~quint64(0) : (quint64(1) << n) - 1;
}

} // namespace

RowWriter::RowWriter(Prepare prepare, const ManagedObjectModel& model)
    : m_prepare(std::move(prepare))
    , m_model(model)
    , m_inserts(model.entities().size(), nullptr)
    , m_updates(model.entities().size())
{
}

RowWriter::~RowWriter()
{
    // Slots never prepared are still null, which sqlite3_finalize() accepts.
    for (sqlite3_stmt* st : m_inserts)
        sqlite3_finalize(st);
    for (const auto& byColumns : m_updates)
        for (const auto& [columns, st] : byColumns)
            sqlite3_finalize(st);
}

bool RowWriter::fits() const
{
    for (const auto& e : m_model.entities())
        if (columnCount(e) > kMaxColumns)
            return false;
    return true;
}

sqlite3_stmt* RowWriter::insertOf(const ManagedObject& object)
{
    const int entity = object.m_entityIndex;
    const Columns columns = allColumns(entity);
    sqlite3_stmt* st = statement(entity, true, columns);
    return st && sqlite3_bind_int64(st, 1, object.rowId()) == SQLITE_OK && bind(st, object, columns) ? st : nullptr;
}

sqlite3_stmt* RowWriter::updateOf(const ManagedObject& object, bool* unchanged)
{
    const Columns columns = changedColumns(object);
    *unchanged = columns == 0;
    // Null is no failure here, so callers look at *unchanged before the statement.
    if (*unchanged)
        return nullptr;
    sqlite3_stmt* st = statement(object.m_entityIndex, false, columns);
    return st && sqlite3_bind_int64(st, 1, object.rowId()) == SQLITE_OK && bind(st, object, columns) ? st : nullptr;
}

RowWriter::Columns RowWriter::allColumns(int entity) const
{
    return firstColumns(columnCount(m_model.entities()[entity]));
}

// Attributes set since the last save, even when set back, and links that
// differ from the saved ones.
RowWriter::Columns RowWriter::changedColumns(const ManagedObject& object) const
{
    // Without a snapshot there is nothing to compare with, so every column is written.
    if (!object.m_hasSnapshot)
        return allColumns(object.m_entityIndex);
    Columns columns = 0;
    for (const auto& kept : object.m_savedValues)
        columns |= Columns(1) << kept.first;
    // Link bits start after the attribute bits: with three attributes, a change to link 1 sets bit
    // 4.
    const int links = int(object.entity().attributes.size());
    for (int r = 0; r < int(object.m_links.size()); ++r)
        if (object.m_links[r] != object.m_savedLinks[r])
            columns |= Columns(1) << (links + r);
    return columns;
}

sqlite3_stmt* RowWriter::statement(int entity, bool insert, Columns columns)
{
    // Looking up an update adds a null entry for a new mask; it is filled below or erased again
    // when preparing fails. Each mask keeps its statement until the writer is destroyed.
    sqlite3_stmt** slot = insert ? &m_inserts[entity] : &m_updates[entity][columns];
    if (*slot)
        return *slot;
    const auto& e = m_model.entities()[entity];
    const QStringList names = columnNames(e);
    QStringList chosen, params, sets;
    for (int c = 0; c < names.size(); ++c) {
        if (!(columns & (Columns(1) << c)))
            continue;
        // Numbers run without gaps over the chosen columns: for columns 1 and 3 they are ?2 and
        // ?3, the order in which bind() counts.
        const QString param = QStringLiteral("?%1").arg(params.size() + 2);
        chosen << names[c];
        params << param;
        sets << names[c] + '=' + param;
    }
    // The arguments are put in by one arg() call, so a percent sign and digit within a name are
    // not taken for a placeholder.
    const QString sql = insert ? QStringLiteral("INSERT INTO %1(pk, %2) VALUES(?1, %3)")
                                     .arg(quoted(e.name), chosen.join(", "), params.join(", "))
                               : QStringLiteral("UPDATE %1 SET %2 WHERE pk=?1").arg(quoted(e.name), sets.join(", "));
    sqlite3_stmt* st = m_prepare(sql);
    if (st)
        *slot = st;
    else if (!insert)
        m_updates[entity].erase(columns);
    return st;
}

bool RowWriter::bind(sqlite3_stmt* st, const ManagedObject& object, Columns columns)
{
    const auto& e = object.entity();
    const int attributes = int(e.attributes.size());
    // ASCII texts of the row go into one buffer sized up front, so that the
    // bound pointers stay valid until the statement has run.
    qsizetype room = 0;
    // left &= left - 1 drops the lowest set bit, so 1010 in binary visits columns 1 and 3. Texts
    // that turn out not to be ASCII are counted too, which makes the room an upper bound.
    for (Columns left = columns & firstColumns(attributes); left; left &= left - 1)
        if (const QString* text = heldText(object.m_values[std::countr_zero(left)]))
            room += text->size();
    // Resizing may move the buffer, so it happens before the first text is bound and not again for
    // this row.
    m_texts.resize(room);
    char* free = m_texts.data();
    int param = 2;
    for (Columns left = columns; left; left &= left - 1, ++param) {
        const int c = std::countr_zero(left);
        int rc;
        if (c < attributes) {
            rc = bindValue(st, param, e.attributes[c].type, object.m_values[c], free);
        } else {
            const qint64 link = object.m_links[c - attributes];
            // Link 0 means no partner and is stored as NULL, which loading reads back as 0.
            rc = link ? sqlite3_bind_int64(st, param, link) : sqlite3_bind_null(st, param);
        }
        if (rc != SQLITE_OK) {
            // Drops the values bound so far, so the cached statement keeps no pointers into the
            // row or m_texts.
            sqlite3_clear_bindings(st);
            return false;
        }
    }
    return true;
}

} // namespace platform
