#pragma once

#include "platform/ui/DelegatePointer.h"
#include "platform/ui/SearchBar.h"

#include <QObject>
#include <QPointer>

class QWidget;

namespace platform {


class SearchDisplayController;
class TableView;
class TableViewDataSource;
class TableViewDelegate;

// What a screen hears of its search display.
class SearchDisplayDelegate
{
public:
    virtual ~SearchDisplayDelegate() = default;
    virtual void searchDisplayControllerWillBeginSearch(SearchDisplayController* controller);
    virtual void searchDisplayControllerWillEndSearch(SearchDisplayController* controller);
    // The text changed while searching; true reloads the results table.
    virtual bool searchDisplayController_shouldReloadTableForSearchString(SearchDisplayController* controller,
                                                                         const QString& searchString);
};

// Runs a search over a screen: touching the search bar makes it active (a
// dimmed cover over the screen's view, the bar's "Cancel" button shown);
// while the bar holds text, a results table covers the screen's view below
// the bar. Cancel, or a tap on the cover, ends the search and empties the bar.
class SearchDisplayController : public QObject
{
    Q_OBJECT

public:
    SearchDisplayController(SearchBar* searchBar, QWidget* contentsView, QObject* parent = nullptr);

    SearchBar* searchBar() const { return m_searchBar; }
    TableView* searchResultsTableView() const { return m_resultsTable; }
    QWidget* dimmingView() const { return m_dimmingView; }

    SearchDisplayDelegate* delegate() const { return m_delegate.get(); }
    void setDelegate(SearchDisplayDelegate* delegate) { m_delegate = delegate; }
    void setSearchResultsDataSource(TableViewDataSource* dataSource);
    void setSearchResultsDelegate(TableViewDelegate* delegate);

    bool isActive() const { return m_active; }
    void setActive(bool active, bool animated);

private:
    void textChanged(const QString& text);
    void placeCovers();
    void updateCovers();

    QPointer<SearchBar> m_searchBar;
    QPointer<QWidget> m_contentsView;
    QWidget* m_dimmingView;
    TableView* m_resultsTable;
    DelegatePointer<SearchDisplayDelegate> m_delegate;
    bool m_active = false;
};

} // namespace platform
