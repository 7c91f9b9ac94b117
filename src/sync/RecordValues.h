#pragma once

#include "platform/cloud/CloudDatastore.h"

#include <QDateTime>
#include <QString>

#include <optional>

// Typed reads of a record's fields, each through the nil marker reader.
// A value of another type than the one asked for reads as missing, except
// that numbers read from integers and reals alike.
namespace RecordValues {

// Null when missing.
QString text(const platform::CloudRecord& record, const QString& field);
std::optional<qint64> number(const platform::CloudRecord& record, const QString& field);
// Invalid when missing.
QDateTime time(const platform::CloudRecord& record, const QString& field);
// A missing value counts as 0.
qint64 syncStatus(const platform::CloudRecord& record, const QString& field);

// Orders a row's time against a record's: negative when the row is earlier.
// A missing time is earlier than any other.
int compareTimes(const QDateTime& row, const QDateTime& record);

} // namespace RecordValues
