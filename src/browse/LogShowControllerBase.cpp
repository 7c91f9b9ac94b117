/*
 * Feeds two tables, the list in letter sections and the search results, from one LogShowLogic,
 * with isResultsTable telling which of them is asking. initData runs at each appearance in a fixed
 * order: leave if the category or group is gone, then set the title, rebuild the sections, reload
 * the table and restore the search. The letter index gets its titles from the same logic and
 * scrolls the list to the picked section. Subclasses supply layout, row look and opening through
 * the virtual hooks.
 */
#include "browse/LogShowControllerBase.h"
#include "browse/BrowseContext.h"

#include "shared/CSTableViewIndex.h"
#include "browse/CustomSearchBar.h"
#include "browse/ListScreenParts.h"
#include "shared/ShowItemCell.h"
#include "core/model/Logitem.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/TableView.h"

#include <QWidget>

using platform::IndexPath;
using platform::TableView;

LogShowControllerBase::LogShowControllerBase(BrowseContext& browse, QObject* parent)
    : SearchListScreenController(browse, parent)
    , m_logic(browse.screens.core)
{
}

CSTableViewIndex* LogShowControllerBase::csTableIndexView()
{
    // The index is made in addViews while the view loads, so the view has to be asked for before
    // the pointer is read.
    view();
    return m_indexView;
}

void LogShowControllerBase::addViews(QWidget* root)
{
    // Made before the base adds its views; Qt stacks later children of the same parent above
    // earlier ones until one is raised.
    m_indexView = new CSTableViewIndex(root);
    SearchListScreenController::addViews(root);
}

void LogShowControllerBase::viewDidLoad()
{
    sizeLetterIndex(m_indexView);
    showTitle();
}

void LogShowControllerBase::setIndexShown(bool shown)
{
    m_indexView->setVisible(shown);
}

void LogShowControllerBase::initData()
{
    // The caller may come before the first showing, and the table and index used below exist only
    // once the view is loaded.
    view();
    if (m_logic.isGone()) {
        // Without a navigation controller there is nothing to pop; the early return then leaves
        // the rows as they were.
        if (platform::NavigationController* navigation = navigationController())
            navigation->popViewController(true);
        return;
    }
    // The opener may set the category and group after the view has loaded.
    showTitle();
    // The sections must be rebuilt before reloadData, whose callbacks read cateArray, and the
    // search is restored last so that it works on the new list.
    m_logic.initData();
    myTableView()->reloadData();
    restoreSearchAfterRebuild();
    prepareSearchAhead();
}

int LogShowControllerBase::numberOfSectionsInTableView(platform::TableView* tableView)
{
    if (isResultsTable(tableView))
        return 1;
    // The letters follow every reload.
    m_indexView->setTableViewIndexDelegate(this);
    return int(m_logic.cateArray().size());
}

int LogShowControllerBase::tableView_numberOfRowsInSection(platform::TableView* tableView, int section)
{
    if (isResultsTable(tableView))
        return int(m_logic.search.searchLogitems().size());
    // A section outside the array counts as empty, so a stale index never reads past its end.
    if (section < 0 || size_t(section) >= m_logic.cateArray().size())
        return 0;
    return int(m_logic.cateArray()[size_t(section)].dataAarry.size());
}

platform::TableViewCell* LogShowControllerBase::tableView_cellForRowAtIndexPath(platform::TableView* tableView,
                                                                               const IndexPath& indexPath)
{
    const bool inResults = isResultsTable(tableView);
    const auto item = inResults ? m_logic.search.resultAt(indexPath.row) : m_logic.itemAt(indexPath.section, indexPath.row);
    ShowItemCell* cell = ShowItemCell::dequeueOrMake(tableView);
    ListScreenParts::fillItemRow(m_browse.screens, cell, item);
    // Only the sectioned list shares its right edge with the letters; a search hides them, so
    // result rows keep the arrow where fillItemRow put it.
    if (!inResults)
        ListScreenParts::keepArrowClearOfIndex(cell);
    // With 5 results, row 4 is the last, as 4 + 1 == 5. Adding to the row avoids subtracting from
    // an unsigned size, which would wrap at 0.
    const bool lastRow = inResults ? size_t(indexPath.row) + 1 == m_logic.search.searchLogitems().size()
                                   : m_logic.isLastRowOfSection(indexPath.section, indexPath.row);
    styleRow(cell, inResults, lastRow);
    return cell;
}

void LogShowControllerBase::tableView_didSelectRowAtIndexPath(platform::TableView* tableView,
                                                              const IndexPath& indexPath)
{
    tableView->deselectRowAtIndexPath(indexPath, true);
    const bool inResults = isResultsTable(tableView);
    const auto item = inResults ? m_logic.search.resultAt(indexPath.row) : m_logic.itemAt(indexPath.section, indexPath.row);
    // A row without an item only loses its selection.
    if (item)
        openItem(item, inResults);
}

QWidget* LogShowControllerBase::tableView_viewForHeaderInSection(platform::TableView* tableView, int section)
{
    if (isResultsTable(tableView) || section < 0 || size_t(section) >= m_logic.cateArray().size())
        return nullptr;
    return ListScreenParts::sectionHeader(m_browse.screens, m_logic.cateArray()[size_t(section)].charStr);
}

int LogShowControllerBase::tableView_heightForHeaderInSection(platform::TableView* tableView, int)
{
    // The results form a single section without a header view, so no height is kept for one.
    return isResultsTable(tableView) ? 0 : ListScreenParts::sectionHeaderHeight;
}

void LogShowControllerBase::searchDisplayControllerWillBeginSearch(platform::SearchDisplayController* controller)
{
    SearchListScreenController::searchDisplayControllerWillBeginSearch(controller);
    // The letters point at sections of the main list and have no counterpart in the results.
    setIndexShown(false);
}

void LogShowControllerBase::searchDisplayControllerWillEndSearch(platform::SearchDisplayController* controller)
{
    SearchListScreenController::searchDisplayControllerWillEndSearch(controller);
    setIndexShown(true);
}

QStringList LogShowControllerBase::tableViewIndexTitle(CSTableViewIndex*)
{
    return m_logic.headTittleArray();
}

void LogShowControllerBase::tableViewIndex(CSTableViewIndex*, int index, const QString&)
{
    // The letter's index is used directly as the section number, so the titles must come in
    // section order.
    CSTableViewIndex::scrollTableToSection(myTableView(), index);
}

void LogShowControllerBase::viewWillAppear(bool animated)
{
    ViewController::viewWillAppear(animated);
    // Rebuilding at each appearance picks up changes made while another screen was in front.
    initData();
}

void LogShowControllerBase::viewDidAppear(bool animated)
{
    ViewController::viewDidAppear(animated);
    // Set again once the screen is up, as each reload does, so that the index takes its letters
    // anew.
    m_indexView->setTableViewIndexDelegate(this);
}

SearchSession& LogShowControllerBase::searchSession()
{
    // Handing out the logic's own session makes the base class search and the rows above work on
    // the same results.
    return m_logic.search;
}
