/*
 * Lists the items that can be filled into a page and reports the one that is tapped. initData
 * takes fresh sections from FillSections into m_cateArray and reloads the table, whose callbacks
 * read that array by section and row. A tap on a row goes to the delegate with the section index
 * as the mode, while the row's button opens the item itself, through a callback on tablets and a
 * pushed screen elsewhere. From appearing until it has disappeared, the screen also rebuilds the
 * list at each sync notification.
 */
#include "browser/FillLogItemController.h"

#include "shared/BrowserContext.h"
#include "browser/DoGetFillLogItemDelegate.h"
#include "core/model/Logitem.h"
#include "platform/app/Device.h"
#include "platform/app/NotificationCenter.h"
#include "platform/ui/BarButtonItem.h"
#include "platform/ui/Button.h"
#include "platform/ui/Color.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/NavigationItem.h"
#include "platform/ui/TableView.h"
#include "shared/ShowItemCell.h"
#include "shared/Theme.h"
#include "shared/SyncNotification.h"

#include <QLabel>

using platform::IndexPath;
using platform::TableView;

namespace {

// The header label is placed by fixed numbers, 10 down and 20 high, so it ends exactly at 30; a
// change here needs the label's geometry changed too.
constexpr int kFillHeaderHeight = 30;
constexpr int kFillRowHeight = 50;

} // namespace

FillLogItemController::FillLogItemController(BrowserContext& context, QObject* parent)
    : platform::ViewController(parent)
    , m_context(context)
    , m_sections(context.screens.core)
{
}

FillLogItemController::~FillLogItemController()
{
    // The observer's callback captures this, so a registration that outlived the screen would call
    // into a destroyed object. This covers a screen that is destroyed without having disappeared
    // first.
    m_context.screens.notifications.removeObserver(this);
}

void FillLogItemController::loadView()
{
    auto* root = platform::Color::filledView(nullptr, m_context.screens.theme.appBgColor());
    root->resize(320, 480);
    m_myTableView = new TableView(TableView::Style::Plain, root);
    m_myTableView->setObjectName(QStringLiteral("myTableView"));
    m_myTableView->setGeometry(root->rect());
    m_myTableView->setBackgroundColor(m_context.screens.theme.appBgColor());
    m_myTableView->setSeparatorColor(m_context.screens.theme.tableLineColor());
    m_myTableView->setDataSource(this);
    m_myTableView->setDelegate(this);
    setView(root);
}

platform::TableView* FillLogItemController::myTableView()
{
    // initData reaches the table through here, so a call made before the view exists loads it
    // instead of using a null table.
    view();
    return m_myTableView;
}

void FillLogItemController::viewDidLoad()
{
    if (platform::Device::isPhone()) {
        navigationItem()->setLeftBarButtonItem(
            new platform::BarButtonItem(QStringLiteral("Cancel"), [this] { cancel(); }));
    }
    navigationItem()->setTitle(QStringLiteral("Fill"));
    initData();
}

void FillLogItemController::viewWillAppear(bool)
{
    // No observer is registered while the screen is hidden, so a sync in that time goes unnoticed;
    // rebuilding on each appearance catches up.
    initData();
    m_context.screens.notifications.addObserver(this, syncNotificationName(), [this](const QVariant&) { initData(); });
}

void FillLogItemController::viewDidLayoutSubviews()
{
    // The table fills the screen at every size it is given.
    m_myTableView->setGeometry(view()->rect());
}

void FillLogItemController::viewDidDisappear(bool)
{
    // Pairs with the registration in viewWillAppear, so that showing the screen again does not
    // leave two observers behind.
    m_context.screens.notifications.removeObserver(this, syncNotificationName());
}

void FillLogItemController::initData()
{
    // The array is replaced before the reload, because the row counts and cells the table then
    // asks for are read from it.
    m_cateArray = m_sections.build();
    myTableView()->reloadData();
}

void FillLogItemController::cancel()
{
    dismissViewController(true);
}

void FillLogItemController::doCellBtn(platform::Button* sender)
{
    ShowItemCell* cell = nullptr;
    // The button sits somewhere inside its cell, so its parents are climbed until a ShowItemCell
    // turns up. A null sender or a button outside such a cell leaves cell null, and the tap is
    // ignored.
    for (QWidget* up = sender ? sender->parentWidget() : nullptr; up && !cell; up = up->parentWidget())
        cell = qobject_cast<ShowItemCell*>(up);
    if (!cell)
        return;
    const auto path = m_myTableView->indexPathForCell(cell);
    if (!path)
        return;
    // The pointer is copied because value() returns a temporary section, and a reference into it
    // would dangle. The copy also keeps the item alive if the sections are rebuilt meanwhile.
    const std::shared_ptr<Logitem> item = m_cateArray.value(path->section).items.at(size_t(path->row));
    // A tablet stops here even when no callback is set, so it never pushes a screen.
    if (platform::Device::isTablet()) {
        if (m_context.mainWebShowLogitem)
            m_context.mainWebShowLogitem(item);
        return;
    }
    if (!m_context.itemViewController)
        return;
    // A null screen means there is nothing to show, and the picker stays as it is.
    if (platform::ViewController* itemScreen = m_context.itemViewController(item))
        navigationController()->pushViewController(itemScreen, true);
}

