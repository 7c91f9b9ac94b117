#pragma once

#include "browse/CateShowItemControllerBase.h"
#include "browse/TabletPaneHeader.h"

#include <functional>
#include <memory>

namespace platform {
class Button;
class ImageView;
}

// The tablet category overview, first screen of the left pane's categories
// stack, under a header of its own: group, new item, expand and (expanded)
// favourites buttons. It does not observe the sync notification; the main
// screen's refresh calls initData(true).
class CateShowItemController_ipad : public CateShowItemControllerBase
{
    Q_OBJECT

public:
    explicit CateShowItemController_ipad(BrowseContext& browse, QObject* parent = nullptr);
    ~CateShowItemController_ipad() override;

    QWidget* headView();
    platform::ImageView* headImagV();
    platform::Button* headFavouritBtn() { view(); return m_headFavouritBtn; }
    platform::Button* clickBtn() { view(); return m_clickBtn; }
    // The header buttons by tag: 0 group, 1 new item, 2 expand, 3 favourites.
    platform::Button* headerButton(int tag);
    bool m_isExport();

    // Rebuilds; with refresh, also ends the search and rebuilds the pushed
    // list. Ends with adjustFrame.
    void initData(bool refresh);
    void doNaviAction(platform::Button* sender);
    void addLogItem();
    void doChangeStly();
    // Gives the screens pushed from here the overview's frame and refreshes
    // the group manager.
    void adjustFrame();
    // The group manager pushed from here, held to lay it out and refresh it
    // (refresh reloads its groups and counts) with the overview.
    void setM_groupContor(platform::ViewController* groupManager, std::function<void()> refresh);
    platform::ViewController* m_groupContor() const { return m_groupManager; }

    void viewWillAppear(bool animated) override;
    int numberOfSectionsInTableView(platform::TableView* tableView) override;
    void searchDisplayControllerWillBeginSearch(platform::SearchDisplayController* controller) override;
    void searchDisplayControllerWillEndSearch(platform::SearchDisplayController* controller) override;

signals:
    // The left pane is to show the favourites (false) or the categories (true).
    void leftPaneSwitchRequested(bool isCategory);

protected:
    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;
    void layoutViews(QWidget* view) override;
    void showLabels() override;
    platform::TableViewCell* cardCell(platform::TableView* tableView, const ItemUnitData& card, bool lastRow) override;
    void styleAllLogCell(AllLogCell* cell) override;
    void styleResultRow(ShowItemCell* cell, bool lastRow) override;
    void openResult(const std::shared_ptr<Logitem>& item) override;
    LogShowControllerBase* makeItemList() override;
    void filterChanged() override;

private:
    void placeBelowHeader(int headerHeight);

    std::unique_ptr<TabletPaneHeader> m_header;
    platform::Button* m_headFavouritBtn = nullptr;
    platform::Button* m_clickBtn = nullptr;
    QPointer<platform::ViewController> m_groupManager;
    std::function<void()> m_refreshGroupManager;
};
