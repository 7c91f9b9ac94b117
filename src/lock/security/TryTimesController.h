/*
 * Declares the table screen for the failed-attempt limit. It holds a TryTimesLogic, which keeps
 * the limit's state, counts sections and rows and maps a row to a picker mode, while this class
 * keeps the cells and labels and takes the table's callbacks. The virtual makePicker lets a
 * device-specific subclass supply its own picker without touching the table code.
 */
#pragma once

#include "lock/security/SecurityTableScreen.h"
#include "lock/security/TryTimesLogic.h"

class LockServices;

class QLabel;

// Limit Attempts: turns the failed-attempt limit on and off and, while it is
// on, shows the number of attempts and the lock-out minutes, each opening
// the option picker.
class TryTimesController : public SecurityTableScreen
{
    Q_OBJECT

public:
    explicit TryTimesController(LockServices& lock, QObject* parent = nullptr);

    // Gives read access alone: through the const reference a caller can read the state but cannot
    // call toggleLimit.
    const TryTimesLogic& logic() const { return m_logic; }
    platform::TableView* myTableView() const { return table(); }
    platform::TableViewCell* swichLimitCell() const { return m_swichLimitCell; }
    QLabel* swichLimitLbel() const { return m_swichLimitLbel; }
    platform::TableViewCell* tryAttempCell() const { return m_tryAttempCell; }
    QLabel* tryAttempLbel() const { return m_tryAttempLbel; }
    platform::TableViewCell* lockMinCell() const { return m_lockMinCell; }
    QLabel* lockMinLbel() const { return m_lockMinLbel; }

    void initData();
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

    int numberOfSectionsInTableView(platform::TableView* tableView) override;
    int tableView_numberOfRowsInSection(platform::TableView* tableView, int section) override;
    platform::TableViewCell* tableView_cellForRowAtIndexPath(platform::TableView* tableView,
                                                             const platform::IndexPath& indexPath) override;
    int tableView_heightForFooterInSection(platform::TableView* tableView, int section) override;
    QWidget* tableView_viewForFooterInSection(platform::TableView* tableView, int section) override;
    void tableView_didSelectRowAtIndexPath(
        platform::TableView* tableView, const platform::IndexPath& indexPath) override;

protected:
    QList<platform::TableViewCell*> makeRows() override;
    // The modes are the PassSelectLogic values that TryTimesLogic::pickerModeForRow returns.
    virtual platform::ViewController* makePicker(int mode);

private:
    TryTimesLogic m_logic;
    // The cell and label pointers start null, so the getters above return null until the rows are
    // assigned.
    platform::TableViewCell* m_swichLimitCell = nullptr;
    QLabel* m_swichLimitLbel = nullptr;
    platform::TableViewCell* m_tryAttempCell = nullptr;
    QLabel* m_tryAttempLbel = nullptr;
    platform::TableViewCell* m_lockMinCell = nullptr;
    QLabel* m_lockMinLbel = nullptr;
};
