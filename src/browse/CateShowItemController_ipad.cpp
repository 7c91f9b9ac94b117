/*
 * Arranges the tablet overview around a header that can expand. The header reports its height to
 * placeBelowHeader, which puts the search bar and the table under it; during a search, the bar and
 * the results get frames of their own from TabletHeader. initData runs the shared rebuild, repeats
 * a held search and ends in adjustFrame, which fits the group manager and the pushed list to this
 * view. Header taps pass through doNaviAction, which picks the action by the button's tag.
 */
#include "browse/CateShowItemController_ipad.h"
#include "shared/Theme.h"
#include "browse/BrowseContext.h"

#include "browse/AllLogCell.h"
#include "browse/CustomSearchBar.h"
#include "browse/ItemEditorOpener.h"
#include "browse/ListScreenParts.h"
#include "browse/LogShowController_ipad.h"
#include "shared/ShowItemCell.h"
#include "browse/TabletHeader.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/SearchBar.h"
#include "platform/ui/TableView.h"
#include "platform/ui/ViewAnimation.h"

#include <QLabel>

using platform::ViewAnimation;

namespace {
constexpr int kSearchBarHeight = platform::SearchBar::Height;
} // namespace

CateShowItemController_ipad::CateShowItemController_ipad(BrowseContext& browse, QObject* parent)
    : CateShowItemControllerBase(browse, parent)
{
}

// Defined in this file, where TabletPaneHeader is a complete type, as the smart pointer holding it
// needs when it is destroyed.
CateShowItemController_ipad::~CateShowItemController_ipad() = default;

// Calls view() first because layoutViews creates m_header; before that the pointer is null. The
// accessors below do the same for the same reason.
QWidget* CateShowItemController_ipad::headView()
{
    view();
    return m_header->headView();
}

platform::ImageView* CateShowItemController_ipad::headImagV()
{
    view();
    return m_header->headImagV();
}

platform::Button* CateShowItemController_ipad::headerButton(int tag)
{
    view();
    return m_header->button(tag);
}

// Tells whether the header is expanded, the state that doChangeStly flips.
bool CateShowItemController_ipad::m_isExport()
{
    view();
    return m_header->isExpanded();
}

void CateShowItemController_ipad::layoutViews(QWidget* view)
{
    view->resize(TabletHeader::paneWidth, 704);
    m_header = std::make_unique<TabletPaneHeader>(view, [this](int height) { placeBelowHeader(height); });
    QWidget* head = m_header->headView();
    // The numbers 0 to 3 serve twice: as the tags doNaviAction switches on, and as positions in
    // this list, which the indexing below relies on. Reordering or inserting a button means
    // changing both.
    m_header->setButtons({
        TabletHeader::addButton(head, QStringLiteral("ipad_head_group.png"), 0, QRect(10, 10, 40, 40)),
        TabletHeader::addButton(head, QStringLiteral("ipad_head_add.png"), 1, QRect(60, 10, 40, 40)),
        TabletHeader::addButton(head, QStringLiteral("ipad_arrow1.png"), 2, QRect(275, 10, 40, 40)),
        TabletHeader::addButton(head, QStringLiteral("ipad_head_fav.png"), 3, QRect(10, 58, 30, 30)),
    });
    m_clickBtn = m_header->buttons()[2];
    m_headFavouritBtn = m_header->buttons()[3];
    m_header->setExpandButton(m_clickBtn);
    // This button starts at y 58, below the first row of buttons, which ends at y 50, so it
    // belongs to the expanded header only.
    m_header->setExpandedOnlyButton(m_headFavouritBtn);
    for (platform::Button* button : m_header->buttons())
        connect(button, &platform::Button::clicked, this, [this, button] { doNaviAction(button); });
    placeBelowHeader(m_header->height());
}

// The pane's stack shows no bar: the overview and the lists pushed on it
// carry headers of their own.
void CateShowItemController_ipad::viewDidLoad()
{
    CateShowItemControllerBase::viewDidLoad();
    if (platform::NavigationController* navigation = navigationController())
        navigation->setNavigationBarHidden(true);
}

void CateShowItemController_ipad::viewDidLayoutSubviews()
{
    // A layout pass may come before layoutViews has made the header; there is no height to place
    // by until then.
    if (m_header)
        placeBelowHeader(m_header->height());
}

void CateShowItemController_ipad::placeBelowHeader(int headerHeight)
{
    const QWidget* root = view();
    // A missing display controller counts as not searching.
    const bool searching = searchDisplayController() && searchDisplayController()->isActive();
    TabletHeader::placeSearchBar(searchBar(), searching, headerHeight);
    // The table takes what the header and the bar leave. If the header were 60 and the bar 44, it
    // would start at 104 and get 600 of a 704-high root.
    const int tableTop = headerHeight + kSearchBarHeight;
    ViewAnimation::setFrame(myTableView(),
                            QRect(0, tableTop, TabletHeader::paneWidth, qMax(0, root->height() - tableTop)));
    if (searching)
        TabletHeader::placeSearchResults(searchDisplayController(), root);
}

// With refresh set, this also closes the search display and reloads the pushed list. Filter
// changes and appearances pass false and leave both alone.
void CateShowItemController_ipad::initData(bool refresh)
{
    rebuild();
    const QString text = logic().search.m_searchStr;
    if (!text.isEmpty()) {
        DoSearch(text);
        // The rebuild reloads only the main table, so the results table needs a reload of its own
        // after the search is repeated.
        searchDisplayController()->searchResultsTableView()->reloadData();
    }
    if (refresh) {
        searchDisplayController()->setActive(false, false);
        if (LogShowControllerBase* list = m_logShowContor())
            list->initData();
    }
    adjustFrame();
}

