#pragma once

class QColor;
class QWidget;

namespace platform {
class TableView;
class TableViewDataSource;
class TableViewDelegate;
}

// Pieces the category and group screens build their views from.
namespace CategoryTableParts {

// Fills the view with the colour; a clear colour lets what is behind show.
void paint(QWidget* view, const QColor& color);
// A 320 x 480 root view filled with the colour.
QWidget* makeRoot(const QColor& background);
// The screen's table "myTableView" in root: plain, clear, without separators.
platform::TableView* makeTable(QWidget* root, platform::TableViewDataSource* dataSource,
                               platform::TableViewDelegate* delegate);
// A clear section header or footer of the height.
QWidget* clearView(int height);

} // namespace CategoryTableParts
