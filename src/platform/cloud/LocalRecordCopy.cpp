/*
 * Keeps the server's state and the local edits of a record side by side and merges them on
 * reading. Local edits, commits and server updates go through change(), which takes the merged
 * fields before and after the step and brings the pending set, the changed set and the indexes
 * into line. restore() goes round it and drops the table's indexes instead. query() finds
 * candidates through an index on one field and compares the remaining fields itself.
 */
#include "platform/cloud/LocalRecordCopy.h"

#include <algorithm>

namespace platform {

namespace {

// Values in changes win and other names stay: {a:1, b:2} overlaid with {b:3} gives {a:1, b:3}.
void overlay(CloudFields& fields, const CloudFields& changes)
{
    for (auto it = changes.begin(); it != changes.end(); ++it)
        fields.insert(it.key(), it.value());
}

} // namespace

const char* LocalRecordCopy::opCode(Pending pending)
{
    switch (pending) {
    case Pending::Insert:
        return "i";
    case Pending::Update:
        return "u";
    case Pending::Delete:
        return "d";
    case Pending::None:
        break;
    }
    return "";
}

bool LocalRecordCopy::Entry::isLive() const
{
    // A write to a record deleted on the server is dropped there too.
    if (pending == Pending::Delete || deletedOnServer)
        return false;
    return onServer || pending == Pending::Insert;
}

CloudFields LocalRecordCopy::Entry::fields() const
{
    if (!isLive())
        return {};
    CloudFields result = pending == Pending::Insert ? CloudFields() : server;
    overlay(result, changes);
    return result;
}

const LocalRecordCopy::Entry* LocalRecordCopy::find(const RecordKey& key) const
{
    const auto table = m_tables.constFind(key.table);
    if (table == m_tables.constEnd())
        return nullptr;
    const auto it = table->constFind(key.id);
    return it == table->constEnd() ? nullptr : &*it;
}

std::optional<CloudFields> LocalRecordCopy::fields(const RecordKey& key) const
{
    const Entry* found = find(key);
    if (!found || !found->isLive())
        return std::nullopt;
    return found->fields();
}

QStringList LocalRecordCopy::query(const QString& table, const CloudFields& equal) const
{
    QStringList ids;
    const auto records = m_tables.constFind(table);
    if (records == m_tables.constEnd())
        return ids;
    if (equal.isEmpty()) {
        for (auto it = records->begin(); it != records->end(); ++it) {
            if (it->isLive())
                ids.append(it.key());
        }
    } else {
        const auto first = equal.begin();
        const auto key = first.value().matchKey();
        // A real that is not a number has no key and equals nothing, so no record can match.
        if (!key)
            return ids;
        // The index holds live records only, so isLive() is not tested again. It settles the first
        // field; the loop compares just the others.
        for (const QString& id : index(table, first.key()).value(*key)) {
            const CloudFields fields = records->value(id).fields();
            bool matches = true;
            for (auto it = std::next(first); it != equal.end() && matches; ++it) {
                const auto found = fields.constFind(it.key());
                matches = found != fields.constEnd() && *found == it.value();
            }
            if (matches)
                ids.append(id);
        }
    }
    std::sort(ids.begin(), ids.end());
    return ids;
}

bool LocalRecordCopy::insert(const RecordKey& key, const CloudFields& fields)
{
    // A record deleted on the server keeps its entry with onServer set, so insert() cannot use its
    // id again. An id removed before it was ever sent has no entry left and can be reused.
    if (const Entry* existing = find(key); existing && (existing->onServer || existing->pending != Pending::None))
        return false;
    change(key, [&](Entry& e) {
        e.pending = Pending::Insert;
        e.changes = fields;
    });
    return true;
}

bool LocalRecordCopy::setField(const RecordKey& key, const QString& name, const CloudValue& value)
{
    const Entry* existing = find(key);
    if (!existing || !existing->isLive())
        return false;
    // Compared with the merged fields, not the server's: with 1 on the server, writing 2 and then
    // 1 leaves 1 in changes and the record still pending.
    const CloudFields current = existing->fields();
    if (const auto it = current.constFind(name); it != current.constEnd() && *it == value)
        return false;
    change(key, [&](Entry& e) {
        if (e.pending == Pending::None)
            e.pending = Pending::Update;
        e.changes.insert(name, value);
    });
    return true;
}

bool LocalRecordCopy::remove(const RecordKey& key)
{
    const Entry* existing = find(key);
    if (!existing || !existing->isLive())
        return false;
    const bool neverSent = !existing->onServer;
    change(key, [&](Entry& e) {
        e.changes.clear();
        e.pending = neverSent ? Pending::None : Pending::Delete;
    });
    // The service never had this record, so nothing needs sending and the entry goes. Its key
    // stays in the changed set, where RecordCopyFile::save() finds no entry for it and deletes the
    // row.
    if (neverSent) {
        m_tables[key.table].remove(key.id);
        m_pending.remove(key);
    }
    return true;
}

QList<LocalRecordCopy::PendingChange> LocalRecordCopy::pendingChanges() const
{
    QList<PendingChange> changes;
    changes.reserve(m_pending.size());
    for (const RecordKey& key : m_pending) {
        const Entry* e = find(key);
        if (!e || e->deletedOnServer)
            continue; // the service would drop it
        changes.append({key, e->pending, e->pending == Pending::Delete ? CloudFields() : e->changes});
    }
    return changes;
}

void LocalRecordCopy::commitPending()
{
    // A copy, because change() takes each key out of m_pending while the loop runs.
    const QSet<RecordKey> sent = m_pending;
    for (const RecordKey& key : sent) {
        change(key, [](Entry& e) {
            if (e.deletedOnServer) {
                e.changes.clear();
            } else if (e.pending == Pending::Delete) {
                e.server.clear();
                e.deletedOnServer = true;
            } else {
                if (e.pending == Pending::Insert)
                    e.server.clear();
                overlay(e.server, e.changes);
                e.onServer = true;
            }
            e.pending = Pending::None;
            e.changes.clear();
        });
    }
}

void LocalRecordCopy::applyServer(const RecordKey& key, bool deleted, const CloudFields& fields)
{
    change(key, [&](Entry& e) {
        e.server = deleted ? CloudFields() : fields;
        e.onServer = true;
        e.deletedOnServer = deleted;
        if (deleted) {
            e.pending = Pending::None;
            e.changes.clear();
        } else if (e.pending == Pending::Insert) {
            // The server already holds the record, so the local fields go on as an Update over the
            // server's; left as an Insert, fields() would hide what the server sent.
            e.pending = Pending::Update;
        }
    });
}

void LocalRecordCopy::restore(const RecordKey& key, const Entry& restored)
{
    m_tables[key.table].insert(key.id, restored);
    if (restored.pending != Pending::None)
        m_pending.insert(key);
    // Indexes are not patched record by record here: the next query that needs one builds it
    // afresh.
    m_indexes.remove(key.table);
}

QSet<RecordKey> LocalRecordCopy::takeChanged()
{
    return std::exchange(m_changed, {});
}

LocalRecordCopy::Entry& LocalRecordCopy::entry(const RecordKey& key)
{
    return m_tables[key.table][key.id];
}

// The entry is held by reference while apply runs, so apply may alter it but must not add or
// remove entries in the tables. An unknown key gets an empty entry, which is not live, so before
// is absent.
template <typename Change>
void LocalRecordCopy::change(const RecordKey& key, Change&& apply)
{
    Entry& e = entry(key);
    const std::optional<CloudFields> before = e.isLive() ? std::optional(e.fields()) : std::nullopt;
    apply(e);
    const std::optional<CloudFields> after = e.isLive() ? std::optional(e.fields()) : std::nullopt;
    if (e.pending == Pending::None)
        m_pending.remove(key);
    else
        m_pending.insert(key);
    m_changed.insert(key);
    reindex(key, before, after);
}

// Built by one pass over the table's live records, then kept up by reindex(). Records without the
// field, or with a value that has no key, are left out, as no equality query on it can match them.
const LocalRecordCopy::ValueIndex& LocalRecordCopy::index(const QString& table, const QString& field) const
{
    auto& byField = m_indexes[table];
    if (const auto it = byField.constFind(field); it != byField.constEnd())
        return *it;
    ValueIndex built;
    const auto records = m_tables.value(table);
    for (auto it = records.begin(); it != records.end(); ++it) {
        if (!it->isLive())
            continue;
        const CloudFields fields = it->fields();
        if (const auto value = fields.constFind(field); value != fields.constEnd()) {
            if (const auto key = value->matchKey())
                built[*key].insert(it.key());
        }
    }
    return byField[field] = std::move(built);
}

// Touches only indexes already built. For a field going from 1 to 2, the id leaves the set under
// the key of 1 and joins the one under the key of 2. An absent before or after means the record
// was or is not live, so the id is only added or only removed.
void LocalRecordCopy::reindex(const RecordKey& key, const std::optional<CloudFields>& before,
                              const std::optional<CloudFields>& after)
{
    const auto byField = m_indexes.find(key.table);
    if (byField == m_indexes.end())
        return;
    for (auto it = byField->begin(); it != byField->end(); ++it) {
        const auto keyOf = [&](const std::optional<CloudFields>& fields) -> std::optional<QByteArray> {
            if (!fields)
                return std::nullopt;
            const auto value = fields->constFind(it.key());
            return value == fields->constEnd() ? std::nullopt : value->matchKey();
        };
        const auto oldKey = keyOf(before);
        const auto newKey = keyOf(after);
        if (oldKey == newKey)
            continue;
        if (oldKey) {
            auto ids = it->find(*oldKey);
            if (ids != it->end()) {
                ids->remove(key.id);
                if (ids->isEmpty())
                    it->erase(ids);
            }
        }
        if (newKey)
            (*it)[*newKey].insert(key.id);
    }
}

} // namespace platform
