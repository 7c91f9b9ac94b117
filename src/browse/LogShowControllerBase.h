#pragma once

#include "shared/CSTableViewIndexDelegate.h"
#include "browse/LogShowLogic.h"
#include "browse/SearchListScreenController.h"

class CSTableViewIndex;
class ShowItemCell;

namespace platform {
class TableView;
}

// What the phone and tablet item lists share: the table of letter sections,
// the search with its results table and the letter index. The twins add
// their layout, the look of their rows and where an item opens.
class LogShowControllerBase : public SearchListScreenController,
                              public CSTableViewIndexDelegate
{
    Q_OBJECT

public:
    LogShowLogic& logic() { return m_logic; }

    void setCateStly(int stly) { m_logic.cateStly = stly; }
    void setSelCategory(const std::shared_ptr<Category_Plinvo>& category) { m_logic.selCategory = category; }
    void setSelStly(qint64 stly) { m_logic.selStly = stly; }
    void setSelectGroup(const std::shared_ptr<Group>& group) { m_logic.selectGroup = group; }

    CSTableViewIndex* csTableIndexView();

    // Rebuilds the list from the store; leaves the screen when its category
    // or group is gone.
    void initData();

    // Tables
    int numberOfSectionsInTableView(platform::TableView* tableView) override;
    int tableView_numberOfRowsInSection(platform::TableView* tableView, int section) override;
    platform::TableViewCell* tableView_cellForRowAtIndexPath(platform::TableView* tableView,
                                                             const platform::IndexPath& indexPath) override;
    void tableView_didSelectRowAtIndexPath(platform::TableView* tableView, const platform::IndexPath& indexPath) override;
    QWidget* tableView_viewForHeaderInSection(platform::TableView* tableView, int section) override;
    int tableView_heightForHeaderInSection(platform::TableView* tableView, int section) override;

    // Search display
    void searchDisplayControllerWillBeginSearch(platform::SearchDisplayController* controller) override;
    void searchDisplayControllerWillEndSearch(platform::SearchDisplayController* controller) override;

    // Letter index
    QStringList tableViewIndexTitle(CSTableViewIndex* tableViewIndex) override;
    void tableViewIndex(CSTableViewIndex* tableViewIndex, int index, const QString& title) override;

    void viewWillAppear(bool animated) override;
    void viewDidAppear(bool animated) override;

protected:
    LogShowControllerBase(BrowseContext& browse, QObject* parent);

    void addViews(QWidget* view) override;
    SearchSession& searchSession() override;
    void viewDidLoad() override;

    void setIndexShown(bool shown);

    // Device parts: the list's view with its outlets placed; the letter
    // index geometry; how a row looks; where an item opens; what a rebuild
    // does with the search.
    virtual void sizeLetterIndex(CSTableViewIndex* index) = 0;
    virtual void styleRow(ShowItemCell* cell, bool inResults, bool lastRow) = 0;
    virtual void openItem(const std::shared_ptr<Logitem>& item, bool fromResults) = 0;
    virtual void restoreSearchAfterRebuild() = 0;
    virtual void showTitle() = 0;

private:
    LogShowLogic m_logic;
    CSTableViewIndex* m_indexView = nullptr;
};
