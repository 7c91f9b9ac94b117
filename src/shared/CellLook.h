#pragma once

#include <QString>

class QColor;
class QLabel;
class QVBoxLayout;
class QWidget;
class Theme;

namespace platform {
class TableView;
class TableViewCell;
}

// The look of the settings-style screens (security, sync): theme-coloured
// rows in a grouped table on the app background, with clear spacers.
namespace CellLook {

void setTextColor(QLabel* label, const QColor& color);
// A static row: the caption at the left and, when valueLabel is given, a
// value label at the right. The reuse identifier keeps it alive between
// reloads of its table.
platform::TableViewCell* makeCell(const Theme& theme, const QString& reuseIdentifier, const QString& caption,
                                  QLabel** valueLabel = nullptr);
// The theme's row background and selected background, and for rows that
// open another screen the arrow; given each time a row is asked for.
void applyLook(const Theme& theme, platform::TableViewCell* cell, bool withArrow);
// A clear view for section headers and footers.
QWidget* clearView(int width, int height);
// The screen's background colour.
void paintBackground(const Theme& theme, QWidget* view);
// Paints view's background and gives it a margin-free column topped by
// titleBar when there is one.
QVBoxLayout* makeScreenColumn(const Theme& theme, QWidget* view, QWidget* titleBar);
// A grouped table on the screen's background, without separators.
platform::TableView* makeTable(const Theme& theme, const QString& name);

} // namespace CellLook
