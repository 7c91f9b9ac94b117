#pragma once

class QLabel;
class QSize;
class QString;
class QWidget;
class Theme;

namespace platform {
class TableView;
}

// What the sync screens add to the settings-style look.
namespace SyncCells {

// A small grey text of a header or a footer, wrapped.
QLabel* makeNote(const QString& text, QWidget* parent);
// The height such a note needs at the width.
int noteHeight(const QString& text, int width);
// A view of the size on the app background: the title bar (when given) on
// top and a grouped table, named "myTableView", filling the rest.
QWidget* makeTableScreen(const Theme& theme, const QSize& size, QWidget* titleBar, platform::TableView** table);

} // namespace SyncCells
