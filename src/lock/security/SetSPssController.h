#pragma once

#include "lock/security/SecurityTableScreen.h"
#include "lock/security/SetSPssLogic.h"

class LockServices;

class QLabel;

// Simple password settings: turns the four-digit passcode on (through the
// keypad), off (at once) and starts a change of it.
class SetSPssController : public SecurityTableScreen
{
    Q_OBJECT

public:
    explicit SetSPssController(LockServices& lock, QObject* parent = nullptr);

    // The new passcode between the keypad's two entries.
    QString currentSPass() const { return m_logic.currentSPass(); }
    void setCurrentSPass(const QString& passcode) { m_logic.setCurrentSPass(passcode); }

    platform::TableView* myTableview() const { return table(); }
    platform::TableViewCell* firstCell() const { return m_firstCell; }
    QLabel* firstLbel() const { return m_firstLbel; }
    platform::TableViewCell* secondCell() const { return m_secondCell; }

    void initData();
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

    int tableView_numberOfRowsInSection(platform::TableView* tableView, int section) override;
    platform::TableViewCell* tableView_cellForRowAtIndexPath(platform::TableView* tableView,
                                                             const platform::IndexPath& indexPath) override;
    void tableView_didSelectRowAtIndexPath(
        platform::TableView* tableView, const platform::IndexPath& indexPath) override;

protected:
    QList<platform::TableViewCell*> makeRows() override;
    // The keypad of an add (mode 0) or change (mode 1) flow at its first step.
    virtual platform::ViewController* makeKeypad(int mode, int step);

private:
    SetSPssLogic m_logic;
    platform::TableViewCell* m_firstCell = nullptr;
    QLabel* m_firstLbel = nullptr;
    platform::TableViewCell* m_secondCell = nullptr;
};
