/*
 * Ties a list screen's search bar and results table to the one search session its subclass
 * supplies. addViews makes this object the search display's delegate and the results table's data
 * source and delegate, so beginning, typing and ending arrive here and are handed to the session.
 * A timer can ready the session's texts in slices beforehand; beginning a search asks for them in
 * any case.
 */
#include "browse/SearchListScreenController.h"
#include "shared/Theme.h"

#include "browse/CustomSearchBar.h"
#include "browse/SearchSession.h"
#include "browse/BrowseContext.h"
#include "platform/ui/TableView.h"

#include <QTimer>

using platform::TableView;

CustomSearchBar* SearchListScreenController::searchBar()
{
    // Asking for the view first has the views built, so the bar exists by the time it is returned.
    view();
    return m_searchBar;
}

platform::SearchDisplayController* SearchListScreenController::searchDisplayController()
{
    view();
    return m_searchDisplay;
}

void SearchListScreenController::addViews(QWidget* root)
{
    m_searchBar = new CustomSearchBar(root);
    m_searchBar->initData(m_browse.screens.theme.appBgColor());
    m_searchDisplay = new platform::SearchDisplayController(m_searchBar, root, this);
    m_searchDisplay->setDelegate(this);
    m_searchDisplay->setSearchResultsDataSource(this);
    m_searchDisplay->setSearchResultsDelegate(this);
    TableView* results = m_searchDisplay->searchResultsTableView();
    results->setBackgroundColor(m_browse.screens.theme.appBgColor());
    results->setSeparatorStyle(TableView::SeparatorStyle::None);
    results->setSeparatorColor(Qt::transparent);
}

bool SearchListScreenController::isResultsTable(const platform::TableView* tableView) const
{
    // Before addViews has run there is no search display, and no table counts as the results
    // table.
    return m_searchDisplay && tableView == m_searchDisplay->searchResultsTableView();
}

void SearchListScreenController::prepareSearchAhead()
{
    // One timer serves all calls. A later call, for a new list say, only starts it again, and not
    // even that if the session is already prepared.
    if (!m_prepareTimer) {
        m_prepareTimer = new QTimer(this);
        m_prepareTimer->setInterval(0);
        connect(m_prepareTimer, &QTimer::timeout, this, &SearchListScreenController::prepareSearchSlice);
    }
    if (!searchSession().isPrepared())
        m_prepareTimer->start();
}

void SearchListScreenController::prepareSearchSlice()
{
    // True means no item is left to ready. Without the stop, the zero-interval timer would go on
    // firing and keep the event loop busy.
    if (searchSession().prepareSome(SearchSession::itemsPerSlice))
        m_prepareTimer->stop();
}

void SearchListScreenController::DoSearch(const QString& text)
{
    searchSession().DoSearch(text);
}

int SearchListScreenController::tableView_heightForFooterInSection(platform::TableView*, int)
{
    return 0;
}

bool SearchListScreenController::searchDisplayController_shouldReloadTableForSearchString(
    platform::SearchDisplayController*, const QString& searchString)
{
    // The results must be renewed before returning true, since true makes the results table reload
    // from them.
    searchSession().searchTextChanged(searchString);
    return true;
}

void SearchListScreenController::searchDisplayControllerWillBeginSearch(platform::SearchDisplayController*)
{
    searchSession().searchWillBegin();
}

void SearchListScreenController::searchDisplayControllerWillEndSearch(platform::SearchDisplayController*)
{
    searchSession().searchWillEnd();
}
