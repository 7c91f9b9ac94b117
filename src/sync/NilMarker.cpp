/*
 * Swaps a missing value for a fixed marker text on the way to a record and swaps it back on the
 * way to a row.
 */
#include "sync/NilMarker.h"

namespace NilMarker {

const QString text = QStringLiteral("quilpa_*db%nil%data%unable%use*_quilpa");

platform::CloudValue write(const std::optional<platform::CloudValue>& value)
{
    return value ? *value : platform::CloudValue(text);
}

std::optional<platform::CloudValue> read(const std::optional<platform::CloudValue>& value)
{
    if (value && value->type() == platform::CloudValue::Type::Text && value->toText() == text)
        return std::nullopt;
    return value;
}

} // namespace NilMarker