void CateShowItemController_ipad::doNaviAction(platform::Button* sender)
{
    // A null sender becomes -1, which falls through to the default and does nothing.
    switch (sender ? sender->tag() : -1) {
    case 0:
        doGroup();
        break;
    case 1:
        addLogItem();
        break;
    case 2:
        doChangeStly();
        break;
    case 3:
        // Only asks for the switch; this screen does not change panes itself.
        emit leftPaneSwitchRequested(false);
        break;
    default:
        break;
    }
}

void CateShowItemController_ipad::addLogItem()
{
    if (ItemEditorOpener* opener = m_browse.opener)
        opener->startNewItem(this);
}

void CateShowItemController_ipad::doChangeStly()
{
    view();
    // The header passes its new height to the callback given in layoutViews, and that moves the
    // search bar and the table.
    m_header->toggle();
}

void CateShowItemController_ipad::setM_groupContor(platform::ViewController* groupManager,
                                                   std::function<void()> refresh)
{
    m_groupManager = groupManager;
    // Clearing the manager drops its refresh callback too, so nothing the callback captured is
    // held any longer.
    m_refreshGroupManager = groupManager ? std::move(refresh) : nullptr;
}

// Gives the group manager and the pushed list the same geometry as this view. The manager's
// refresh runs after its frame is set, so it can lay out against the new size.
void CateShowItemController_ipad::adjustFrame()
{
    const QRect frame = view()->geometry();
    if (m_groupManager) {
        m_groupManager->view()->setGeometry(frame);
        if (m_refreshGroupManager)
            m_refreshGroupManager();
    }
    if (LogShowControllerBase* list = m_logShowContor())
        list->view()->setGeometry(frame);
}

void CateShowItemController_ipad::showLabels()
{
    if (AllLogCell* cell = allLogCell()) {
        cell->groupNameLbel()->setText(logic().groupNameText(true));
        cell->groupCountLbel()->setText(logic().groupCountText(true));
    }
}

platform::TableViewCell* CateShowItemController_ipad::cardCell(platform::TableView* tableView, const ItemUnitData& card,
                                                               bool lastRow)
{
    ShowItemCell* cell = ShowItemCell::dequeueOrMake(tableView);
    // Cards share their cell class with the search results, and a reused cell may carry a flag, so
    // it is cleared here.
    cell->setFlag(false);
    cell->mainLbel()->setText(card._dataName);
    cell->tipLbel()->setText(CateShowItemLogic::itemCountText(card._dataCount));
    cell->iconImagV()->setImage(platform::Image::named(card._iconName));
    cell->setAccessoryView(new platform::ImageView(m_browse.screens.theme.cellTipImge()));
    ListScreenParts::setTabletRowBackground(cell, lastRow);
    return cell;
}

void CateShowItemController_ipad::styleAllLogCell(AllLogCell* cell)
{
    cell->setAccessoryView(new platform::ImageView(m_browse.screens.theme.cellTipImge()));
    ListScreenParts::setTabletRowBackground(cell, true);
}

void CateShowItemController_ipad::styleResultRow(ShowItemCell* cell, bool lastRow)
{
    // The base fills the row before calling this, so the flag ends up cleared whatever the filling
    // set.
    cell->setFlag(false);
    ListScreenParts::setTabletRowBackground(cell, lastRow);
}

// Unlike the phone version, this leaves the search open while the item is shown, so there is no
// text to save and restore.
void CateShowItemController_ipad::openResult(const std::shared_ptr<Logitem>& item)
{
    if (ItemEditorOpener* opener = m_browse.opener)
        opener->openItem(this, item, logic().groupNameText(true));
}

LogShowControllerBase* CateShowItemController_ipad::makeItemList()
{
    auto* list = new LogShowController_ipad(m_browse);
    // Asking for the view loads it here, before openItemList sets the category and the filter. The
    // list's loading code therefore cannot count on either.
    list->view()->setGeometry(view()->geometry());
    return list;
}

void CateShowItemController_ipad::filterChanged()
{
    initData(false);
}

void CateShowItemController_ipad::viewWillAppear(bool animated)
{
    CateShowItemControllerBase::viewWillAppear(animated);
    forgetPushedScreens();
    // The manager and the pushed list are forgotten before initData, because its closing
    // adjustFrame would otherwise resize them and run the manager's refresh.
    setM_groupContor(nullptr, nullptr);
    // Uses m_header without calling view() first, so the view has to be loaded by the time the
    // screen appears.
    m_header->collapse();
    initData(false);
}

int CateShowItemController_ipad::numberOfSectionsInTableView(platform::TableView* tableView)
{
    // The section query doubles as a layout hook: when the results table asks for its sections,
    // its frame is set again.
    if (isResultsTable(tableView))
        TabletHeader::placeSearchResults(searchDisplayController(), view());
    return CateShowItemControllerBase::numberOfSectionsInTableView(tableView);
}

void CateShowItemController_ipad::searchDisplayControllerWillBeginSearch(platform::SearchDisplayController* controller)
{
    CateShowItemControllerBase::searchDisplayControllerWillBeginSearch(controller);
    // The display turns active only after this; lay out as searching now.
    TabletHeader::placeSearchBar(searchBar(), true, m_header->height());
    TabletHeader::placeSearchResults(searchDisplayController(), view());
}

void CateShowItemController_ipad::searchDisplayControllerWillEndSearch(platform::SearchDisplayController* controller)
{
    CateShowItemControllerBase::searchDisplayControllerWillEndSearch(controller);
    // The display may still count as active here, so false is passed outright instead of going
    // through placeBelowHeader. The main table needs no move, as its frame does not depend on
    // searching.
    TabletHeader::placeSearchBar(searchBar(), false, m_header->height());
}
