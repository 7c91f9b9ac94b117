#pragma once

#include "platform/cloud/CloudValue.h"
#include "platform/cloud/RecordKey.h"

#include <QPointer>

#include <optional>

namespace platform {

class CloudDatastore;

// A record of a datastore table, read and written through the datastore's
// local copy. A handle whose datastore has closed reads as deleted and
// writes nothing.
class CloudRecord
{
public:
    QString tableName() const { return m_key.table; }
    QString recordId() const { return m_key.id; }

    // Deleted here or on the server, or its datastore is closed.
    bool isDeleted() const;
    // Absent when the record has no such field or is deleted.
    std::optional<CloudValue> field(const QString& name) const;
    CloudFields fields() const;
    // A handle: writing through a const one changes the record, not the
    // handle. Writing a field its current value changes nothing.
    void setField(const QString& name, const CloudValue& value) const;
    void deleteRecord() const;

    bool operator==(const CloudRecord& other) const { return m_store == other.m_store && m_key == other.m_key; }

private:
    friend class CloudDatastore;
    CloudRecord(CloudDatastore* store, RecordKey key);

    QPointer<CloudDatastore> m_store;
    RecordKey m_key;
};

} // namespace platform
