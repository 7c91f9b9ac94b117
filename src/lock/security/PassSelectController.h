#pragma once

#include "lock/security/PassSelectLogic.h"
#include "lock/security/SecurityTableScreen.h"

class LockServices;

// The option picker: the allowed values of one lock-policy attribute with a
// check on the value in force. Tapping another value stores it; any tap
// goes back.
class PassSelectController : public SecurityTableScreen
{
    Q_OBJECT

public:
    explicit PassSelectController(LockServices& lock, int stlyMode = PassSelectLogic::AttemptTimes,
                                  QObject* parent = nullptr);

    int stlyMode() const { return m_logic.stlyMode(); }
    // Before the view loads.
    void setStlyMode(int mode) { m_logic.setStlyMode(mode); }
    const PassSelectLogic& logic() const { return m_logic; }
    platform::TableView* myTableView() const { return table(); }

    void initData();
    void viewDidLoad() override;

    int tableView_numberOfRowsInSection(platform::TableView* tableView, int section) override;
    platform::TableViewCell* tableView_cellForRowAtIndexPath(platform::TableView* tableView,
                                                             const platform::IndexPath& indexPath) override;
    void tableView_didSelectRowAtIndexPath(
        platform::TableView* tableView, const platform::IndexPath& indexPath) override;

protected:
    virtual void showTitle(const QString& title);

private:
    PassSelectLogic m_logic;
};