int FillLogItemController::numberOfSectionsInTableView(TableView*)
{
    return int(m_cateArray.size());
}

int FillLogItemController::tableView_numberOfRowsInSection(TableView*, int section)
{
    // value() gives an empty section for an index out of range, so such a section simply has no
    // rows.
    return int(m_cateArray.value(section).items.size());
}

platform::TableViewCell* FillLogItemController::tableView_cellForRowAtIndexPath(TableView* tableView,
                                                                               const IndexPath& indexPath)
{
    const FillSections::Section& section = m_cateArray.at(indexPath.section);
    const std::shared_ptr<Logitem>& item = section.items.at(size_t(indexPath.row));
    ShowItemCell* cell = ShowItemCell::dequeueOrMake(tableView);
    cell->setFlag(true);
    cell->mainLbel()->setText(m_sections.title(item));
    // A value wider than the row ends with an ellipsis, not mid-letter.
    QLabel* secondLine = cell->tipLbel();
    secondLine->setText(secondLine->fontMetrics().elidedText(m_sections.secondLine(item), Qt::ElideRight,
                                                             secondLine->contentsRect().width()));
    cell->iconImagV()->setImage(platform::Image::named(m_sections.iconName(item)));
    cell->cellBtn()->show();
    // A reused cell still has the connection from its earlier row. Without this, a cell on its
    // third use would run doCellBtn three times for one tap.
    cell->cellBtn()->disconnect(this);
    platform::Button* button = cell->cellBtn();
    // Only the button is captured, not the index path: doCellBtn looks up the row at the time of
    // the tap, so the answer fits wherever the cell is then.
    connect(button, &platform::Button::clicked, this, [this, button] { doCellBtn(button); });
    const Theme& theme = m_context.screens.theme;
    // With three items, row 2 gives 2 + 1 == 3 and gets the theme's image. The other rows are
    // given an empty image on purpose, to clear one left over from a reused cell.
    const bool last = size_t(indexPath.row) + 1 == section.items.size();
    cell->setBackgroundImage(last ? theme.tableCellImag() : platform::Image());
    cell->setSelectedBackgroundView(platform::Color::filledView(nullptr, theme.cellColor_sel()));
    cell->setBackgroundColor(platform::Color::clear());
    return cell;
}

int FillLogItemController::tableView_heightForRowAtIndexPath(TableView*, const IndexPath&)
{
    return kFillRowHeight;
}

int FillLogItemController::tableView_heightForHeaderInSection(TableView*, int)
{
    return kFillHeaderHeight;
}

int FillLogItemController::tableView_heightForFooterInSection(TableView*, int)
{
    return 0;
}

QWidget* FillLogItemController::tableView_viewForHeaderInSection(TableView*, int section)
{
    auto* header = platform::Color::filledView(nullptr, m_context.screens.theme.tableHeadColor());
    header->resize(320, kFillHeaderHeight);
    auto* label = new QLabel(m_cateArray.value(section).name.toUpper(), header);
    label->setObjectName(QStringLiteral("sectionName"));
    label->setGeometry(15, 10, 300, 20);
    QFont font(QStringLiteral("HelveticaNeue-Light"));
    font.setPixelSize(17);
    label->setFont(font);
    label->setStyleSheet(QStringLiteral("color: rgb(159,159,159); background: transparent"));
    return header;
}

QWidget* FillLogItemController::tableView_viewForFooterInSection(TableView*, int)
{
    return platform::Color::filledView(nullptr, platform::Color::clear());
}

void FillLogItemController::tableView_didSelectRowAtIndexPath(TableView* tableView, const IndexPath& indexPath)
{
    tableView->deselectRowAtIndexPath(indexPath, true);
    // Held by value while the delegate runs, so the item outlives the picker's own list. With no
    // delegate set, a tap only clears the selection.
    const std::shared_ptr<Logitem> item = m_cateArray.value(indexPath.section).items.at(size_t(indexPath.row));
    // The browser closes the picker once it has the item.
    if (DoGetFillLogItemDelegate* delegate = m_delegate.get())
        delegate->saveFillLogItem_indexMode(item, indexPath.section);
}
