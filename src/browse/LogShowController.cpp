/*
 * Lays out the search bar, the item table and the letter index, and reloads the list on sync
 * notices while the screen shows. Opening an item from the results ends the search but puts its
 * text back into the logic. On return, viewWillAppear rebuilds the list through the base class,
 * and restoreSearchAfterRebuild finds that text and opens the search again.
 */
#include "browse/LogShowController.h"
#include "browse/BrowseContext.h"

#include "shared/CSTableViewIndex.h"
#include "browse/CustomSearchBar.h"
#include "browse/ItemEditorOpener.h"
#include "browse/ListScreenParts.h"
#include "shared/ShowItemCell.h"
#include "platform/app/NotificationCenter.h"
#include "platform/ui/SearchBar.h"
#include "platform/ui/TableView.h"
#include "shared/SyncNotification.h"

#include <QWidget>

LogShowController::LogShowController(BrowseContext& browse, QObject* parent)
    : LogShowControllerBase(browse, parent)
{
}

void LogShowController::layoutViews(QWidget*)
{
    // One placement routine serves both the first build and later layout passes.
    viewDidLayoutSubviews();
}

void LogShowController::viewDidLayoutSubviews()
{
    const QWidget* root = view();
    const int barHeight = platform::SearchBar::Height;
    searchBar()->setGeometry(0, 0, root->width(), barHeight);
    // qMax keeps the height at 0 when the root is lower than the bar.
    myTableView()->setGeometry(0, barHeight, root->width(), qMax(0, root->height() - barHeight));
    ListScreenParts::placeLetterIndex(csTableIndexView(), myTableView()->geometry());
}

void LogShowController::sizeLetterIndex(CSTableViewIndex* index)
{
    ListScreenParts::sizeLetterIndex(index);
}

void LogShowController::styleRow(ShowItemCell* cell, bool inResults, bool lastRow)
{
    cell->setFlag(!inResults);
    ListScreenParts::setPhoneRowBackground(m_browse.screens, cell, lastRow);
}

void LogShowController::openItem(const std::shared_ptr<Logitem>& item, bool fromResults)
{
    if (fromResults) {
        // Ending the search empties the text; it is kept to reopen the search.
        const QString kept = logic().search.m_searchStr;
        searchDisplayController()->setActive(false, true);
        logic().search.m_searchStr = kept;
    }
    if (ItemEditorOpener* opener = m_browse.opener)
        opener->openItem(this, item, title());
}

void LogShowController::restoreSearchAfterRebuild()
{
    const QString text = logic().search.m_searchStr;
    // Without a kept text there is no search to reopen, and the index, which a search hides, is
    // shown.
    if (text.isEmpty()) {
        setIndexShown(true);
        return;
    }
    setIndexShown(false);
    DoSearch(text);
    searchDisplayController()->setActive(true, false);
    // Written again after setActive, so the kept text stands whatever the activation does to it.
    logic().search.m_searchStr = text;
    searchBar()->setText(text);
    searchDisplayController()->searchResultsTableView()->reloadData();
}

void LogShowController::showTitle()
{
    setTitle(logic().title(false));
}

void LogShowController::viewWillAppear(bool animated)
{
    LogShowControllerBase::viewWillAppear(animated);
    // Removing first leaves one observer even if the screen appears twice with no disappearance
    // between; otherwise one sync could reload the list twice.
    m_browse.screens.notifications.removeObserver(this, syncNotificationName());
    m_browse.screens.notifications.addObserver(this, syncNotificationName(),
                                                              [this](const QVariant&) { initData(); });
}

void LogShowController::viewDidDisappear(bool animated)
{
    LogShowControllerBase::viewDidDisappear(animated);
    m_browse.screens.notifications.removeObserver(this, syncNotificationName());
}
