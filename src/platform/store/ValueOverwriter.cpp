/*
 * Overwrites changed texts and data directly in the database file through SQLite's incremental
 * blob handles. write() first compares the object with its saved values, then asks whether the
 * table has triggers, which such writes do not fire, and then handles one attribute after another.
 * Handles and trigger answers are kept for the length of a transaction, and finish() drops both.
 * Whatever does not fit is reported as NotInPlace, so that the caller can run a statement instead.
 */
#include "platform/store/ValueOverwriter.h"

#include "platform/store/AsciiText.h"
#include "platform/store/ManagedObject.h"

#include <sqlite3.h>

#include <algorithm>

namespace platform {

namespace {

// A text or bytes held now and before, not empty, of one length.
template <class Held>
bool keepsLength(const Held* now, const Held* before)
{
    // For a text the size counts UTF-16 units, not stored bytes, so this is only a first sieve.
    return now && before && !now->isEmpty() && now->size() == before->size();
}

} // namespace

ValueOverwriter::ValueOverwriter(sqlite3* db, const ManagedObjectModel& model)
    : m_db(db)
    , m_model(model)
    , m_triggers(model.entities().size(), Triggers::Unknown)
{
    // One empty slot for each attribute; overwrite() opens a handle the first time its column is
    // written.
    for (const auto& e : model.entities())
        m_handles.emplace_back(e.attributes.size(), nullptr);
}

ValueOverwriter::~ValueOverwriter()
{
    // The connection must still be open here, as the blob handles belong to it.
    finish();
}

void ValueOverwriter::finish()
{
    for (auto& handles : m_handles)
        for (sqlite3_blob*& h : handles) {
            // Closing a null handle does nothing, so columns that were never written need no test.
            sqlite3_blob_close(h);
            h = nullptr;
        }
    // Once the transaction is over another connection may add or drop a trigger, so the answers
    // are asked for again.
    std::fill(m_triggers.begin(), m_triggers.end(), Triggers::Unknown);
}

ValueOverwriter::Outcome ValueOverwriter::write(const ManagedObject& object)
{
    // Comes first because it needs no database call, and because overwrite() relies on it: there
    // the held text or data is dereferenced without a null test.
    if (!fits(object))
        return Outcome::NotInPlace;
    const int entity = object.m_entityIndex;
    const std::optional<bool> triggers = hasTriggers(entity);
    if (!triggers)
        return Outcome::Failed;
    if (*triggers)
        return Outcome::NotInPlace;
    for (const auto& kept : object.m_savedValues) {
        const Outcome outcome = overwrite(entity, kept.first, object.rowId(),
                                          object.entity().attributes[kept.first].type, object.m_values[kept.first]);
        // Stops at the first value that cannot be written. With attributes 1 and 3 changed, a
        // mismatch at 3 leaves 1 already overwritten.
        if (outcome != Outcome::Written)
            return outcome;
    }
    return Outcome::Written;
}

// Only attributes changed, each a text or data that had a value of the
// same length and still has one. The stored length decides in the end.
bool ValueOverwriter::fits(const ManagedObject& object) const
{
    // Without a snapshot there is nothing to compare with, and without saved values nothing to
    // overwrite.
    if (!object.m_hasSnapshot || object.m_savedValues.empty())
        return false;
    for (int r = 0; r < int(object.m_links.size()); ++r)
        if (object.m_links[r] != object.m_savedLinks[r])
            return false;
    for (const auto& [attribute, saved] : object.m_savedValues) {
        const QVariant& now = object.m_values[attribute];
        const AttributeType type = object.entity().attributes[attribute].type;
        const bool kept = (type == AttributeType::Text && keepsLength(heldText(now), heldText(saved)))
            || (type == AttributeType::Data && keepsLength(heldData(now), heldData(saved)));
        if (!kept)
            return false;
    }
    return true;
}

// Learnt once in a transaction, in which no other connection can add any;
// nothing when the schema cannot be read.
std::optional<bool> ValueOverwriter::hasTriggers(int entity)
{
    if (m_triggers[entity] != Triggers::Unknown)
        return m_triggers[entity] == Triggers::Some;
    sqlite3_stmt* st = nullptr;
    const QByteArray table = m_model.entities()[entity].name.toUtf8();
    int rc = sqlite3_prepare_v2(m_db, "SELECT 1 FROM sqlite_master WHERE type='trigger' AND tbl_name=?1 LIMIT 1", -1,
                                &st, nullptr);
    // SQLITE_STATIC makes SQLite read the bytes in place, so table has to outlive the statement.
    if (rc == SQLITE_OK)
        rc = sqlite3_bind_text(st, 1, table.constData(), int(table.size()), SQLITE_STATIC);
    if (rc == SQLITE_OK)
        rc = sqlite3_step(st);
    sqlite3_finalize(st);
    // A row means at least one trigger and done means none. After any other code the state stays
    // Unknown, and the next call asks again.
    if (rc != SQLITE_ROW && rc != SQLITE_DONE)
        return std::nullopt;
    m_triggers[entity] = rc == SQLITE_ROW ? Triggers::Some : Triggers::None;
    return rc == SQLITE_ROW;
}

ValueOverwriter::Outcome ValueOverwriter::overwrite(int entity, int attribute, qint64 rowId, AttributeType type,
                                                   const QVariant& value)
{
    // The value's bytes as the file stores them.
    QByteArrayView bytes;
    // Declared outside the branch because bytes only points into it and is used until the write at
    // the end.
    QByteArray utf8;
    if (type == AttributeType::Data) {
        bytes = *heldData(value);
    } else {
        const QString& text = *heldText(value);
        // One byte for each UTF-16 unit, which is exact for ASCII. The member buffer is used again
        // from value to value.
        m_text.resize(text.size());
        if (narrowAscii(text, m_text.data())) {
            bytes = m_text;
        } else {
            utf8 = text.toUtf8();
            bytes = utf8;
        }
    }
    sqlite3_blob*& handle = m_handles[entity][attribute];
    int rc;
    if (handle) {
        // Moves the open handle to another row of the same column, which spares looking up the
        // table and column again.
        rc = sqlite3_blob_reopen(handle, rowId);
    } else {
        const auto& e = m_model.entities()[entity];
        rc = sqlite3_blob_open(m_db, "main", e.name.toUtf8().constData(), e.attributes[attribute].name.toUtf8().constData(),
                               rowId, 1, &handle);
    }
    if (rc != SQLITE_OK) {
        // No such row or column, or no text or data there: a statement's
        // work. The handle cannot move on from here.
        if (rc != SQLITE_ERROR)
            return Outcome::Failed;
        sqlite3_blob_close(handle);
        handle = nullptr;
        return Outcome::NotInPlace;
    }
    // A blob write cannot change a value's length. Replacing "e" with "é" passes fits() with one
    // unit each, but the UTF-8 grows from 1 byte to 2, so it ends here.
    if (sqlite3_blob_bytes(handle) != bytes.size())
        return Outcome::NotInPlace;
    return sqlite3_blob_write(handle, bytes.data(), int(bytes.size()), 0) == SQLITE_OK ? Outcome::Written
                                                                                        : Outcome::Failed;
}

} // namespace platform
