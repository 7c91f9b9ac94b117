#pragma once

#include <QHash>
#include <QString>

namespace platform {

// A record's place in a datastore: its table and its id.
struct RecordKey
{
    QString table;
    QString id;

    bool operator==(const RecordKey&) const = default;
};

inline size_t qHash(const RecordKey& key, size_t seed = 0)
{
    return qHashMulti(seed, key.table, key.id);
}

} // namespace platform
