#pragma once

#include "browse/CateShowItemControllerBase.h"

namespace platform {
class Button;
class ImageView;
}

// The phone category overview, first screen of the categories stack: a
// group button and a sync button in its navigation bar, a hint picture when
// nothing is listed, and a search that comes back after an item opened from
// it. It reloads on a sync while on screen.
class CateShowItemController : public CateShowItemControllerBase
{
    Q_OBJECT

public:
    explicit CateShowItemController(BrowseContext& browse, QObject* parent = nullptr);

    platform::ImageView* addTipImagV() { view(); return m_addTipImagV; }
    platform::Button* groupBtn() { view(); return m_groupBtn; }
    platform::Button* syncBtn() { view(); return m_syncBtn; }

    void initData();
    // Opens the cloud-sync screen.
    void doSync();

    void viewWillAppear(bool animated) override;
    void viewDidDisappear(bool animated) override;

signals:
    void syncScreenRequested();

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
    platform::ImageView* m_addTipImagV = nullptr;
    platform::Button* m_groupBtn = nullptr;
    platform::Button* m_syncBtn = nullptr;
};
