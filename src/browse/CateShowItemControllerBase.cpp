/*
 * Serves two tables through one set of callbacks: isResultsTable separates the search results,
 * read from the logic's search session, from the category table. In the latter, section 0 is the
 * all-items row and later sections hold cards. The callbacks take their data from the logic and
 * leave looks to the device virtuals. A tapped result goes to openResult, while other rows go to
 * openItemList, which passes the current filter to a new list and pushes it.
 */
#include "browse/CateShowItemControllerBase.h"
#include "browse/BrowseContext.h"

#include "browse/AllLogCell.h"
#include "browse/CustomSearchBar.h"
#include "browse/ListScreenParts.h"
#include "browse/LogShowControllerBase.h"
#include "shared/ShowItemCell.h"
#include "platform/app/Analytics.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/TableView.h"

#include <QLabel>

using platform::IndexPath;
using platform::TableView;

CateShowItemControllerBase::CateShowItemControllerBase(BrowseContext& browse, QObject* parent)
    : SearchListScreenController(browse, parent)
    , m_logic(browse.screens.core)
{
}

AllLogCell* CateShowItemControllerBase::allLogCell() const
{
    return m_allLogCell;
}

LogShowControllerBase* CateShowItemControllerBase::m_logShowContor() const
{
    return m_logShow;
}

// The logic takes the new filter first, because filterChanged leads to a rebuild that reads it.
void CateShowItemControllerBase::doSaveGroupDelegate(const std::shared_ptr<Group>& group, qint64 kind)
{
    m_logic.doSaveGroupDelegate(group, kind);
    filterChanged();
}

void CateShowItemControllerBase::doGroup()
{
    emit groupManagerRequested(m_logic.selectGroup, m_logic.selStly);
}

// The order matters: view() makes sure the table exists, and the logic is refilled before the
// labels and rows that read from it.
void CateShowItemControllerBase::rebuild()
{
    view();
    m_logic.initData();
    showLabels();
    myTableView()->reloadData();
    prepareSearchAhead();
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
        ListScreenParts::fillItemRow(m_browse.screens, cell, m_logic.search.resultAt(indexPath.row));
        // True for the final result only: with 3 results, row 2 gives 2 + 1 == 3. The sum is done
        // in size_t to match size().
        styleResultRow(cell, size_t(indexPath.row) + 1 == m_logic.search.searchLogitems().size());
        return cell;
    }
    if (indexPath.section == 0) {
        auto* cell = qobject_cast<AllLogCell*>(tableView->dequeueReusableCellWithIdentifier(QStringLiteral("AllLogCell")));
        if (!cell)
            cell = new AllLogCell;
        // Recorded before showLabels, which finds the row only through allLogCell(). The other way
        // round, a new row would stay without text.
        m_allLogCell = cell;
        showLabels();
        styleAllLogCell(cell);
        return cell;
    }
    const auto card = m_logic.cardAt(indexPath.section, indexPath.row);
    const bool lastRow = indexPath.row + 1 == m_logic.numberOfRows(indexPath.section);
    // A position without a card gets an empty ItemUnitData, so the table still receives a cell.
    return cardCell(tableView, card ? *card : ItemUnitData(), lastRow);
}

void CateShowItemControllerBase::tableView_didSelectRowAtIndexPath(platform::TableView* tableView,
                                                                   const IndexPath& indexPath)
{
    tableView->deselectRowAtIndexPath(indexPath, true);
    if (isResultsTable(tableView)) {
        // A row that no longer maps to a result is ignored, so openResult is not called with null.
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
    // A null category, as the all-items row passes, gives 0; a card's category gives 2. The group
    // filter set below applies in both cases.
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
    return ListScreenParts::sectionHeader(m_browse.screens, m_logic.sectionTitle(section));
}

// Returns 0 under the same condition that makes tableView_viewForHeaderInSection return no view.
// Keep the two in step, or a header gets no room or an empty gap appears.
int CateShowItemControllerBase::tableView_heightForHeaderInSection(platform::TableView* tableView, int section)
{
    return isResultsTable(tableView) || section == 0 ? 0 : ListScreenParts::sectionHeaderHeight;
}



// Lends out the session inside m_logic, so the search code of the parent class and the result rows
// here work on the same object.
SearchSession& CateShowItemControllerBase::searchSession()
{
    return m_logic.search;
}
