#pragma once

#include "platform/app/Timer.h"
#include "platform/ui/TableViewDataSource.h"
#include "platform/ui/TableViewDelegate.h"
#include "platform/ui/ViewController.h"
#include "sync/DropboxSyncScreen.h"
#include "sync/SyncContext.h"

#include <QPointer>

class QLabel;

namespace platform {
class ActivityIndicatorView;
class Switch;
class TableView;
class TableViewCell;
}

// The cloud-sync screen as both devices show it: one row with the switch
// that links or unlinks the account and the linked user's name, with a
// spinner while the name is on its way. The switch, the label and the
// spinner are always read back from the linked state; the name, once known,
// is kept until a refresh finds no linked account. The twins lay out the
// view and add what only their device does after a refresh and a link.
class SdropboxScreen : public platform::ViewController,
                       public DropboxSyncScreen,
                       public platform::TableViewDataSource,
                       public platform::TableViewDelegate
{
    Q_OBJECT

public:
    // The delay of the one retry of the user name.
    static constexpr double RetrySeconds = 3.0;

    platform::TableView* myTableView() const { return m_myTableView; }
    platform::TableViewCell* firstCell() const { return m_firstCell; }
    platform::Switch* dropboxSwich() const { return m_dropboxSwich; }
    QLabel* dropNameLbel() const { return m_dropNameLbel; }
    platform::ActivityIndicatorView* tipActivity() const { return m_tipActivity; }
    QWidget* head1View() const { return m_head1View; }
    QString dropboxName() const { return m_dropboxName; }
    // What the footer says of a linked service that cannot be used now;
    // empty while it answers.
    QString serviceProblem() const;
    // Whether the retry of the user name is waiting.
    bool isRetryPending() const { return m_retry.isValid(); }

    // Refreshes switch, label and spinner from the linked state.
    void initData() override;
    // The one delayed retry of the user name.
    void ww();
    // The switch's action: links with the switch on, unlinks with it off.
    void doSwitch(platform::Switch* sender);
    virtual void cancel() = 0;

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

    bool eventFilter(QObject* watched, QEvent* event) override;

protected:
    SdropboxScreen(const SyncContext& sync, int footerHeight, QObject* parent);

    // A view of the size holding the table below the title bar (when given).
    QWidget* makeView(const QSize& size, QWidget* titleBar);
    // Run first by every refresh, and after a switch that reads on.
    virtual void willRefresh() {}
    virtual void didSwitchOn() {}

    const SyncContext m_sync;

private:
    bool isLinked() const;
    // Reads the account's user name into dropboxName when it is there.
    void readName();
    // The label shows the known name, or stays empty with the spinner.
    void showName();

    int m_footerHeight;
    QString m_dropboxName;
    platform::Timer m_retry;
    platform::TableView* m_myTableView = nullptr;
    platform::TableViewCell* m_firstCell = nullptr;
    platform::Switch* m_dropboxSwich = nullptr;
    QLabel* m_dropNameLbel = nullptr;
    platform::ActivityIndicatorView* m_tipActivity = nullptr;
    QPointer<QWidget> m_head1View;
};
