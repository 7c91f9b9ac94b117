/*
 * Runs the attempt-limit settings: one cell that turns the limit on or off, and two cells that
 * show its values and open the option picker. The values shown pass through initData, which has
 * the logic refresh itself, writes the texts into the fixed cells and reloads the table. It runs
 * each time the screen appears and after each toggle; the picker stores its choice itself and
 * pops, so the new value is picked up on return.
 */
#include "lock/security/TryTimesController.h"

#include "lock/LockServices.h"
#include "lock/security/PassSelectController.h"
#include "lock/security/SecurityLook.h"
#include "shared/Theme.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/NavigationItem.h"
#include "platform/ui/TableView.h"

#include <QLabel>

using platform::IndexPath;
using platform::TableView;
using platform::TableViewCell;

TryTimesController::TryTimesController(LockServices& lock, QObject* parent)
    : SecurityTableScreen(lock, QStringLiteral("myTableView"), 10, parent)
    , m_logic(lock)
{
}

QList<TableViewCell*> TryTimesController::makeRows()
{
    m_swichLimitCell = SecurityLook::makeCell(m_lock.screens().theme, "swichLimitCell", QString());
    m_swichLimitLbel = m_swichLimitCell->textLabel();
    // The label pointers handed to makeCell here and below receive the value labels that initData
    // fills in.
    m_tryAttempCell = SecurityLook::makeCell(m_lock.screens().theme, "tryAttempCell", QStringLiteral("Attempts"), &m_tryAttempLbel);
    m_lockMinCell = SecurityLook::makeCell(m_lock.screens().theme, "lockMinCell", QStringLiteral("Lock-out Minutes"), &m_lockMinLbel);
    return {m_swichLimitCell, m_tryAttempCell, m_lockMinCell};
}

void TryTimesController::viewDidLoad()
{
    navigationItem()->setTitle(QStringLiteral("Limit Attempts"));
}

void TryTimesController::viewWillAppear(bool animated)
{
    platform::ViewController::viewWillAppear(animated);
    initData();
}

void TryTimesController::initData()
{
    m_logic.initData();
    m_swichLimitLbel->setText(m_logic.swichLimitText());
    // The two value cells are written only while the limit is on; with it off they keep their old
    // texts.
    if (m_logic.isOnLimit()) {
        m_tryAttempLbel->setText(m_logic.tryAttempText());
        m_lockMinLbel->setText(m_logic.lockMinText());
        m_tryAttempCell->layoutSubviews();
        m_lockMinCell->layoutSubviews();
    }
    table()->reloadData();
}

int TryTimesController::numberOfSectionsInTableView(TableView*)
{
    return m_logic.numberOfSections();
}

int TryTimesController::tableView_numberOfRowsInSection(TableView*, int section)
{
    return TryTimesLogic::numberOfRowsInSection(section);
}

TableViewCell* TryTimesController::tableView_cellForRowAtIndexPath(TableView* tableView, const IndexPath& indexPath)
{
    // Section 0 holds just the limit cell; in the other section row 0 is the attempts and any
    // further row the lock-out minutes.
    TableViewCell* cell = indexPath.section == 0 ? m_swichLimitCell
                          : indexPath.row == 0   ? m_tryAttempCell
                                                 : m_lockMinCell;
    // The row may wait in the reuse queue since the last reload.
    tableView->dequeueReusableCellWithIdentifier(cell->reuseIdentifier());
    // The last argument is true for the section whose rows open a picker.
    SecurityLook::applyLook(m_lock.screens().theme, cell, indexPath.section == 1);
    return cell;
}

int TryTimesController::tableView_heightForFooterInSection(TableView*, int)
{
    // Together with the empty view below, this leaves no gap after a section.
    return 0;
}

QWidget* TryTimesController::tableView_viewForFooterInSection(TableView*, int)
{
    return SecurityLook::clearView(0, 0);
}

void TryTimesController::tableView_didSelectRowAtIndexPath(TableView* tableView, const IndexPath& indexPath)
{
    tableView->deselectRowAtIndexPath(indexPath, true);
    if (indexPath.section == 0) {
        m_logic.toggleLimit();
        // Refreshes at once, then returns so that a tap on the limit row does not go on to push a
        // picker.
        initData();
        return;
    }
    // The row decides the picker's mode, and with it the attribute that a choice is stored to.
    if (navigationController())
        navigationController()->pushViewController(makePicker(TryTimesLogic::pickerModeForRow(indexPath.row)), true);
}

platform::ViewController* TryTimesController::makePicker(int mode)
{
    return new PassSelectController(m_lock, mode);
}
