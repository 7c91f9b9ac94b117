#pragma once

#include <QDateTime>

// Whole seconds from `from` to `to`, truncated toward zero (negative when
// `from` lies after `to`); 0 when either time is missing.
inline qint64 wholeSecondsBetween(const QDateTime& from, const QDateTime& to)
{
    if (!from.isValid() || !to.isValid())
        return 0;
    return from.msecsTo(to) / 1000;
}
