#pragma once

#include <QPalette>

class Theme;
class QWidget;

namespace platform {
class TableViewCell;
}

// The colours the settings pages paint with.
namespace SettingLook {

void paint(QWidget* widget, QPalette::ColorRole role, const QColor& color);
// The theme's screen background.
void paintBackground(const Theme& theme, QWidget* view);
// The theme's row background, and a plain view in the selected colour
// behind a selected row.
void applyCellColors(const Theme& theme, platform::TableViewCell* cell);

} // namespace SettingLook
