#pragma once

#include "settings/AppMoreInfo.h"
#include "settings/SettingContext.h"
#include "platform/ui/TableViewDataSource.h"
#include "platform/ui/TableViewDelegate.h"
#include "platform/ui/ViewController.h"

namespace platform {
class Button;
class TableView;
}

// The more-apps page on phones: the maker's other apps, each with a price
// button that opens its store page.
class MoreAppController : public platform::ViewController,
                          public platform::TableViewDataSource,
                          public platform::TableViewDelegate
{
    Q_OBJECT

public:
    explicit MoreAppController(const SettingContext& context, QObject* parent = nullptr);

    platform::TableView* myTableView();
    const QList<AppMoreInfo>& appArray() const { return m_appArray; }

    // Rebuilds the list from the configuration and reloads the table.
    void initData();
    // The price button of a row: logs the tap and opens the row's store page.
    void doLinkBtn(platform::Button* button);

    int tableView_numberOfRowsInSection(platform::TableView* tableView, int section) override;
    platform::TableViewCell* tableView_cellForRowAtIndexPath(platform::TableView* tableView,
                                                             const platform::IndexPath& indexPath) override;
    int tableView_heightForRowAtIndexPath(platform::TableView* tableView, const platform::IndexPath& indexPath) override;
    int tableView_heightForHeaderInSection(platform::TableView* tableView, int section) override;
    QWidget* tableView_viewForHeaderInSection(platform::TableView* tableView, int section) override;
    int tableView_heightForFooterInSection(platform::TableView* tableView, int section) override;
    QWidget* tableView_viewForFooterInSection(platform::TableView* tableView, int section) override;
    void tableView_didSelectRowAtIndexPath(platform::TableView* tableView, const platform::IndexPath& indexPath) override;

protected:
    void loadView() override;
    void viewDidLoad() override;
    // The tablet's header; none on phones, whose navigation bar has the title.
    virtual QWidget* makeHeader() { return nullptr; }

    SettingContext m_context;

private:
    platform::TableView* m_table = nullptr;
    QList<AppMoreInfo> m_appArray;
};
