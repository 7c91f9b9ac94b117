#pragma once

#include "platform/ui/TableViewDataSource.h"
#include "platform/ui/TableViewDelegate.h"
#include "platform/ui/ViewController.h"
#include "sync/SyncContext.h"

#include <QPointer>

class QLabel;

namespace platform {
class TableView;
class TableViewCell;
}

// The Sync menu as both devices show it: the cloud row with its state "on"
// or "off", read again at every appearance, and the Wi-Fi backup row. A
// chosen row pushes its screen; the twins make the screens and lay out the
// view.
class SyncMenuScreen : public platform::ViewController,
                       public platform::TableViewDataSource,
                       public platform::TableViewDelegate
{
    Q_OBJECT

public:
    enum Section { CloudSection = 0, BackupSection = 1 };

    platform::TableView* myTableView() const { return m_table; }
    platform::TableViewCell* dropboxCell() const { return m_dropboxCell; }
    QLabel* dropboxLbel() const { return m_dropboxLbel; }
    platform::TableViewCell* wifiCell() const { return m_wifiCell; }
    QWidget* head1View() const { return m_head1View; }
    QWidget* head2View() const { return m_head2View; }

    // Shows the cloud sync's state.
    void initData();

    void viewWillAppear(bool animated) override;

    int numberOfSectionsInTableView(platform::TableView* tableView) override;
    int tableView_numberOfRowsInSection(platform::TableView* tableView, int section) override;
    platform::TableViewCell* tableView_cellForRowAtIndexPath(platform::TableView* tableView,
                                                             const platform::IndexPath& indexPath) override;
    int tableView_heightForRowAtIndexPath(platform::TableView* tableView,
                                          const platform::IndexPath& indexPath) override;
    int tableView_heightForHeaderInSection(platform::TableView* tableView, int section) override;
    QWidget* tableView_viewForHeaderInSection(platform::TableView* tableView, int section) override;
    int tableView_heightForFooterInSection(platform::TableView* tableView, int section) override;
    QWidget* tableView_viewForFooterInSection(platform::TableView* tableView, int section) override;
    void tableView_didSelectRowAtIndexPath(platform::TableView* tableView,
                                           const platform::IndexPath& indexPath) override;

protected:
    SyncMenuScreen(const SyncContext& sync, QObject* parent);

    // A view of the size holding the table below the title bar (when given).
    QWidget* makeView(const QSize& size, QWidget* titleBar);
    // The screen each row opens, made new.
    virtual platform::ViewController* cloudScreen() = 0;
    virtual platform::ViewController* backupScreen() = 0;

    const SyncContext m_sync;

private:
    platform::TableView* m_table = nullptr;
    platform::TableViewCell* m_dropboxCell = nullptr;
    QLabel* m_dropboxLbel = nullptr;
    platform::TableViewCell* m_wifiCell = nullptr;
    // The table drops its section views on reload; each reload makes new ones.
    QPointer<QWidget> m_head1View;
    QPointer<QWidget> m_head2View;
};
