#pragma once

namespace platform {
class TextField;
}

// The clear button of the app's text fields: "field_delete.png" at the
// field's right while it holds text.
namespace FieldClearButton {

void show(platform::TextField* field, bool shown = true);

} // namespace FieldClearButton
