#pragma once

#include <QString>

namespace archive {

// Gives the reason to a caller that asked for it, and fails.
inline bool fail(QString* error, const QString& why)
{
    if (error)
        *error = why;
    return false;
}

} // namespace archive
