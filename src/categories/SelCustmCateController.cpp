/*
 * Gives the shared category list its phone form: a header row in section 0, then the add row and
 * the category rows in section 1. The base class drives the table and asks this class for the
 * header cell, the category cells, the add row's look and the editor to open. The header cell is
 * built once in loadView, so that has to run before the table asks for rows. Its Done button leads
 * through edit() to the delegate.
 */
#include "categories/SelCustmCateController.h"

#include "categories/CategoryTableParts.h"
#include "categories/EditCateController.h"
#include "shared/ListCellLook.h"
#include "shared/ShowItemCell2.h"
#include "shared/Theme.h"
#include "platform/ui/Button.h"
#include "platform/ui/Color.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/TableView.h"

#include <QLabel>

namespace {

// The Done button's frame in loadView is written for this height: 25 above, 30 high, 25 below.
// Change them together.
constexpr int kHeadRowHeight = 80;
constexpr int kGapBeforeList = 10;
constexpr int kFooterAfterList = 5;
constexpr int kIconX = 10;
constexpr int kNameGap = 10;
constexpr int kNameWidth = 190;

// HexArgb keeps the colour's alpha, so half-transparent black becomes #80000000; the default name
// format would drop it and paint the view opaque.
QWidget* filled(const QColor& color)
{
    auto* view = new QWidget;
    view->setStyleSheet(QStringLiteral("background: %1;").arg(color.name(QColor::HexArgb)));
    return view;
}

} // namespace

// The 1 puts the add and category rows in section 1, which makes the base report two sections and
// leaves section 0 to leadingRow.
SelCustmCateController::SelCustmCateController(const ScreenContext& screens, const RootHooks& root, QObject* parent)
    : SelCustmCateScreen(screens, root, 1, parent)
{
}

void SelCustmCateController::loadView()
{
    // Must come first: the base sets the root view that view() returns as the header cell's
    // parent.
    SelCustmCateScreen::loadView();
    m_headCell = new platform::TableViewCell(platform::TableViewCell::Style::Default, QStringLiteral("headCell"), view());
    // Hidden until the table places it; otherwise it would appear with its parent at the view's
    // top left corner.
    m_headCell->hide();
    m_headCell->setObjectName(QStringLiteral("headCell"));
    m_headCell->setSelectionStyle(platform::TableViewCell::SelectionStyle::None);
    m_headCell->setBackgroundImage(m_screens.theme.tableCellImag());
    auto* title = new QLabel(QStringLiteral("My Categories"), m_headCell->contentView());
    ListCellLook::styleMainLabel(title);
    title->setGeometry(15, 0, 200, kHeadRowHeight);
    auto* done = new platform::Button(QStringLiteral("Done"), m_headCell->contentView());
    done->setObjectName(QStringLiteral("editBtn"));
    done->setGeometry(240, 25, 70, 30);
    done->setTitleColor(platform::Color::rgb(19, 216, 207));
    connect(done, &platform::Button::clicked, this, [this] { edit(); });
}

void SelCustmCateController::edit()
{
    // Without a delegate, Done does nothing.
    if (SelCategoryDelegate* chooser = m_delegate.get())
        chooser->delegate_edit();
}

EditCateScreen* SelCustmCateController::makeEditor()
{
    return new EditCateController(m_screens, m_root);
}

// The section can be ignored, since only section 0 lies outside the category section here.
platform::TableViewCell* SelCustmCateController::leadingRow(int)
{
    return m_headCell;
}

platform::TableViewCell* SelCustmCateController::categoryRow(platform::TableView* tableView, int index)
{
    ShowItemCell2* cell = ShowItemCell2::dequeueOrMake(tableView);
    const auto& card = m_logic.cateItemsArray()[index];
    cell->mainLbel()->setText(card->_dataName);
    cell->iconImagV()->setImage(platform::Image::named(card->_iconName));
    cell->tipLbel()->setHidden(true);
    platform::ImageView* icon = cell->iconImagV();
    // The name is placed from the icon's edge, so the icon moves first: with an icon 40 wide the
    // name starts at 10 + 40 + 10 = 60.
    icon->move(kIconX, icon->y());
    cell->mainLbel()->setGeometry(icon->x() + icon->width() + kNameGap, cell->mainLbel()->y(), kNameWidth,
                                  cell->mainLbel()->height());
    cell->setSelectionStyle(platform::TableViewCell::SelectionStyle::None);
    cell->setSelectedBackgroundView(CategoryTableParts::clearView(1));
    // Cells are reused, so both branches set the background; without the else, a cell that was
    // once the last row would keep its picture elsewhere.
    if (index == m_logic.count() - 1)
        cell->setBackgroundImage(m_screens.theme.tableCellImag());
    else
        cell->setBackgroundView(nullptr);
    return cell;
}

void SelCustmCateController::styleAddRow(platform::TableViewCell* cell)
{
    cell->setBackgroundImage(m_screens.theme.tableCellImag());
    cell->setSelectedBackgroundView(filled(m_screens.theme.cellColor_sel()));
}

int SelCustmCateController::tableView_heightForRowAtIndexPath(platform::TableView* tableView,
                                                              const platform::IndexPath& indexPath)
{
    if (indexPath.section == 0)
        return kHeadRowHeight;
    return SelCustmCateScreen::tableView_heightForRowAtIndexPath(tableView, indexPath);
}

int SelCustmCateController::tableView_heightForHeaderInSection(platform::TableView*, int section)
{
    return section == 0 ? 0 : kGapBeforeList;
}

int SelCustmCateController::tableView_heightForFooterInSection(platform::TableView*, int section)
{
    return section == 0 ? 0 : kFooterAfterList;
}

QWidget* SelCustmCateController::tableView_viewForHeaderInSection(platform::TableView*, int section)
{
    return section == 0 ? nullptr : CategoryTableParts::clearView(kGapBeforeList);
}

QWidget* SelCustmCateController::tableView_viewForFooterInSection(platform::TableView*, int section)
{
    return section == 0 ? nullptr : CategoryTableParts::clearView(kFooterAfterList);
}
