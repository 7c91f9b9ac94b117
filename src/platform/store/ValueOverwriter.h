#pragma once

#include "platform/store/EntityDescription.h"

#include <QByteArray>
#include <QVariant>

#include <optional>
#include <vector>

struct sqlite3;
struct sqlite3_blob;

namespace platform {

class ManagedObject;

// Writes a saved row's changed texts and data over the stored ones, byte for
// byte, when each keeps its length, as a value encrypted again under a new
// key does. No record is rebuilt and no statement runs for the row. A table
// with triggers is left to statements, which fire them.
class ValueOverwriter
{
public:
    enum class Outcome { Written, NotInPlace, Failed };

    ValueOverwriter(sqlite3* db, const ManagedObjectModel& model);
    ~ValueOverwriter();
    ValueOverwriter(const ValueOverwriter&) = delete;
    ValueOverwriter& operator=(const ValueOverwriter&) = delete;

    // NotInPlace leaves the row for a statement; it may have written some of
    // the row's values, which the statement writes again. On Failed the
    // connection's error says why.
    Outcome write(const ManagedObject& object);
    // Ends the transaction's writes: before it commits or rolls back.
    void finish();

private:
    enum class Triggers : signed char { Unknown, None, Some };

    bool fits(const ManagedObject& object) const;
    std::optional<bool> hasTriggers(int entity);
    Outcome overwrite(int entity, int attribute, qint64 rowId, AttributeType type, const QVariant& value);

    sqlite3* m_db;
    const ManagedObjectModel& m_model;
    std::vector<std::vector<sqlite3_blob*>> m_handles; // by entity and attribute, open in a transaction
    std::vector<Triggers> m_triggers; // by entity, learnt in a transaction
    QByteArray m_text; // an ASCII text narrowed for its write
};

} // namespace platform
