#pragma once

#include "platform/cloud/CloudValue.h"
#include "platform/cloud/RecordKey.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QStringList>

#include <optional>

namespace platform {

// A device's copy of one datastore, in memory: each record as the server
// last sent it, plus the local changes waiting to be sent. Reads see the
// records with those changes applied. Equality queries use indexes built on
// first use of a field and kept up to date by every change.
class LocalRecordCopy
{
public:
    enum class Pending { None, Insert, Update, Delete };

    struct Entry
    {
        CloudFields server;          // as of the copy's revision
        bool onServer = false;
        bool deletedOnServer = false;
        Pending pending = Pending::None;
        CloudFields changes;         // the fields written since, or all of them for an insert

        bool isLive() const;
        CloudFields fields() const;
    };

    // A waiting change as it goes to the service: the fields are those
    // written since the last sync, or all of them for an insert.
    struct PendingChange
    {
        RecordKey key;
        Pending op = Pending::None;
        CloudFields fields;
    };
    // The service's name of an operation: "i", "u" or "d".
    static const char* opCode(Pending pending);

    const Entry* find(const RecordKey& key) const;
    // Absent when the record is deleted or unknown.
    std::optional<CloudFields> fields(const RecordKey& key) const;
    // Ids of the live records of the table whose fields equal every given
    // value, ordered by id.
    QStringList query(const QString& table, const CloudFields& equal) const;

    // Local changes; each answers whether it changed anything.
    bool insert(const RecordKey& key, const CloudFields& fields);
    bool setField(const RecordKey& key, const QString& name, const CloudValue& value);
    bool remove(const RecordKey& key);

    bool hasPending() const { return !m_pending.isEmpty(); }
    // The waiting changes the service would not drop.
    QList<PendingChange> pendingChanges() const;
    // The service took the waiting changes: they become the server state.
    void commitPending();
    // A record as the server holds it now; local changes to it stay on top.
    void applyServer(const RecordKey& key, bool deleted, const CloudFields& fields);

    // Loading from the file, without marking anything changed.
    void restore(const RecordKey& key, const Entry& entry);
    // Keys changed since the last call, for writing to the file; a write
    // that failed puts them back.
    QSet<RecordKey> takeChanged();
    void markChanged(const QSet<RecordKey>& keys) { m_changed.unite(keys); }

private:
    using ValueIndex = QHash<QByteArray, QSet<QString>>;

    Entry& entry(const RecordKey& key);
    // Runs a change of one entry and keeps indexes and bookkeeping in step.
    template <typename Change>
    void change(const RecordKey& key, Change&& apply);
    const ValueIndex& index(const QString& table, const QString& field) const;
    void reindex(const RecordKey& key, const std::optional<CloudFields>& before,
                 const std::optional<CloudFields>& after);

    QHash<QString, QHash<QString, Entry>> m_tables;
    QSet<RecordKey> m_pending;
    QSet<RecordKey> m_changed;
    mutable QHash<QString, QHash<QString, ValueIndex>> m_indexes;
};

} // namespace platform
