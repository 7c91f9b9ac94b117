/*
 * Gives the category chooser its tablet look and routes its results to the tablet selector. The
 * constructor passes 0 as the first category section, so table sections and m_logic sections have
 * the same numbers, and the code here uses indexPath.section on m_logic without a shift. The base
 * builds the table, asks cardCell and styleAddRow for the rows, and calls sendPick or sendPush
 * after a tap.
 */
#include "newitem/SelDefutCateController_ipad.h"

#include "browse/ListScreenParts.h"
#include "categories/EditCateController_ipad.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/TableView.h"
#include "shared/ShowItemCell.h"
#include "shared/Theme.h"

#include <QLabel>

using platform::IndexPath;
using platform::TableView;

namespace {
constexpr int kTabletRowHeight = 50;
constexpr int kTabletHeaderHeight = 30;
constexpr int kFirstHeaderViewHeight = 30;
constexpr int kHeaderViewHeight = 20;

platform::Image categoryCellPicture(const QString& name)
{
    return platform::Image::named(name).stretchableImage(50, 10);
}
} // namespace

SelDefutCateController_ipad::SelDefutCateController_ipad(const NewItemContext& context, QObject* parent)
    : SelDefutCateScreen(context, 0, parent)
{
}

// The table is the one view to place, so the first layout is the same as any later one. This works
// because loadView sets both the root and the table before it calls here.
void SelDefutCateController_ipad::layoutViews(QWidget*)
{
    viewDidLayoutSubviews();
}

void SelDefutCateController_ipad::sendPick(const std::shared_ptr<Category_Plinvo>& category)
{
    // Without a selector the pick is dropped.
    if (SelCategoryDelegate_ipad* selector = m_delegate.get())
        selector->saveSelCategory(category);
}

void SelDefutCateController_ipad::sendPush(platform::ViewController* screen)
{
    if (SelCategoryDelegate_ipad* selector = m_delegate.get())
        selector->pushViewController(screen);
}

EditCateScreen* SelDefutCateController_ipad::makeCategoryEditor()
{
    return new EditCateController_ipad(m_context.screens, m_context.root);
}

platform::TableViewCell* SelDefutCateController_ipad::cardCell(TableView* tableView, const ItemUnitData& card,
                                                               const IndexPath& indexPath)
{
    ShowItemCell* cell = ShowItemCell::dequeueOrMake(tableView);
    cell->mainLbel()->setText(card._dataName);
    cell->tipLbel()->setText(SelDefutCateLogic::countText(card._dataCount));
    cell->iconImagV()->setImage(platform::Image::named(card._iconName));
    // The last row of a section gets the closing picture, except in the last category section,
    // where the add row follows and carries that picture. With sections of 3 and 2 cards, row 2 of
    // section 0 closes its section, but row 1 of section 1 does not.
    const bool closesSection = indexPath.row == m_logic.cardCount(indexPath.section) - 1 &&
                               indexPath.section != m_logic.sectionCount() - 1;
    cell->setBackgroundImage(categoryCellPicture(closesSection ? QStringLiteral("cell_show2_320_50.png")
                                                       : QStringLiteral("cell_show1_320_50.png")));
    cell->setSelectedBackgroundImage(categoryCellPicture(QStringLiteral("cell_show_320_50_sel.png")));
    // The Website row is found by its position, not by its category. The other rows pass nullptr
    // so that a reused cell does not keep the arrow.
    const bool isWebsiteRow = indexPath.section == 0 && indexPath.row == 0;
    cell->setAccessoryView(isWebsiteRow ? new platform::ImageView(m_context.screens.theme.cellTipImge()) : nullptr);
    return cell;
}

void SelDefutCateController_ipad::styleAddRow(platform::TableViewCell* cell)
{
    cell->setBackgroundImage(categoryCellPicture(QStringLiteral("cell_show2_320_50.png")));
    cell->setSelectedBackgroundImage(categoryCellPicture(QStringLiteral("cell_show_320_50_sel.png")));
}

int SelDefutCateController_ipad::tableView_heightForRowAtIndexPath(TableView*, const IndexPath&)
{
    return kTabletRowHeight;
}

int SelDefutCateController_ipad::tableView_heightForHeaderInSection(TableView*, int section)
{
    // The add row has no title: its header is 0 high here and null in
    // tableView_viewForHeaderInSection, and the two must agree.
    return isAddSection(section) ? 0 : kTabletHeaderHeight;
}

int SelDefutCateController_ipad::tableView_heightForFooterInSection(TableView*, int)
{
    return 0;
}

QWidget* SelDefutCateController_ipad::tableView_viewForHeaderInSection(TableView*, int section)
{
    if (isAddSection(section))
        return nullptr;
    QWidget* header = ListScreenParts::sectionHeader(m_context.screens, sectionName(section));
    header->resize(header->width(), section == 0 ? kFirstHeaderViewHeight : kHeaderViewHeight);
    return header;
}
