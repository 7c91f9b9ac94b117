#pragma once

#include <QString>

#include <functional>

class QLabel;
class QVBoxLayout;
class QWidget;
class Theme;

namespace platform {
class TableView;
class TableViewCell;
}

// The look the security screens share: theme-coloured rows, clear section
// spacers, and the title bar of the tablet screens.
namespace SecurityLook {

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

constexpr int tabletTitleBarHeight = 60;
// The tablet's title bar: a back control that runs back, the title, and the
// right-hand control when given. titleLabel receives the title's label.
QWidget* makeTabletTitleBar(const QString& title, const std::function<void()>& back, QLabel** titleLabel = nullptr,
                            QWidget* right = nullptr);

} // namespace SecurityLook
