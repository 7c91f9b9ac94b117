#pragma once

#include "platform/cloud/CloudValue.h"

#include <optional>

// The text a record holds where the local value is missing. Every value
// written to a record goes through write, every value read for a row
// through read, so a number or date field may hold the marker text.
namespace NilMarker {

extern const QString text;

// The value, or the marker for none.
platform::CloudValue write(const std::optional<platform::CloudValue>& value);
// None for the marker text or a missing field; any other value as it is.
std::optional<platform::CloudValue> read(const std::optional<platform::CloudValue>& value);

} // namespace NilMarker
