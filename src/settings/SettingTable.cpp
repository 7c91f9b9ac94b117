/*
 * Builds the six setting rows once, as lasting cells, and serves them to the table as its data
 * source and delegate. Section and row map to a cell by section * 2 + row, the order
 * SettingLogic::rowAt uses, so the cell shown and the action run by a tap agree. The version
 * footer is rebuilt whenever the table asks for it, from text that initSetting stores.
 */
#include "settings/SettingTable.h"

#include "settings/SettingLogic.h"
#include "shared/CellLook.h"
#include "shared/Theme.h"
#include "platform/ui/Color.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/TableView.h"
#include "platform/ui/TableViewCell.h"

#include <QLabel>
#include <QPalette>
#include <QVBoxLayout>

using platform::IndexPath;
using platform::TableView;
using platform::TableViewCell;

namespace {

constexpr int kRowHeight = 44;
constexpr int kFooterHeight = 30;

} // namespace

SettingTable::SettingTable(SettingLogic& logic, const Theme& theme, QWidget* parentView)
    : QObject(parentView)
    , m_logic(logic)
    , m_theme(theme)
    , m_parentView(parentView)
{
    m_table = new TableView(TableView::Style::Grouped, parentView);
    m_table->setObjectName("myTableView");
    m_table->setSeparatorStyle(TableView::SeparatorStyle::None);
    m_table->setBackgroundColor(theme.appBgColor());

    // The order is that of SettingLogic::rowAt and of the named cell getters in the header; moving
    // an entry here alone would put a caption on another row's action.
    const struct
    {
        const char* name;
        const char* caption;
        const char* icon;
    } rows[] = {
        {"passCell", "Security", "set_security.svg"}, {"syncCell", "Sync", "set_sync.svg"},
        {"rateCell", "Rate Velkin", "set_rate.svg"},   {"emailCell", "Feedback", "set_feedback.svg"},
        {"moreAppCell", "More Apps", "set_more_apps.svg"}, {"upDateCell", "Check for Updates", "set_update.svg"},
    };
    for (int i = 0; i < 6; ++i) {
        // The flat index is split back into section and row: 3 gives section 1, row 1, which is
        // Feedback and gets no arrow.
        const bool arrow = SettingLogic::opensScreen(SettingLogic::rowAt({i / 2, i % 2}));
        m_cells[i] = makeCell(QString::fromLatin1(rows[i].name), QString::fromLatin1(rows[i].caption),
                              QString::fromLatin1(rows[i].icon), arrow);
    }

    // Connected last, when all the cells exist, so the table cannot be handed a null one.
    m_table->setDataSource(this);
    m_table->setDelegate(this);
}

QWidget* SettingTable::makeScreenView(SettingLogic& logic, QWidget* header, SettingTable** table)
{
    // The root has no parent, so the caller takes it over; the SettingTable and its widgets are
    // children of it and go when it does.
    auto* root = new QWidget;
    const Theme& theme = logic.context().screens.theme;
    CellLook::paintBackground(theme, root);
    *table = new SettingTable(logic, theme, root);
    auto* column = new QVBoxLayout(root);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    if (header)
        column->addWidget(header);
    // The stretch of 1 gives the table the height that the header leaves.
    column->addWidget((*table)->myTableView(), 1);
    return root;
}

TableViewCell* SettingTable::makeCell(const QString& name, const QString& caption, const QString& icon, bool arrow)
{
    // Kept on the view between reloads: the reuse identifier is the cell's own.
    auto* cell = new TableViewCell(TableViewCell::Style::Default, name, m_parentView);
    cell->setObjectName(name);
    // The cell starts as a child of the parent view and would appear there along with it, before
    // the table has placed it.
    cell->hide();
    cell->textLabel()->setText(caption);
    cell->textLabel()->setFont(m_theme.m_LightFont());
    CellLook::setTextColor(cell->textLabel(), platform::Color::white());
    cell->imageView()->setImage(platform::Image::named(icon));
    CellLook::applyLook(m_theme, cell, false);
    if (arrow)
        cell->setAccessoryView(new platform::ImageView(m_theme.cellTipImge()));
    return cell;
}

void SettingTable::initSetting()
{
    // The text is stored as well as shown, because the label exists only while a footer does; a
    // footer built later picks it up from here.
    m_versionText = SettingLogic::versionText();
    if (m_versionLbel)
        m_versionLbel->setText(m_versionText);
}

int SettingTable::numberOfSectionsInTableView(TableView*)
{
    return 3;
}

int SettingTable::tableView_numberOfRowsInSection(TableView*, int)
{
    return 2;
}

TableViewCell* SettingTable::tableView_cellForRowAtIndexPath(TableView*, const IndexPath& indexPath)
{
    // Section 2, row 0 gives cell 4, More Apps. Clamping keeps the index within 0 to 5.
    return m_cells[qBound(0, indexPath.section, 2) * 2 + qBound(0, indexPath.row, 1)];
}

int SettingTable::tableView_heightForRowAtIndexPath(TableView*, const IndexPath&)
{
    return kRowHeight;
}

int SettingTable::tableView_heightForFooterInSection(TableView*, int section)
{
    // Must agree with tableView_viewForFooterInSection, which makes a view for section 1 alone.
    return section == 1 ? kFooterHeight : -1;
}

QWidget* SettingTable::tableView_viewForFooterInSection(TableView*, int section)
{
    if (section != 1)
        return nullptr;
    // The table drops footers that leave the screen: a new one each time.
    m_foot1View = new QWidget;
    m_foot1View->setObjectName("foot1View");
    m_foot1View->resize(320, kFooterHeight);
    // The label is empty if initSetting has not run yet. Both pointers are QPointers, so they turn
    // null when the table deletes the footer.
    m_versionLbel = new QLabel(m_versionText, m_foot1View);
    m_versionLbel->setObjectName("versionLbel");
    m_versionLbel->setAlignment(Qt::AlignCenter);
    CellLook::setTextColor(m_versionLbel, platform::Color::grey(160));
    // Centred on the table, however wide the table lays the footer out.
    auto* fill = new QVBoxLayout(m_foot1View);
    fill->setContentsMargins(0, 0, 0, 0);
    fill->addWidget(m_versionLbel);
    return m_foot1View;
}

void SettingTable::tableView_didSelectRowAtIndexPath(TableView* tableView, const IndexPath& indexPath)
{
    // Deselecting first keeps the row from staying highlighted behind a screen that the action
    // pushes.
    tableView->deselectRowAtIndexPath(indexPath, true);
    m_logic.didSelectRow(SettingLogic::rowAt(indexPath));
}
