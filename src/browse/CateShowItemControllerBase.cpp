#include "browse/CateShowItemControllerBase.h"

#include "browse/AllLogCell.h"
#include "browse/CustomSearchBar.h"
#include "browse/ListScreenParts.h"
#include "browse/LogShowControllerBase.h"
#include "browse/ShowItemCell.h"
#include "platform/app/Analytics.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/TableView.h"

#include <QLabel>

using platform::IndexPath;
using platform::TableView;

CateShowItemControllerBase::CateShowItemControllerBase(AppDelegate& app, QObject* parent)
    : ListScreenController(app, parent)
    , m_logic(app)
{
}

CustomSearchBar* CateShowItemControllerBase::searchBar()
{
    view();
    return m_searchBar;
}

platform::SearchDisplayController* CateShowItemControllerBase::searchDisplayController()
{
    view();
    return m_searchDisplay;
}

void CateShowItemControllerBase::addViews(QWidget* root)
{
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

AllLogCell* CateShowItemControllerBase::allLogCell() const
{
    return m_allLogCell;
}

LogShowControllerBase* CateShowItemControllerBase::m_logShowContor() const
{
    return m_logShow;
}

bool CateShowItemControllerBase::isResultsTable(const platform::TableView* tableView) const
{
    return m_searchDisplay && tableView == m_searchDisplay->searchResultsTableView();
}

void CateShowItemControllerBase::doSaveGroupDelegate(const std::shared_ptr<Group>& group, qint64 kind)
{
    m_logic.doSaveGroupDelegate(group, kind);
    filterChanged();
}

void CateShowItemControllerBase::doGroup()
{
    emit groupManagerRequested(m_logic.selectGroup, m_logic.selStly);
}

void CateShowItemControllerBase::DoSearch(const QString& text)
{
    m_logic.search.DoSearch(text);
}

void CateShowItemControllerBase::rebuild()
{
    view();
    m_logic.initData();
    showLabels();
    myTableView()->reloadData();
}

void CateShowItemControllerBase::forgetPushedScreens()
{
    m_logShow = nullptr;
}

int CateShowItemControllerBase::numberOfSectionsInTableView(platform::TableView* tableView)
{
    return isResultsTable(tableView) ? 1 : m_logic.numberOfSections();
}

int CateShowItemControllerBase::tableView_numberOfRowsInSection(platform::TableView* tableView, int section)
{
    if (isResultsTable(tableView))
        return int(m_logic.search.searchLogitems().size());
    return m_logic.numberOfRows(section);
}

platform::TableViewCell* CateShowItemControllerBase::tableView_cellForRowAtIndexPath(platform::TableView* tableView,
                                                                                    const IndexPath& indexPath)
{
    if (isResultsTable(tableView)) {
        ShowItemCell* cell = ShowItemCell::dequeueOrMake(tableView);
        ListScreenParts::fillItemRow(cell, m_logic.search.resultAt(indexPath.row));
        styleResultRow(cell, size_t(indexPath.row) + 1 == m_logic.search.searchLogitems().size());
        return cell;
    }
    if (indexPath.section == 0) {
        auto* cell = qobject_cast<AllLogCell*>(tableView->dequeueReusableCellWithIdentifier(QStringLiteral("AllLogCell")));
        if (!cell)
            cell = new AllLogCell;
        m_allLogCell = cell;
        showLabels();
        styleAllLogCell(cell);
        return cell;
    }
    const auto card = m_logic.cardAt(indexPath.section, indexPath.row);
    const bool lastRow = indexPath.row + 1 == m_logic.numberOfRows(indexPath.section);
    return cardCell(tableView, card ? *card : ItemUnitData(), lastRow);
}

void CateShowItemControllerBase::tableView_didSelectRowAtIndexPath(platform::TableView* tableView,
                                                                   const IndexPath& indexPath)
{
    tableView->deselectRowAtIndexPath(indexPath, true);
    if (isResultsTable(tableView)) {
        if (auto item = m_logic.search.resultAt(indexPath.row))
            openResult(item);
        return;
    }
    if (indexPath.section == 0) {
        platform::Analytics::logEvent(QStringLiteral("2_CAT_ALL"));
        openItemList(nullptr);
        return;
    }
    if (auto card = m_logic.cardAt(indexPath.section, indexPath.row))
        openItemList(card->_category);
}

void CateShowItemControllerBase::openItemList(const std::shared_ptr<Category_Plinvo>& category)
{
    LogShowControllerBase* list = makeItemList();
    list->setCateStly(category ? 2 : 0);
    list->setSelCategory(category);
    list->setSelectGroup(m_logic.selectGroup);
    list->setSelStly(m_logic.selStly);
    m_logShow = list;
    if (platform::NavigationController* navigation = navigationController())
        navigation->pushViewController(list, true);
}

QWidget* CateShowItemControllerBase::tableView_viewForHeaderInSection(platform::TableView* tableView, int section)
{
    if (isResultsTable(tableView) || section == 0)
        return nullptr;
    return ListScreenParts::sectionHeader(m_logic.sectionTitle(section));
}

int CateShowItemControllerBase::tableView_heightForHeaderInSection(platform::TableView* tableView, int section)
{
    return isResultsTable(tableView) || section == 0 ? 0 : ListScreenParts::sectionHeaderHeight;
}

int CateShowItemControllerBase::tableView_heightForFooterInSection(platform::TableView*, int)
{
    return 0;
}

bool CateShowItemControllerBase::searchDisplayController_shouldReloadTableForSearchString(
    platform::SearchDisplayController*, const QString& searchString)
{
    m_logic.search.searchTextChanged(searchString);
    return true;
}

void CateShowItemControllerBase::searchDisplayControllerWillBeginSearch(platform::SearchDisplayController*)
{
    m_logic.search.searchWillBegin();
}

void CateShowItemControllerBase::searchDisplayControllerWillEndSearch(platform::SearchDisplayController*)
{
    m_logic.search.searchWillEnd();
}
