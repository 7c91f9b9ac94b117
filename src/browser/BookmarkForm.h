#pragma once

class QWidget;
class Theme;

namespace platform {
class TableView;
class TableViewCell;
class TextField;
}

// The look the add and edit bookmark forms share: a grouped table of two
// rows and the text fields in them.
namespace BookmarkForm {

// Top margin of the forms' one section.
constexpr int headerHeight = 10;

platform::TableView* makeTable(const Theme& theme, QWidget* parent);
// A field in white light type that ends with Done and clears with "field_delete.png".
platform::TextField* makeField(const Theme& theme);
// Shows the field's clear button while, and only while, it is being edited;
// the forms call it as their fields begin and end editing.
void showEditing(platform::TextField* field);
// A row that cannot be selected and holds content stretched to its width.
platform::TableViewCell* makeRow(const Theme& theme, const char* reuseIdentifier, QWidget* content);
// Keeps the two rows in root, hidden until the table shows them.
void keepRows(QWidget* root, platform::TableViewCell* nameRow, platform::TableViewCell* addressRow);
// The form's row for row 0 (the name) or 1 (the address), taken back from
// the table's reuse queue where it may wait since the last reload.
platform::TableViewCell* rowFor(platform::TableView* tableView, int row, platform::TableViewCell* nameRow,
                                platform::TableViewCell* addressRow);

} // namespace BookmarkForm
