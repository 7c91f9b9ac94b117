/*
 * Holds the Security screen's cells, its policy logic and the choice of screen behind each row.
 * The password-change steps keep a weak pointer to this object and reach its logic to store and
 * read back the new password, so it has to outlive them for a change to finish. Screens are built
 * by one template that takes the device's classes, which keeps the mapping from destination to
 * screen in a single place.
 */
#pragma once

#include "lock/security/PassSecurityLogic.h"
#include "lock/security/PassSelectLogic.h"
#include "lock/security/SecurityTableScreen.h"

#include <QPointer>

class LockServices;

class QLabel;

namespace platform {
class Switch;
}

// The Security screen: the lock policy at a glance, with rows that open the
// master-password change, the simple password settings, the attempt limit
// and the two option pickers, and switches for lock on exit and erase-all.
// Every change goes through the hub's policy setters.
class PassSecurityController : public SecurityTableScreen
{
    Q_OBJECT

public:
    explicit PassSecurityController(LockServices& lock, QObject* parent = nullptr);

    // Refreshes the value labels and the switches from the settings row.
    void initData();
    // Connected to both switches; the sender's tag property tells them apart. When the logic
    // answers false, the values are loaded again.
    void doSwitchBtn(platform::Switch* sender);

    // The new master password waiting between the change steps. It lives in the logic, so this
    // pair and logic() reach the same value.
    QString currentPass() const { return m_logic.currentPass(); }
    void setCurrentPass(const QString& password) { m_logic.setCurrentPass(password); }
    // Not const, because a change step passes it on to ChageMPssLogic::next, which writes the new
    // password into it.
    PassSecurityLogic& logic() { return m_logic; }

    platform::TableView* myTableView() const { return table(); }
    // The cells, labels and switches below are null until makeRows has run.
    platform::TableViewCell* masterPssCell() const { return m_masterPssCell; }
    platform::TableViewCell* simplePssCell() const { return m_simplePssCell; }
    QLabel* simpleTipLbel() const { return m_simpleTipLbel; }
    platform::TableViewCell* limitAtempsCell() const { return m_limitAtempsCell; }
    QLabel* limitAtempsLbel() const { return m_limitAtempsLbel; }
    platform::TableViewCell* autoLockCell() const { return m_autoLockCell; }
    QLabel* autoLockLbel() const { return m_autoLockLbel; }
    platform::TableViewCell* clearClipCell() const { return m_clearClipCell; }
    QLabel* clearClipLbel() const { return m_clearClipLbel; }
    platform::TableViewCell* lockEixtCell() const { return m_lockEixtCell; }
    platform::Switch* lockEixtSith() const { return m_lockEixtSith; }
    platform::TableViewCell* eraseDataCell() const { return m_eraseDataCell; }
    platform::Switch* eraseDataSith() const { return m_eraseDataSith; }
    // Null until the table asks for the footer of the erase section, and again after that footer
    // is destroyed.
    QWidget* foot1View() const { return m_foot1View; }

    void viewDidLoad() override;
    // Loads the values again, since the screens opened from here can change them.
    void viewDidAppear(bool animated) override;

    int numberOfSectionsInTableView(platform::TableView* tableView) override;
    int tableView_numberOfRowsInSection(platform::TableView* tableView, int section) override;
    platform::TableViewCell* tableView_cellForRowAtIndexPath(platform::TableView* tableView,
                                                             const platform::IndexPath& indexPath) override;
    int tableView_heightForFooterInSection(platform::TableView* tableView, int section) override;
    QWidget* tableView_viewForFooterInSection(platform::TableView* tableView, int section) override;
    void tableView_didSelectRowAtIndexPath(
        platform::TableView* tableView, const platform::IndexPath& indexPath) override;

protected:
    // Creates the cells and fills the label and switch members as well, so it has to run before
    // initData.
    QList<platform::TableViewCell*> makeRows() override;
    // The screen a row opens, made new.
    virtual platform::ViewController* screenFor(PassSecurityLogic::Destination destination);
    // The screen a row opens, made from the device's screen classes.
    template <class MasterStep, class SimpleSettings, class LimitSettings, class Picker>
    platform::ViewController* makeScreen(PassSecurityLogic::Destination destination)
    {
        using Destination = PassSecurityLogic::Destination;
        // Each screen is made without a parent and handed to the caller, which pushes it on the
        // navigation stack.
        switch (destination) {
        case Destination::ChangeMasterPassword: {
            auto* step = new MasterStep(m_lock);
            // Starts at the old password. The index and the pointer back must be set before the
            // push: the view takes its texts from the index, and without the pointer the step
            // neither advances nor returns here.
            step->setSelIndex(0);
            step->setPassCancleController(this);
            return step;
        }
        case Destination::SimplePassword:
            return new SimpleSettings(m_lock);
        case Destination::LimitAttempts:
            return new LimitSettings(m_lock);
        case Destination::AutoLockPicker:
            // One picker class serves both options; the second argument says which one it edits.
            return new Picker(m_lock, PassSelectLogic::AutoLockInterval);
        case Destination::ClipboardPicker:
            return new Picker(m_lock, PassSelectLogic::ClearClipboard);
        // A row without a screen gives null. Naming this case instead of using a default lets
        // compilers warn when a new destination is not handled.
        case Destination::None:
            break;
        }
        return nullptr;
    }

private:
    // Falls back to the Erase Data cell for sections past 1, so it has an answer for any index.
    platform::TableViewCell* cellAt(const platform::IndexPath& indexPath) const;
    platform::Switch* makeSwitch(int tag);

    // Belongs to this screen and not to a step, so the new password survives as one step screen
    // follows another.
    PassSecurityLogic m_logic;
    platform::TableViewCell* m_masterPssCell = nullptr;
    platform::TableViewCell* m_simplePssCell = nullptr;
    QLabel* m_simpleTipLbel = nullptr;
    platform::TableViewCell* m_limitAtempsCell = nullptr;
    QLabel* m_limitAtempsLbel = nullptr;
    platform::TableViewCell* m_autoLockCell = nullptr;
    QLabel* m_autoLockLbel = nullptr;
    platform::TableViewCell* m_clearClipCell = nullptr;
    QLabel* m_clearClipLbel = nullptr;
    platform::TableViewCell* m_lockEixtCell = nullptr;
    platform::Switch* m_lockEixtSith = nullptr;
    platform::TableViewCell* m_eraseDataCell = nullptr;
    platform::Switch* m_eraseDataSith = nullptr;
    // Weak because the table drops its footers on reload, while the cells above are kept and
    // handed out again.
    QPointer<QWidget> m_foot1View;
};
