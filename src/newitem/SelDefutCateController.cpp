/*
 * Supplies the phone's look for the category chooser by filling in the hooks of
 * SelDefutCateScreen: the head row, the category cells, the add row's style, and the heights and
 * views around the sections. The head row stands in for a navigation bar and carries the cancel
 * and edit buttons. Button taps, picks and pushes are all forwarded to the selector held in
 * m_delegate, and are dropped when there is none. Heights and views are answered by separate
 * methods, so their section tests have to agree.
 */
#include "newitem/SelDefutCateController.h"

#include "browse/ListScreenParts.h"
#include "categories/EditCateController.h"
#include "newitem/CategoryIconStrip.h"
#include "platform/ui/Button.h"
#include "platform/ui/Color.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/TableView.h"
#include "shared/ListCellLook.h"
#include "shared/ShowItemCell3.h"
#include "shared/Theme.h"

#include <QLabel>

using platform::IndexPath;
using platform::TableView;

namespace {
// Leaves room for the title and buttons, which sit at 30 and are 30 high, so they end at 60 of the
// 80.
constexpr int kHeadRowHeight = 80;
constexpr int kPhoneRowHeight = 50;
constexpr int kPhoneHeaderHeight = 35;
constexpr int kFooterHeight = 5;
} // namespace

SelDefutCateController::SelDefutCateController(const NewItemContext& context, QObject* parent)
    : SelDefutCateScreen(context, 1, parent)
{
}

void SelDefutCateController::layoutViews(QWidget*)
{
    viewDidLayoutSubviews();
}

void SelDefutCateController::cancel()
{
    if (SelCategoryDelegate* selector = m_delegate.get())
        selector->delegate_back();
}

void SelDefutCateController::edit()
{
    if (SelCategoryDelegate* selector = m_delegate.get())
        selector->delegate_edit();
}

void SelDefutCateController::sendPick(const std::shared_ptr<Category_Plinvo>& category)
{
    // The delegate is fetched for each pick, so one that is no longer there simply means nothing
    // happens.
    if (SelCategoryDelegate* selector = m_delegate.get())
        selector->saveSelCategory(category);
}

void SelDefutCateController::sendPush(platform::ViewController* screen)
{
    if (SelCategoryDelegate* selector = m_delegate.get())
        selector->pushViewController(screen);
}

platform::TableViewCell* SelDefutCateController::leadingRow()
{
    // Each call builds a new row, and m_headCell and the two button pointers then refer to the
    // latest one.
    auto* cell = new platform::TableViewCell(platform::TableViewCell::Style::Default, QString());
    cell->setObjectName(QStringLiteral("headCell"));
    cell->resize(320, kHeadRowHeight);
    cell->setBackgroundImage(m_context.screens.theme.tableCellImag());
    // The row is a holder for the buttons, so a tap beside them gives no highlight.
    cell->setSelectionStyle(platform::TableViewCell::SelectionStyle::None);
    auto* title = new QLabel(QStringLiteral("New Item"), cell->contentView());
    title->setGeometry(80, 30, 160, 30);
    title->setAlignment(Qt::AlignCenter);
    ListCellLook::styleMainLabel(title);
    m_cancelBtn = new platform::Button(QStringLiteral("Cancel"), cell->contentView());
    m_cancelBtn->setObjectName(QStringLiteral("cancelBtn"));
    m_cancelBtn->setGeometry(5, 30, 70, 30);
    // Passing this as the context makes Qt drop the connection when the controller is destroyed,
    // so the lambda cannot run on a dead object.
    connect(m_cancelBtn, &platform::Button::clicked, this, [this] { cancel(); });
    m_editBtn = new platform::Button(QStringLiteral("Edit"), cell->contentView());
    m_editBtn->setObjectName(QStringLiteral("editBtn"));
    m_editBtn->setGeometry(245, 30, 70, 30);
    connect(m_editBtn, &platform::Button::clicked, this, [this] { edit(); });
    for (platform::Button* button : {m_cancelBtn.data(), m_editBtn.data()})
        button->setTitleColor(platform::Color::rgb(19, 216, 207));
    m_headCell = cell;
    return cell;
}

EditCateScreen* SelDefutCateController::makeCategoryEditor()
{
    return new EditCateController(m_context.screens, m_context.root);
}

platform::TableViewCell* SelDefutCateController::cardCell(TableView* tableView, const ItemUnitData& card,
                                                          const IndexPath&)
{
    // The cell may be a reused one still showing another category, so the text, both images and
    // both backgrounds are set again below.
    ShowItemCell3* cell = ShowItemCell3::dequeueOrMake(tableView);
    cell->mainLbel()->setText(card._dataName);
    const platform::Image icon = platform::Image::named(card._iconName);
    cell->iconImagV()->setImage(icon);
    // A null icon gives a transparent strip, which also clears the strip left by a reused cell's
    // earlier category.
    cell->headImageV2()->setImage(CategoryIconStrip::m_doGetClipBigImagesize_10(icon));
    cell->setBackgroundImage(platform::Image::named(QStringLiteral("selet_cell_320_50.png")));
    cell->setSelectedBackgroundImage(platform::Image::named(QStringLiteral("selet_cell_320_50_sel.png")));
    return cell;
}

void SelDefutCateController::styleAddRow(platform::TableViewCell* cell)
{
    cell->setBackgroundImage(m_context.screens.theme.tableCellImag());
    cell->setSelectedBackgroundView(platform::Color::filledView(nullptr, m_context.screens.theme.cellColor_sel()));
}

int SelDefutCateController::tableView_heightForRowAtIndexPath(TableView*, const IndexPath& indexPath)
{
    // Section 0 is the head row; the rows of every other section, the add row's included, get the
    // common height.
    return indexPath.section == 0 ? kHeadRowHeight : kPhoneRowHeight;
}

int SelDefutCateController::tableView_heightForHeaderInSection(TableView*, int section)
{
    return isCardSection(section) ? kPhoneHeaderHeight : 0;
}

QWidget* SelDefutCateController::tableView_viewForHeaderInSection(TableView*, int section)
{
    // Uses the same test as the height method, so a section with a header height of 0 has no view
    // either.
    if (!isCardSection(section))
        return nullptr;
    QWidget* header = ListScreenParts::sectionHeader(m_context.screens, sectionName(section));
    header->resize(320, kPhoneHeaderHeight);
    return header;
}

int SelDefutCateController::tableView_heightForFooterInSection(TableView*, int section)
{
    // The head section has no footer. With a sectionCount of 4, sections 1, 2 and 3 get one, while
    // 0 and 4 do not.
    return section >= 1 && section < m_logic.sectionCount() ? kFooterHeight : 0;
}

QWidget* SelDefutCateController::tableView_viewForFooterInSection(TableView*, int section)
{
    // Asks the height method instead of repeating its range; null is fine for the table because
    // that method ignores it.
    if (tableView_heightForFooterInSection(nullptr, section) == 0)
        return nullptr;
    auto* footer = new platform::ImageView(m_context.screens.theme.tableCellImag());
    footer->resize(320, kFooterHeight);
    return footer;
}
