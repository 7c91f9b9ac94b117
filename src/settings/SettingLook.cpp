/*
 * Applies theme colours to settings widgets through their palettes.
 */
#include "settings/SettingLook.h"

#include "shared/Theme.h"
#include "platform/ui/TableViewCell.h"

#include <QWidget>

namespace SettingLook {

void paint(QWidget* widget, QPalette::ColorRole role, const QColor& color)
{
    // Changes a copy of the widget's palette, so its other roles keep their colours.
    QPalette palette = widget->palette();
    palette.setColor(role, color);
    widget->setPalette(palette);
}

void paintBackground(const Theme& theme, QWidget* view)
{
    // A plain child QWidget does not fill its background by itself, so the palette colour would
    // not show without this.
    view->setAutoFillBackground(true);
    paint(view, QPalette::Window, theme.appBgColor());
}

void applyCellColors(const Theme& theme, platform::TableViewCell* cell)
{
    cell->setBackgroundColor(theme.cellColor());
    auto* selected = new QWidget;
    selected->setAutoFillBackground(true);
    paint(selected, QPalette::Window, theme.cellColor_sel());
    cell->setSelectedBackgroundView(selected);
}

} // namespace SettingLook
