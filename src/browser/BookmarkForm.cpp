/*
 * Builds the widgets of a two-row form and manages the rows' stay between the form and its table.
 * makeField gives a field that makeRow puts into a cell; keepRows then parks both cells in a root
 * widget, and rowFor hands them out when the table asks. The same two cells serve for the form's
 * whole life, so text being typed survives a reload.
 */
#include "browser/BookmarkForm.h"

#include "platform/ui/Color.h"
#include "platform/ui/TableView.h"
#include "platform/ui/TableViewCell.h"
#include "platform/ui/TextField.h"
#include "shared/FieldClearButton.h"
#include "shared/Theme.h"

#include <QHBoxLayout>

namespace BookmarkForm {

platform::TableView* makeTable(const Theme& theme, QWidget* parent)
{
    auto* table = new platform::TableView(platform::TableView::Style::Grouped, parent);
    // The size is taken once from the parent, which must not be null; following later size changes
    // is up to the caller.
    table->setGeometry(parent->rect());
    table->setBackgroundView(platform::Color::filledView(nullptr, platform::Color::clear()));
    table->setSeparatorColor(theme.tableLineColor());
    table->setBackgroundColor(theme.appBgColor());
    table->setSectionHeaderHeight(headerHeight);
    return table;
}

platform::TextField* makeField(const Theme& theme)
{
    // Made without a parent; it gets one when makeRow adds it to a row's layout.
    auto* field = new platform::TextField;
    field->setFont(theme.m_LightFont());
    // White type straight on the row's dark colour.
    QPalette palette = field->palette();
    // Base is the palette role Qt paints behind the text of an entry field, so a clear one lets
    // the row's colour through.
    palette.setColor(QPalette::Base, platform::Color::clear());
    palette.setColor(QPalette::Text, platform::Color::white());
    field->setPalette(palette);
    field->setInputMethodHints(Qt::ImhNoPredictiveText | Qt::ImhNoAutoUppercase);
    field->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    field->setFrame(false);
    return field;
}

void showEditing(platform::TextField* field)
{
    // Reads the field's present state instead of taking a flag, so it must be called after that
    // state has changed.
    FieldClearButton::show(field, field->isFirstResponder());
}

platform::TableViewCell* makeRow(const Theme& theme, const char* reuseIdentifier, QWidget* content)
{
    auto* cell = new platform::TableViewCell(platform::TableViewCell::Style::Default, QString::fromLatin1(reuseIdentifier));
    cell->setSelectionStyle(platform::TableViewCell::SelectionStyle::None);
    cell->setBackgroundColor(theme.cellColor());
    auto* layout = new QHBoxLayout(cell->contentView());
    layout->setContentsMargins(10, 0, 10, 0);
    // Adding the widget to the layout makes it a child of the content view, so it is destroyed
    // along with the cell.
    layout->addWidget(content);
    return cell;
}

platform::TableViewCell* rowFor(platform::TableView* tableView, int row, platform::TableViewCell* nameRow,
                                platform::TableViewCell* addressRow)
{
    // Any row but 0 gets the address cell, and the chosen cell must not be null.
    platform::TableViewCell* cell = row == 0 ? nameRow : addressRow;
    // The result is dropped on purpose: the call is made to take the kept cell out of the queue,
    // and that cell itself is returned.
    tableView->dequeueReusableCellWithIdentifier(cell->reuseIdentifier());
    // Undoes the hide() of keepRows.
    cell->show();
    return cell;
}

void keepRows(QWidget* root, platform::TableViewCell* nameRow, platform::TableViewCell* addressRow)
{
    for (platform::TableViewCell* cell : {nameRow, addressRow}) {
        // With root as parent, the cells are destroyed with it even if the table never shows them.
        cell->setParent(root);
        // A child that is not hidden explicitly would appear as soon as root is shown.
        cell->hide();
    }
}

} // namespace BookmarkForm
