#pragma once

#include "browse/ListScreenController.h"
#include "platform/ui/SearchDisplayController.h"

class CustomSearchBar;
class QTimer;
class SearchSession;

// A list screen with a search bar over it: the search display shows its
// results in a second table that this screen feeds too, and passes the
// typing on to the screen's search session.
class SearchListScreenController : public ListScreenController, public platform::SearchDisplayDelegate
{
    Q_OBJECT

public:
    CustomSearchBar* searchBar();
    platform::SearchDisplayController* searchDisplayController();

    void DoSearch(const QString& text);

    int tableView_heightForFooterInSection(platform::TableView* tableView, int section) override;

    bool searchDisplayController_shouldReloadTableForSearchString(platform::SearchDisplayController* controller,
                                                                  const QString& searchString) override;
    void searchDisplayControllerWillBeginSearch(platform::SearchDisplayController* controller) override;
    void searchDisplayControllerWillEndSearch(platform::SearchDisplayController* controller) override;

protected:
    using ListScreenController::ListScreenController;

    // Adds the search bar and its display.
    void addViews(QWidget* view) override;

    // The search results table is the one of the search display.
    bool isResultsTable(const platform::TableView* tableView) const;

    virtual SearchSession& searchSession() = 0;

    // Readies the search's texts in clear a slice at a time while the event
    // loop is idle, so beginning a search does not wait for them.
    void prepareSearchAhead();

private:
    void prepareSearchSlice();

    QTimer* m_prepareTimer = nullptr;
    CustomSearchBar* m_searchBar = nullptr;
    platform::SearchDisplayController* m_searchDisplay = nullptr;
};
