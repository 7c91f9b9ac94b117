/*
 * Holds the rows as a vector sorted by id and, when columns are kept, parallel vectors in which
 * the same slot belongs to the same row. Inserting, squeezing and clearing therefore treat every
 * column as they treat the rows, through forEachColumn(), while keepAt() and keepValue() copy a
 * row's values into its slot. Lookups go through position(), a binary search that also works
 * across holes because a hole keeps its id. Slots move, so a place or pointer into the rows holds
 * only until the next insert, erase or clear.
 */
#include "platform/store/RowTable.h"

#include "platform/store/EntityDescription.h"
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
    // Holes at the end are stepped over, so erasing the highest row lowers the result to the next
    // row still held.
    for (auto it = m_rows.rbegin(); it != m_rows.rend(); ++it)
        if (it->second)
            return it->first;
    return 0;
}

const std::shared_ptr<ManagedObject>* RowTable::find(qint64 id) const
{
    const size_t at = position(id);
    // position() may give the size or the slot of a higher id; both are ruled out before the
    // slot's object counts.
    return at < m_rows.size() && m_rows[at].first == id && m_rows[at].second ? &m_rows[at].second : nullptr;
}

void RowTable::insert(qint64 id, std::shared_ptr<ManagedObject> object)
{
    // Rows loaded or made come in rising id order.
    if (m_rows.empty() || m_rows.back().first < id) {
        m_rows.emplace_back(id, std::move(object));
        // The row must be in place first, since keepAt() reads the values through m_rows.
        keepAt(m_rows.size() - 1, true);
        return;
    }
    const size_t at = position(id);
    const auto it = m_rows.begin() + qsizetype(at);
    if (it != m_rows.end() && it->first == id) {
        if (!it->second) {
            it->second = std::move(object);
            --m_holes;
            // The hole's column slots still exist, so they are filled again without making room.
            keepAt(at, false);
        }
        return;
    }
    m_rows.emplace(it, id, std::move(object));
    keepAt(at, true);
}

void RowTable::erase(qint64 id)
{
    const size_t at = position(id);
    const auto it = m_rows.begin() + qsizetype(at);
    if (it == m_rows.end() || it->first != id || !it->second)
        return;
    it->second.reset();
    // The removed row's texts go with it, not when the hole does.
    for (auto& column : m_texts)
        column[at] = QString();
    // With four slots the first two erases return here (2 and 4 are not over 4); the third gives 6
    // and squeezes down to one slot.
    if (++m_holes * 2 <= m_rows.size())
        return;
    // Squeezes the holes out of the rows and their columns alike.
    size_t kept = 0;
    for (size_t from = 0; from < m_rows.size(); ++from) {
        if (!m_rows[from].second)
            continue;
        // Up to the first hole both indexes agree and nothing needs to move.
        if (kept != from) {
            m_rows[kept] = std::move(m_rows[from]);
            forEachColumn([&](auto& column) { column[kept] = std::move(column[from]); });
        }
        ++kept;
    }
    m_rows.resize(kept);
    forEachColumn([&](auto& column) { column.resize(kept); });
    m_holes = 0;
}

void RowTable::clear()
{
    m_rows.clear();
    forEachColumn([](auto& column) { column.clear(); });
    m_holes = 0;
}

void RowTable::keepColumns(const EntityDescription& entity, const QList<int>& attributes)
{
    Q_ASSERT(m_rows.empty());
    m_columnOf.assign(size_t(entity.attributes.size()), -1);
    m_numbers.clear();
    m_texts.clear();
    for (int attribute : attributes) {
        if (entity.attributes[attribute].type == AttributeType::Number) {
            m_columnOf[size_t(attribute)] = int(m_numbers.size());
            m_numbers.emplace_back();
        } else {
            // The first text column is noted as -2 and the second as -3; -2 - (-3) gives index 1
            // back, and -1 stays free for "not kept".
            m_columnOf[size_t(attribute)] = -2 - int(m_texts.size());
            m_texts.emplace_back();
        }
    }
}

template <class Apply>
void RowTable::forEachColumn(Apply&& apply)
{
    if (!keepsColumns())
        return;
    apply(m_deleted);
    for (auto& column : m_numbers)
        apply(column);
    for (auto& column : m_texts)
        apply(column);
}

void RowTable::keepAt(size_t at, bool added)
{
    if (!keepsColumns())
        return;
    if (added)
        forEachColumn([at](auto& column) { column.emplace(column.begin() + qsizetype(at)); });
    m_deleted[at] = m_rows[at].second->isDeleted();
    for (int attribute = 0; attribute < int(m_columnOf.size()); ++attribute)
        if (m_columnOf[size_t(attribute)] != -1)
            keepValue(at, attribute);
}

void RowTable::keepValue(size_t at, int attribute)
{
    const ManagedObject& object = *m_rows[at].second;
    const int column = m_columnOf[size_t(attribute)];
    if (column >= 0)
        m_numbers[size_t(column)][at] = object.numberValue(attribute);
    else
        m_texts[size_t(-2 - column)][at] = object.textValue(attribute);
}

void RowTable::keep(const ManagedObject& object, int attribute)
{
    if (!keepsColumns() || (attribute >= 0 && !keeps(attribute)))
        return;
    const size_t at = position(object.rowId());
    // An object that was erased, or whose id is held by another object, has no slot here and must
    // not overwrite one.
    if (at == m_rows.size() || m_rows[at].second.get() != &object)
        return;
    if (attribute >= 0)
        keepValue(at, attribute);
    else
        keepAt(at, false);
}

} // namespace platform
