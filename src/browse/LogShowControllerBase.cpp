#include "browse/LogShowControllerBase.h"

#include "browse/CSTableViewIndex.h"
#include "browse/CustomSearchBar.h"
#include "browse/ListScreenParts.h"
#include "browse/ShowItemCell.h"
#include "core/model/Logitem.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/TableView.h"

#include <QWidget>

using platform::IndexPath;
using platform::TableView;

LogShowControllerBase::LogShowControllerBase(AppDelegate& app, QObject* parent)
    : ListScreenController(app, parent)
    , m_logic(app)
{
}

CSTableViewIndex* LogShowControllerBase::csTableIndexView()
{
    view();
    return m_indexView;
}

CustomSearchBar* LogShowControllerBase::searchBar()
{
    view();
    return m_searchBar;
}

platform::SearchDisplayController* LogShowControllerBase::searchDisplayController()
{
    view();
    return m_searchDisplay;
}

void LogShowControllerBase::addViews(QWidget* root)
{
    m_indexView = new CSTableViewIndex(root);
    m_searchBar = new CustomSearchBar(root);
    m_searchBar->initData();
    m_searchDisplay = new platform::SearchDisplayController(m_searchBar, root, this);
    m_searchDisplay->setDelegate(this);
    m_searchDisplay->setSearchResultsDataSource(this);
    m_searchDisplay->setSearchResultsDelegate(this);
    TableView* results = m_searchDisplay->searchResultsTableView();
    results->setBackgroundColor(m_app.appBgColor());
    results->setSeparatorStyle(TableView::SeparatorStyle::None);
    results->setSeparatorColor(Qt::transparent);
}

void LogShowControllerBase::viewDidLoad()
{
    sizeLetterIndex(m_indexView);
    showTitle();
}

bool LogShowControllerBase::isResultsTable(const platform::TableView* tableView) const
{
    return m_searchDisplay && tableView == m_searchDisplay->searchResultsTableView();
}

void LogShowControllerBase::setIndexShown(bool shown)
{
    m_indexView->setVisible(shown);
}

void LogShowControllerBase::initData()
{
    view();
    if (m_logic.isGone()) {
        if (platform::NavigationController* navigation = navigationController())
            navigation->popViewController(true);
        return;
    }
    m_logic.initData();
    myTableView()->reloadData();
    restoreSearchAfterRebuild();
}

void LogShowControllerBase::DoSearch(const QString& text)
{
    m_logic.search.DoSearch(text);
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
    ListScreenParts::fillItemRow(cell, item);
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
    if (item)
        openItem(item, inResults);
}

QWidget* LogShowControllerBase::tableView_viewForHeaderInSection(platform::TableView* tableView, int section)
{
    if (isResultsTable(tableView) || section < 0 || size_t(section) >= m_logic.cateArray().size())
        return nullptr;
    return ListScreenParts::sectionHeader(m_logic.cateArray()[size_t(section)].charStr);
}

int LogShowControllerBase::tableView_heightForHeaderInSection(platform::TableView* tableView, int)
{
    return isResultsTable(tableView) ? 0 : ListScreenParts::sectionHeaderHeight;
}

int LogShowControllerBase::tableView_heightForFooterInSection(platform::TableView*, int)
{
    return 0;
}

bool LogShowControllerBase::searchDisplayController_shouldReloadTableForSearchString(platform::SearchDisplayController*,
                                                                                    const QString& searchString)
{
    m_logic.search.searchTextChanged(searchString);
    return true;
}

void LogShowControllerBase::searchDisplayControllerWillBeginSearch(platform::SearchDisplayController*)
{
    m_logic.search.searchWillBegin();
    setIndexShown(false);
}

void LogShowControllerBase::searchDisplayControllerWillEndSearch(platform::SearchDisplayController*)
{
    m_logic.search.searchWillEnd();
    setIndexShown(true);
}

QStringList LogShowControllerBase::tableViewIndexTitle(CSTableViewIndex*)
{
    return m_logic.headTittleArray();
}

void LogShowControllerBase::tableViewIndex(CSTableViewIndex*, int index, const QString&)
{
    if (index >= 0 && index < myTableView()->numberOfSections())
        myTableView()->scrollToRowAtIndexPath(IndexPath::forRow(0, index), TableView::ScrollPosition::Top, false);
}

void LogShowControllerBase::viewWillAppear(bool animated)
{
    ViewController::viewWillAppear(animated);
    initData();
}

void LogShowControllerBase::viewDidAppear(bool animated)
{
    ViewController::viewDidAppear(animated);
    m_indexView->setTableViewIndexDelegate(this);
}
