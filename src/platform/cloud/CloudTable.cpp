/*
 * Runs queries and inserts directly on the datastore's local copy and returns record handles
 * rather than data. Reads need a copy that was fetched at least once, while insert needs only an
 * open datastore, so records can be created before the first connect succeeds.
 */
#include "platform/cloud/CloudTable.h"

#include "platform/cloud/CloudDatastore.h"

#include <QUuid>

namespace platform {

CloudTable::CloudTable(CloudDatastore* store, QString name)
    : m_store(store)
    , m_name(std::move(name))
{
}

std::optional<QList<CloudRecord>> CloudTable::query(const CloudFields& equal) const
{
    if (!m_store || !m_store->canAnswer())
        return std::nullopt;
    QList<CloudRecord> records;
    for (const QString& id : m_store->copy().query(m_name, equal))
        records.append(m_store->recordHandle({m_name, id}));
    return records;
}

std::optional<CloudRecord> CloudTable::record(const QString& recordId) const
{
    if (!m_store || !m_store->canAnswer() || !m_store->copy().fields({m_name, recordId}))
        return std::nullopt;
    return m_store->recordHandle({m_name, recordId});
}

std::optional<CloudRecord> CloudTable::insert(const CloudFields& fields)
{
    if (!m_store || !m_store->isOpen() || m_name.isEmpty())
        return std::nullopt;
    // A random UUID gives the record its id without asking the service.
    const RecordKey key{m_name, QUuid::createUuid().toString(QUuid::WithoutBraces)};
    if (!m_store->m_copy.insert(key, fields))
        return std::nullopt;
    m_store->wrote(true);
    return m_store->recordHandle(key);
}

} // namespace platform
