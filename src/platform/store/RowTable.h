#pragma once

#include <QList>
#include <QString>

#include <memory>
#include <utility>
#include <vector>

namespace platform {

class ManagedObject;
class RowTable;
struct EntityDescription;

// A row's kept values, read from the table's columns rather than the row.
class KeptValues
{
public:
    KeptValues(const RowTable& table, size_t at)
        : m_table(table)
        , m_at(at)
    {
    }
    // As the row's numberValue() and textValue() give them; the attribute
    // must be one the table keeps.
    qint64 number(int attribute) const;
    const QString& text(int attribute) const;

private:
    const RowTable& m_table;
    size_t m_at;
};

// The rows of one entity by row id, iterated in row id order. Rows sit in
// one vector sorted by id; a removed row leaves a hole that later inserts
// of the same id refill and that is squeezed out once holes are the most.
//
// A table may keep the values of a few attributes, and whether each row is
// deleted, in columns beside the rows: a walk over many rows that filters
// by those (forEachKept) reads the columns one after the other and no row
// it turns down. Whoever changes such a value or a row's deletion tells
// the table (keep).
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

    // Keeps these attributes of the entity's rows from now on; set before
    // any row comes in.
    void keepColumns(const EntityDescription& entity, const QList<int>& attributes);
    bool keepsColumns() const { return !m_columnOf.empty(); }
    bool keeps(int attribute) const
    {
        return attribute >= 0 && size_t(attribute) < m_columnOf.size() && m_columnOf[size_t(attribute)] != -1;
    }
    // Takes the row's deletion and kept values from it again: all of them,
    // or only that attribute's.
    void keep(const ManagedObject& object, int attribute = -1);
    // Calls visit(row, kept) for each row that is not deleted, in id order;
    // only on a table that keeps columns.
    template <class Visit>
    void forEachKept(Visit&& visit) const
    {
        for (size_t at = 0; at < m_rows.size(); ++at)
            if (m_rows[at].second && !m_deleted[at])
                visit(*m_rows[at].second, KeptValues(*this, at));
    }

private:
    friend class KeptValues;

    size_t position(qint64 id) const;
    // Fills the columns at that place from the row; with added, makes room
    // there first.
    void keepAt(size_t at, bool added);
    void keepValue(size_t at, int attribute);
    template <class Apply>
    void forEachColumn(Apply&& apply);

    std::vector<Row> m_rows;
    size_t m_holes = 0;

    // Kept attribute -> its column: numbers from 0, texts from -2 down;
    // -1 for an attribute not kept. Empty when the table keeps none.
    std::vector<int> m_columnOf;
    std::vector<std::vector<qint64>> m_numbers;
    std::vector<std::vector<QString>> m_texts;
    std::vector<char> m_deleted;
};

inline qint64 KeptValues::number(int attribute) const
{
    return m_table.m_numbers[size_t(m_table.m_columnOf[size_t(attribute)])][m_at];
}

inline const QString& KeptValues::text(int attribute) const
{
    return m_table.m_texts[size_t(-2 - m_table.m_columnOf[size_t(attribute)])][m_at];
}

} // namespace platform
