#include "platform/store/RowTable.h"

#include "platform/store/ManagedObject.h"

#include <algorithm>

namespace platform {

// Where a row of that id is or would go.
size_t RowTable::position(qint64 id) const
{
    const auto it = std::lower_bound(m_rows.begin(), m_rows.end(), id,
                                     [](const Row& row, qint64 key) { return row.first < key; });
    return size_t(it - m_rows.begin());
}

qint64 RowTable::lastId() const
{
    for (auto it = m_rows.rbegin(); it != m_rows.rend(); ++it)
        if (it->second)
            return it->first;
    return 0;
}

const std::shared_ptr<ManagedObject>* RowTable::find(qint64 id) const
{
    const size_t at = position(id);
    return at < m_rows.size() && m_rows[at].first == id && m_rows[at].second ? &m_rows[at].second : nullptr;
}

void RowTable::insert(qint64 id, std::shared_ptr<ManagedObject> object)
{
    // Rows loaded or made come in rising id order.
    if (m_rows.empty() || m_rows.back().first < id) {
        m_rows.emplace_back(id, std::move(object));
        return;
    }
    const auto it = m_rows.begin() + position(id);
    if (it != m_rows.end() && it->first == id) {
        if (!it->second) {
            it->second = std::move(object);
            --m_holes;
        }
        return;
    }
    m_rows.emplace(it, id, std::move(object));
}

void RowTable::erase(qint64 id)
{
    const auto it = m_rows.begin() + position(id);
    if (it == m_rows.end() || it->first != id || !it->second)
        return;
    it->second.reset();
    if (++m_holes * 2 > m_rows.size()) {
        std::erase_if(m_rows, [](const Row& row) { return !row.second; });
        m_holes = 0;
    }
}

void RowTable::clear()
{
    m_rows.clear();
    m_holes = 0;
}

} // namespace platform
