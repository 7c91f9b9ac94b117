/*
 * Drives the phone overview on top of the shared base. Appearing, a sync and a filter change all
 * lead to initData, which rebuilds the lists, decides whether the hint picture shows, and reopens
 * a search if the session still holds its text. openResult feeds that last step: it closes the
 * search but puts the text back before the item is handed to the editor. Group and sync taps leave
 * as signals, so this class opens neither screen itself.
 */
#include "browse/CateShowItemController.h"
#include "shared/Theme.h"
#include "browse/BrowseContext.h"

#include "browse/AllLogCell.h"
#include "browse/CustomSearchBar.h"
#include "browse/ItemEditorOpener.h"
#include "browse/ListScreenParts.h"
#include "browse/LogShowController.h"
#include "shared/ShowItemCell.h"
#include "shared/ShowItemCell2.h"
#include "platform/app/NotificationCenter.h"
#include "platform/ui/BarButtonItem.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/NavigationItem.h"
#include "platform/ui/SearchBar.h"
#include "platform/ui/TableView.h"
#include "shared/SyncNotification.h"

#include <QLabel>

namespace {


platform::Button* barButton(const QString& picture, const QString& pressedPicture)
{
    auto* button = new platform::Button;
    button->resize(30, 30);
    button->setImage(platform::Image::named(picture));
    button->setImage(platform::Image::named(pressedPicture), platform::Button::State::Highlighted);
    return button;
}

} // namespace

CateShowItemController::CateShowItemController(BrowseContext& browse, QObject* parent)
    : CateShowItemControllerBase(browse, parent)
{
}

// The picture starts hidden because only initData knows whether anything is listed. The layout is
// run once by hand so that the views have frames from the start.
void CateShowItemController::layoutViews(QWidget* view)
{
    m_addTipImagV = new platform::ImageView(platform::Image::named(QStringLiteral("tip_no_item.png")), view);
    m_addTipImagV->sizeToFit();
    m_addTipImagV->hide();
    viewDidLayoutSubviews();
}

void CateShowItemController::viewDidLayoutSubviews()
{
    // The picture is made in layoutViews; while it is null, a layout pass has come too early and
    // is skipped.
    if (!m_addTipImagV)
        return;
    const QWidget* root = view();
    const int barHeight = platform::SearchBar::Height;
    searchBar()->setGeometry(0, 0, root->width(), barHeight);
    // A root shorter than the bar gives the table a height of 0, not a negative one.
    myTableView()->setGeometry(0, barHeight, root->width(), qMax(0, root->height() - barHeight));
    // Centres the picture in the area below the bar, not in the whole view. With a root 320 wide
    // and a picture 120 wide, x is (320 - 120) / 2 = 100.
    m_addTipImagV->move((root->width() - m_addTipImagV->width()) / 2,
                        barHeight + (root->height() - barHeight - m_addTipImagV->height()) / 2);
    // The hint shares its area with the table, so it has to be raised to stay visible.
    m_addTipImagV->raise();
}

void CateShowItemController::viewDidLoad()
{
    CateShowItemControllerBase::viewDidLoad();
    setTitle(QStringLiteral("All"));
    m_groupBtn = barButton(QStringLiteral("cate_groups.png"), QStringLiteral("cate_groups_sel.png"));
    m_syncBtn = barButton(QStringLiteral("cate_sync.png"), QStringLiteral("cate_sync_sel.png"));
    connect(m_groupBtn, &platform::Button::clicked, this, &CateShowItemController::doGroup);
    connect(m_syncBtn, &platform::Button::clicked, this, &CateShowItemController::doSync);
    navigationItem()->setLeftBarButtonItem(new platform::BarButtonItem(m_groupBtn));
    navigationItem()->setRightBarButtonItem(new platform::BarButtonItem(m_syncBtn));
}

