/*
 * Reads and writes one record through its datastore's local copy, holding only the key, so each
 * call sees the current state. The datastore pointer turns null when the datastore is destroyed,
 * and every access checks it and isOpen first.
 */
#include "platform/cloud/CloudRecord.h"

#include "platform/cloud/CloudDatastore.h"

namespace platform {

CloudRecord::CloudRecord(CloudDatastore* store, RecordKey key)
    : m_store(store)
    , m_key(std::move(key))
{
}

bool CloudRecord::isDeleted() const
{
    return !m_store || !m_store->isOpen() || !m_store->copy().fields(m_key);
}

std::optional<CloudValue> CloudRecord::field(const QString& name) const
{
    const CloudFields all = fields();
    const auto it = all.constFind(name);
    return it == all.constEnd() ? std::nullopt : std::optional(*it);
}

CloudFields CloudRecord::fields() const
{
    if (!m_store || !m_store->isOpen())
        return {};
    return m_store->copy().fields(m_key).value_or(CloudFields());
}

void CloudRecord::setField(const QString& name, const CloudValue& value) const
{
    // The copy reports whether the value really changed, and wrote saves and shows outgoing work
    // only then.
    if (m_store && m_store->isOpen() && !name.isEmpty())
        m_store->wrote(m_store->m_copy.setField(m_key, name, value));
}

void CloudRecord::deleteRecord() const
{
    if (m_store && m_store->isOpen())
        m_store->wrote(m_store->m_copy.remove(m_key));
}

} // namespace platform
