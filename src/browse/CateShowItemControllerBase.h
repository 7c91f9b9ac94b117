#pragma once

#include "browse/CateShowItemLogic.h"
#include "browse/SearchListScreenController.h"

#include <QPointer>

class AllLogCell;
class LogShowControllerBase;
class ShowItemCell;

namespace platform {
class TableView;
}

// What the phone and tablet category overviews share: the all-items row and
// the category cards under the group filter, the search over every listed
// item, and the item list they open. The twins add their layout, the look of
// their rows and their bars.
class CateShowItemControllerBase : public SearchListScreenController
{
    Q_OBJECT

public:
    CateShowItemLogic& logic() { return m_logic; }

    // The all-items row while the table shows it.
    AllLogCell* allLogCell() const;
    // The item list pushed from here, while it is there.
    LogShowControllerBase* m_logShowContor() const;

    // The group manager's answer: the filter changes and the screen rebuilds.
    void doSaveGroupDelegate(const std::shared_ptr<Group>& group, qint64 kind);
    // Opens the group manager.
    void doGroup();

    // Tables
    int numberOfSectionsInTableView(platform::TableView* tableView) override;
    int tableView_numberOfRowsInSection(platform::TableView* tableView, int section) override;
    platform::TableViewCell* tableView_cellForRowAtIndexPath(platform::TableView* tableView,
                                                             const platform::IndexPath& indexPath) override;
    void tableView_didSelectRowAtIndexPath(platform::TableView* tableView, const platform::IndexPath& indexPath) override;
    QWidget* tableView_viewForHeaderInSection(platform::TableView* tableView, int section) override;
    int tableView_heightForHeaderInSection(platform::TableView* tableView, int section) override;

signals:
    // The group manager is asked for, with the current filter; its answer
    // comes back through doSaveGroupDelegate.
    void groupManagerRequested(std::shared_ptr<Group> selectGroup, qint64 selStly);

protected:
    CateShowItemControllerBase(BrowseContext& browse, QObject* parent);

    SearchSession& searchSession() override;

    // Rebuilds the lists, the labels and the table.
    void rebuild();
    void forgetPushedScreens();

    // Device parts.
    virtual void showLabels() = 0;
    virtual platform::TableViewCell* cardCell(platform::TableView* tableView, const ItemUnitData& card,
                                              bool lastRow) = 0;
    virtual void styleAllLogCell(AllLogCell* cell) = 0;
    virtual void styleResultRow(ShowItemCell* cell, bool lastRow) = 0;
    virtual void openResult(const std::shared_ptr<Logitem>& item) = 0;
    virtual LogShowControllerBase* makeItemList() = 0;
    // The rebuild asks for a new look after every change of the filter.
    virtual void filterChanged() = 0;

private:
    void openItemList(const std::shared_ptr<Category_Plinvo>& category);

    CateShowItemLogic m_logic;
    QPointer<AllLogCell> m_allLogCell;
    QPointer<LogShowControllerBase> m_logShow;
};
