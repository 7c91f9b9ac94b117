#pragma once

#include "platform/cloud/CloudRecord.h"

#include <QList>
#include <QPointer>

#include <optional>

namespace platform {

class CloudDatastore;

// A named table of a datastore. Reads answer from the local copy with its
// waiting changes; they are absent ("cannot answer", unlike an empty list
// for "no records") while the copy has never been fully downloaded or once
// the datastore is closed.
class CloudTable
{
public:
    QString name() const { return m_name; }

    // The live records whose fields equal every given value (exact typed
    // equality; no values: every live record), ordered by record id.
    std::optional<QList<CloudRecord>> query(const CloudFields& equal = {}) const;
    std::optional<CloudRecord> record(const QString& recordId) const;
    // A new record with a fresh id; absent when the datastore is closed.
    std::optional<CloudRecord> insert(const CloudFields& fields);

private:
    friend class CloudDatastore;
    CloudTable(CloudDatastore* store, QString name);

    QPointer<CloudDatastore> m_store;
    QString m_name;
};

} // namespace platform
