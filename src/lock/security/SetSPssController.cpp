/*
 * Runs the simple password settings as a table of two fixed cells, of which the logic decides how
 * many are shown. The logic turns a tap into an action: adding or changing pushes a keypad, while
 * turning off has already happened and needs only a reload. The keypad gets a pointer to this
 * screen, which holds the new passcode between its two entries. The table is reloaded each time
 * the screen appears, so a passcode set on the keypad shows on return.
 */
#include "lock/security/SetSPssController.h"

#include "lock/LockServices.h"
#include "lock/ChageSPssController.h"
#include "lock/security/SecurityLook.h"
#include "shared/Theme.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/NavigationItem.h"
#include "platform/ui/TableView.h"

#include <QLabel>

using platform::IndexPath;
using platform::TableView;
using platform::TableViewCell;
using Action = SetSPssLogic::Action;

SetSPssController::SetSPssController(LockServices& lock, QObject* parent)
    : SecurityTableScreen(lock, QStringLiteral("myTableview"), 30, parent)
    , m_logic(lock)
{
}

QList<TableViewCell*> SetSPssController::makeRows()
{
    // Left without text here, since its wording depends on whether a passcode is on.
    m_firstCell = SecurityLook::makeCell(m_lock.screens().theme, "firstCell", QString());
    m_firstLbel = m_firstCell->textLabel();
    m_secondCell = SecurityLook::makeCell(m_lock.screens().theme, "secondCell", QStringLiteral("Change simple password"));
    return {m_firstCell, m_secondCell};
}

void SetSPssController::viewDidLoad()
{
    navigationItem()->setTitle(QStringLiteral("Simple Password"));
}

void SetSPssController::viewWillAppear(bool animated)
{
    platform::ViewController::viewWillAppear(animated);
    initData();
}

void SetSPssController::initData()
{
    table()->reloadData();
}

int SetSPssController::tableView_numberOfRowsInSection(TableView*, int)
{
    // A reload asks for the row count, so setting the text here keeps wording and count in step,
    // also after turning off.
    m_firstLbel->setText(m_logic.firstText());
    return m_logic.numberOfRows();
}

TableViewCell* SetSPssController::tableView_cellForRowAtIndexPath(TableView* tableView, const IndexPath& indexPath)
{
    TableViewCell* cell = indexPath.row == 0 ? m_firstCell : m_secondCell;
    // The row may wait in the reuse queue since the last reload.
    tableView->dequeueReusableCellWithIdentifier(cell->reuseIdentifier());
    SecurityLook::applyLook(m_lock.screens().theme, cell, false);
    return cell;
}

void SetSPssController::tableView_didSelectRowAtIndexPath(TableView* tableView, const IndexPath& indexPath)
{
    tableView->deselectRowAtIndexPath(indexPath, true);
    switch (m_logic.selectRow(indexPath.row)) {
    case Action::AddPasscode:
        // An add, mode 0, starts at step 1, whereas a change, mode 1, starts at step 0.
        if (navigationController())
            navigationController()->pushViewController(makeKeypad(0, 1), true);
        break;
    case Action::ChangePasscode:
        if (navigationController())
            navigationController()->pushViewController(makeKeypad(1, 0), true);
        break;
    case Action::TurnedOff:
        tableView->reloadData();
        break;
    case Action::None:
        break;
    }
}

platform::ViewController* SetSPssController::makeKeypad(int mode, int step)
{
    auto* keypad = new ChageSPssController(m_lock);
    keypad->setSelIndex(step);
    keypad->setMode(mode);
    keypad->setSetSPassContor(this);
    keypad->setBackStly(1);
    return keypad;
}
