#pragma once

#include "browse/LogShowControllerBase.h"

class QLabel;

namespace platform {
class Button;
class ImageView;
}

// The tablet item list, pushed inside the left pane. It has a header of its
// own with a back and an add button, opens items in the item pane, and ends
// its search at every rebuild.
class LogShowController_ipad : public LogShowControllerBase
{
    Q_OBJECT

public:
    explicit LogShowController_ipad(BrowseContext& browse, QObject* parent = nullptr);

    QLabel* naviTittleLbel() { view(); return m_naviTittleLbel; }
    platform::Button* backBtn() { view(); return m_backBtn; }
    platform::Button* addBtn() { view(); return m_addBtn; }

    // The header's back button: pops the list.
    void cancel();
    // The header's add button: the new-item flow.
    void addLogItem();

    int numberOfSectionsInTableView(platform::TableView* tableView) override;
    void searchDisplayControllerWillBeginSearch(platform::SearchDisplayController* controller) override;
    void searchDisplayControllerWillEndSearch(platform::SearchDisplayController* controller) override;

protected:
    void layoutViews(QWidget* view) override;
    void sizeLetterIndex(CSTableViewIndex* index) override;
    void styleRow(ShowItemCell* cell, bool inResults, bool lastRow) override;
    void openItem(const std::shared_ptr<Logitem>& item, bool fromResults) override;
    void restoreSearchAfterRebuild() override;
    void showTitle() override;
    void viewDidLayoutSubviews() override;

private:

    QWidget* m_headView = nullptr;
    QLabel* m_naviTittleLbel = nullptr;
    platform::Button* m_backBtn = nullptr;
    platform::Button* m_addBtn = nullptr;
};
