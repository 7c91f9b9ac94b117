#pragma once

#include "platform/store/EntityDescription.h"

#include <QString>
#include <QStringList>

namespace platform {

// A table or column name as SQL reads it, whatever it holds.
inline QString quoted(const QString& name)
{
    return '"' + QString(name).replace('"', "\"\"") + '"';
}

// An entity's columns in the order rows are read and written: its
// attributes, then its links.
inline QStringList columnNames(const EntityDescription& e)
{
    QStringList names;
    for (const auto& a : e.attributes)
        names << quoted(a.name);
    for (const auto& r : e.toOne)
        names << quoted(r.name);
    return names;
}

} // namespace platform
