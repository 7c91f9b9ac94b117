/*
 * GoogleTest finds these overloads through the argument's type, so a test must include them before
 * its assertions print such values.
 */
#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <ostream>
#include <string>

// Readable Qt values in failure messages.
inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}
inline void PrintTo(const QStringList& list, std::ostream* os)
{
    *os << '[' << list.join(", ").toStdString() << ']';
}
// An invalid time would format as an empty string.
inline void PrintTo(const QDateTime& when, std::ostream* os)
{
    *os << (when.isValid() ? when.toString(Qt::ISODateWithMs).toStdString() : std::string("none"));
}
