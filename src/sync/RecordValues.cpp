/*
 * Reads typed values out of record fields after the nil marker has been turned into a missing
 * value, and compares change times with a missing time as the earliest.
 */
#include "sync/RecordValues.h"

#include "sync/NilMarker.h"

#include <cmath>
#include <limits>

using platform::CloudValue;

namespace RecordValues {

namespace {

std::optional<CloudValue> read(const platform::CloudRecord& record, const QString& field)
{
    return NilMarker::read(record.field(field));
}

} // namespace

QString text(const platform::CloudRecord& record, const QString& field)
{
    const auto value = read(record, field);
    return value && value->type() == CloudValue::Type::Text ? value->toText() : QString();
}

std::optional<qint64> number(const platform::CloudRecord& record, const QString& field)
{
    const auto value = read(record, field);
    if (!value)
        return std::nullopt;
    if (value->type() == CloudValue::Type::Integer)
        return value->toInteger();
    // NaN and infinities read as missing because they have no integer form; 2.9 reads as 2.
    if (value->type() == CloudValue::Type::Real && std::isfinite(value->toReal()))
        return qint64(value->toReal());
    return std::nullopt;
}

QDateTime time(const platform::CloudRecord& record, const QString& field)
{
    const auto value = read(record, field);
    return value && value->type() == CloudValue::Type::Time ? value->toTime() : QDateTime();
}

qint64 syncStatus(const platform::CloudRecord& record, const QString& field)
{
    return number(record, field).value_or(0);
}

int compareTimes(const QDateTime& row, const QDateTime& record)
{
    // A missing time becomes the smallest integer, so two missing times are equal and a row at
    // 1000 ms against a record without a time gives 1.
    const qint64 a = row.isValid() ? row.toMSecsSinceEpoch() : std::numeric_limits<qint64>::min();
    const qint64 b = record.isValid() ? record.toMSecsSinceEpoch() : std::numeric_limits<qint64>::min();
    return a < b ? -1 : (a > b ? 1 : 0);
}

} // namespace RecordValues
