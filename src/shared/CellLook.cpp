/*
 * Makes and colours the widgets of settings-style screens, with fonts and backgrounds read from
 * the theme and the text colours fixed here. Cells, spacers and tables are created without a
 * parent, so the caller has to place them. A cell gets its caption and fonts once in makeCell,
 * while applyLook can be run on it again.
 */
#include "shared/CellLook.h"

#include "platform/ui/Color.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/TableView.h"
#include "platform/ui/TableViewCell.h"
#include "shared/Theme.h"

#include <QLabel>
#include <QPalette>
#include <QVBoxLayout>
#include <QWidget>

namespace CellLook {

void setTextColor(QLabel* label, const QColor& color)
{
    // Changing a copy of the label's present palette keeps its other colours as they were.
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, color);
    label->setPalette(palette);
}

platform::TableViewCell* makeCell(const Theme& theme, const QString& reuseIdentifier, const QString& caption,
                                  QLabel** valueLabel)
{
    using Style = platform::TableViewCell::Style;
    // valueLabel also chooses the style: given, the row has a detail label, which is handed back
    // through it. That label is part of the cell, so the pointer must not be used after the cell
    // is gone.
    auto* cell = new platform::TableViewCell(valueLabel ? Style::Value1 : Style::Default, reuseIdentifier);
    const QFont font = theme.m_LightFont();
    cell->textLabel()->setText(caption);
    cell->textLabel()->setFont(font);
    setTextColor(cell->textLabel(), platform::Color::white());
    if (valueLabel) {
        *valueLabel = cell->detailTextLabel();
        (*valueLabel)->setFont(font);
        setTextColor(*valueLabel, platform::Color::grey(191));
    }
    return cell;
}

void applyLook(const Theme& theme, platform::TableViewCell* cell, bool withArrow)
{
    cell->setBackgroundColor(theme.cellColor());
    auto* selected = new QWidget;
    // A plain child widget does not paint its palette's background by itself; without this the
    // selected colour would not show.
    selected->setAutoFillBackground(true);
    QPalette palette = selected->palette();
    palette.setColor(QPalette::Window, theme.cellColor_sel());
    selected->setPalette(palette);
    cell->setSelectedBackgroundView(selected);
    if (withArrow)
        cell->setAccessoryView(new platform::ImageView(theme.cellTipImge()));
}

QWidget* clearView(int width, int height)
{
    // Left without a background fill, so what lies behind shows through.
    auto* view = new QWidget;
    view->resize(width, height);
    return view;
}

void paintBackground(const Theme& theme, QWidget* view)
{
    view->setAutoFillBackground(true);
    QPalette palette = view->palette();
    palette.setColor(QPalette::Window, theme.appBgColor());
    view->setPalette(palette);
}

QVBoxLayout* makeScreenColumn(const Theme& theme, QWidget* view, QWidget* titleBar)
{
    paintBackground(theme, view);
    // Constructing the layout on view installs it there, so view must not have a layout yet; Qt
    // refuses a second one.
    auto* column = new QVBoxLayout(view);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    if (titleBar)
        column->addWidget(titleBar);
    // The title bar, if given, is already the first entry, so what the caller adds comes below it.
    return column;
}

platform::TableView* makeTable(const Theme& theme, const QString& name)
{
    auto* table = new platform::TableView(platform::TableView::Style::Grouped);
    table->setObjectName(name);
    table->setSeparatorStyle(platform::TableView::SeparatorStyle::None);
    table->setBackgroundColor(theme.appBgColor());
    return table;
}

} // namespace CellLook
