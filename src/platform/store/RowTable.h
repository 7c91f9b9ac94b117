#pragma once

#include <QtGlobal>

#include <memory>
#include <utility>
#include <vector>

namespace platform {

class ManagedObject;

// The rows of one entity by row id, iterated in row id order. Rows sit in
// one vector sorted by id; a removed row leaves a hole that later inserts
// of the same id refill and that is squeezed out once holes are the most.
class RowTable
{
public:
    using Row = std::pair<qint64, std::shared_ptr<ManagedObject>>;

    class Iterator
    {
    public:
        Iterator(const Row* at, const Row* end)
            : m_at(at)
            , m_end(end)
        {
            skipHoles();
        }
        const Row& operator*() const { return *m_at; }
        const Row* operator->() const { return m_at; }
        Iterator& operator++()
        {
            ++m_at;
            skipHoles();
            return *this;
        }
        bool operator==(const Iterator& other) const { return m_at == other.m_at; }
        // The row count slots further on, holes counted: null at a hole or
        // past the end.
        const ManagedObject* ahead(size_t count) const
        {
            return size_t(m_end - m_at) > count ? m_at[count].second.get() : nullptr;
        }

    private:
        void skipHoles()
        {
            while (m_at != m_end && !m_at->second)
                ++m_at;
        }
        const Row* m_at;
        const Row* m_end;
    };

    Iterator begin() const { return {m_rows.data(), m_rows.data() + m_rows.size()}; }
    Iterator end() const { return {m_rows.data() + m_rows.size(), m_rows.data() + m_rows.size()}; }
    bool empty() const { return m_rows.size() == m_holes; }
    size_t size() const { return m_rows.size() - m_holes; }
    // The highest row id held; 0 when there is none.
    qint64 lastId() const;

    // The row with that id, or null.
    const std::shared_ptr<ManagedObject>* find(qint64 id) const;
    // Keeps a row held under the same id already.
    void insert(qint64 id, std::shared_ptr<ManagedObject> object);
    void erase(qint64 id);
    void clear();

private:
    size_t position(qint64 id) const;

    std::vector<Row> m_rows;
    size_t m_holes = 0;
};

} // namespace platform
