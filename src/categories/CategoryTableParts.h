#pragma once

class QColor;
class QLabel;
class QWidget;

namespace platform {
class Button;
class TableView;
class TableViewDataSource;
class TableViewDelegate;
}

// Pieces the category and group screens build their views from.
namespace CategoryTableParts {

// A tablet pane's head: its title "naviTittleLbel" and "Cancel" ("cancelBtn").
struct TabletHead
{
    QWidget* head;
    QLabel* title;
    platform::Button* cancel;
};
TabletHead makeTabletHead(QWidget* view);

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
