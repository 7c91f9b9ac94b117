#pragma once

#include <QHashFunctions>
#include <QString>

#include <compare>

namespace platform {

// A row of a table: its section and its row within the section.
struct IndexPath
{
    int section = 0;
    int row = 0;

    static IndexPath forRow(int row, int section) { return IndexPath{section, row}; }

    auto operator<=>(const IndexPath&) const = default;
    QString toString() const { return QStringLiteral("(%1, %2)").arg(section).arg(row); }
};

inline size_t qHash(const IndexPath& path, size_t seed = 0)
{
    return qHashMulti(seed, path.section, path.row);
}

} // namespace platform
