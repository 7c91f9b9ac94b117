#pragma once

#include "lock/security/PassSelectLogic.h"
#include "platform/ui/TableViewDataSource.h"
#include "platform/ui/TableViewDelegate.h"
#include "platform/ui/ViewController.h"

namespace platform {
class TableView;
}

// The option picker: the allowed values of one lock-policy attribute with a
// check on the value in force. Tapping another value stores it; any tap
// goes back.
class PassSelectController : public platform::ViewController,
                             public platform::TableViewDataSource,
                             public platform::TableViewDelegate
{
    Q_OBJECT

public:
    explicit PassSelectController(int stlyMode = PassSelectLogic::AttemptTimes, QObject* parent = nullptr);

    int stlyMode() const { return m_logic.stlyMode(); }
    // Before the view loads.
    void setStlyMode(int mode) { m_logic.setStlyMode(mode); }
    const PassSelectLogic& logic() const { return m_logic; }
    platform::TableView* myTableView() const { return m_myTableView; }

    void initData();
    void viewDidLoad() override;

    int tableView_numberOfRowsInSection(platform::TableView* tableView, int section) override;
    platform::TableViewCell* tableView_cellForRowAtIndexPath(platform::TableView* tableView,
                                                             const platform::IndexPath& indexPath) override;
    int tableView_heightForRowAtIndexPath(
        platform::TableView* tableView, const platform::IndexPath& indexPath) override;
    int tableView_heightForHeaderInSection(platform::TableView* tableView, int section) override;
    QWidget* tableView_viewForHeaderInSection(platform::TableView* tableView, int section) override;
    void tableView_didSelectRowAtIndexPath(
        platform::TableView* tableView, const platform::IndexPath& indexPath) override;

protected:
    void loadView() override;
    virtual QWidget* makeTitleBar() { return nullptr; }
    virtual void showTitle(const QString& title);

private:
    PassSelectLogic m_logic;
    platform::TableView* m_myTableView = nullptr;
};