void CateShowItemController::initData()
{
    // Has to come first: it loads the view, which creates the hint picture, and refills the array
    // whose emptiness is tested next.
    rebuild();
    m_addTipImagV->setVisible(logic().cateItemsArray().empty());

    // Coming back from an item opened among the results: the search again.
    const QString text = logic().search.m_searchStr;
    if (!text.isEmpty()) {
        DoSearch(text);
        searchDisplayController()->setActive(true, false);
        // Written back from the local copy, so the session holds the searched text whatever
        // activation did to it. The next initData needs it there to restore the search again.
        logic().search.m_searchStr = text;
        searchBar()->setText(text);
        searchDisplayController()->searchResultsTableView()->reloadData();
        // Overrides the visibility set above: even with no cards listed, the hint must not lie
        // over search results.
        m_addTipImagV->hide();
    }
}

void CateShowItemController::doSync()
{
    emit syncScreenRequested();
}

// Called from the rebuild and again when the table builds the all-items row. Before that row
// exists only the title is set; the row's labels follow with the second call.
void CateShowItemController::showLabels()
{
    setTitle(logic().navigationTitle());
    if (AllLogCell* cell = allLogCell()) {
        cell->groupNameLbel()->setText(logic().groupNameText(false));
        cell->groupCountLbel()->setText(logic().groupCountText(false));
    }
}

// Cells are reused, so each part is set again on every call; one left out would still show the
// card the cell held before.
platform::TableViewCell* CateShowItemController::cardCell(platform::TableView* tableView, const ItemUnitData& card,
                                                          bool lastRow)
{
    ShowItemCell2* cell = ShowItemCell2::dequeueOrMake(tableView);
    cell->mainLbel()->setText(card._dataName);
    cell->tipLbel()->setText(QString::number(card._dataCount));
    cell->iconImagV()->setImage(platform::Image::named(card._iconName));
    cell->setAccessoryView(new platform::ImageView(m_browse.screens.theme.cellTipImge()));
    ListScreenParts::setPhoneRowBackground(m_browse.screens, cell, lastRow);
    return cell;
}

void CateShowItemController::styleAllLogCell(AllLogCell* cell)
{
    cell->setAccessoryView(new platform::ImageView(m_browse.screens.theme.cellTipImge()));
    // The fixed true stands where other rows pass lastRow, so this row gets the background of a
    // section's final row.
    ListScreenParts::setPhoneRowBackground(m_browse.screens, cell, true);
}

void CateShowItemController::styleResultRow(ShowItemCell* cell, bool lastRow)
{
    ListScreenParts::setPhoneRowBackground(m_browse.screens, cell, lastRow);
}

void CateShowItemController::openResult(const std::shared_ptr<Logitem>& item)
{
    // Ending the search empties the text; it is kept to reopen the search.
    const QString kept = logic().search.m_searchStr;
    searchDisplayController()->setActive(false, true);
    // Must follow the deactivation and precede the hand-over. With "bank" typed, the session is
    // emptied by the line above and holds "bank" again here, ready for initData on return.
    logic().search.m_searchStr = kept;
    if (ItemEditorOpener* opener = m_browse.opener)
        opener->openItem(this, item, title());
}

LogShowControllerBase* CateShowItemController::makeItemList()
{
    return new LogShowController(m_browse);
}

void CateShowItemController::filterChanged()
{
    initData();
}

void CateShowItemController::viewWillAppear(bool animated)
{
    CateShowItemControllerBase::viewWillAppear(animated);
    // Clears the pointer to the pushed list without deleting anything; the overview is in front
    // again.
    forgetPushedScreens();
    initData();
    auto& center = m_browse.screens.notifications;
    // Removing first means two appearances without a disappearance between them cannot leave two
    // observers, each rebuilding for the same sync.
    center.removeObserver(this, syncNotificationName());
    center.addObserver(this, syncNotificationName(), [this](const QVariant&) { initData(); });
}

void CateShowItemController::viewDidDisappear(bool animated)
{
    CateShowItemControllerBase::viewDidDisappear(animated);
    // Syncs that arrive off screen are not lost, since the next viewWillAppear reloads anyway.
    m_browse.screens.notifications.removeObserver(this, syncNotificationName());
}
