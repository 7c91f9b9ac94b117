/*
 * Shows the lock policy as a table of ready-made cells. makeRows builds the cells, the table
 * callbacks hand them out by section and row, and initData copies the logic's values into their
 * labels and switches, so the rows must exist before it runs. A tapped row is turned into a
 * destination and then a pushed screen, while a flipped switch goes straight to the logic. That
 * logic also keeps the new master password while the change steps lie on top of this screen.
 */
#include "lock/security/PassSecurityController.h"

#include "lock/LockServices.h"
#include "lock/security/ChageMPssController.h"
#include "lock/security/PassSelectController.h"
#include "lock/security/SecurityLook.h"
#include "shared/Theme.h"
#include "lock/security/SetSPssController.h"
#include "lock/security/TryTimesController.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/NavigationItem.h"
#include "platform/ui/Switch.h"
#include "platform/ui/TableView.h"

#include <QLabel>

using platform::IndexPath;
using platform::TableView;
using platform::TableViewCell;
using Destination = PassSecurityLogic::Destination;

namespace {
// The third section, counted from 0: the Erase Data row and the only footer with text.
constexpr int eraseSection = 2;
constexpr int eraseFooterHeight = 60;
}

PassSecurityController::PassSecurityController(LockServices& lock, QObject* parent)
    : SecurityTableScreen(lock, QStringLiteral("myTableView"), 10, parent)
    , m_logic(lock)
{
}

platform::Switch* PassSecurityController::makeSwitch(int tag)
{
    auto* sith = new platform::Switch;
    // The tag tells the shared handler which setting a switch stands for.
    sith->setProperty("tag", tag);
    connect(sith, &platform::Switch::valueChanged, this, [this, sith] { doSwitchBtn(sith); });
    return sith;
}

QList<TableViewCell*> PassSecurityController::makeRows()
{
    m_masterPssCell = SecurityLook::makeCell(m_lock.screens().theme, "masterPssCell", QStringLiteral("Change Master Password"));
    // The last argument receives the row's value label, which initData fills later. Rows without
    // it show no value.
    m_simplePssCell = SecurityLook::makeCell(m_lock.screens().theme, "simplePssCell", QStringLiteral("Simple Password"), &m_simpleTipLbel);
    m_limitAtempsCell = SecurityLook::makeCell(m_lock.screens().theme, "limitAtempsCell", QStringLiteral("Limit Attempts"), &m_limitAtempsLbel);
    m_autoLockCell = SecurityLook::makeCell(m_lock.screens().theme, "autoLockCell", QStringLiteral("Auto-Lock"), &m_autoLockLbel);
    m_clearClipCell = SecurityLook::makeCell(m_lock.screens().theme, "clearClipCell", QStringLiteral("Clear Clipboard"), &m_clearClipLbel);
    m_lockEixtCell = SecurityLook::makeCell(m_lock.screens().theme, "lockEixtCell", QStringLiteral("Lock on Exit"));
    m_lockEixtSith = makeSwitch(PassSecurityLogic::LockOnExitTag);
    m_lockEixtCell->setAccessoryView(m_lockEixtSith);
    m_eraseDataCell = SecurityLook::makeCell(m_lock.screens().theme, "eraseDataCell", QStringLiteral("Erase Data"));
    m_eraseDataSith = makeSwitch(PassSecurityLogic::EraseDataTag);
    m_eraseDataCell->setAccessoryView(m_eraseDataSith);
    return {m_masterPssCell, m_simplePssCell, m_limitAtempsCell, m_autoLockCell,
            m_clearClipCell, m_lockEixtCell, m_eraseDataCell};
}

void PassSecurityController::viewDidLoad()
{
    navigationItem()->setTitle(QStringLiteral("Security"));
    initData();
}

void PassSecurityController::viewDidAppear(bool animated)
{
    platform::ViewController::viewDidAppear(animated);
    // Runs at each appearance, so a value changed on a screen opened from here is up to date on
    // return.
    initData();
}

void PassSecurityController::initData()
{
    // The values are fetched as one set, then spread over four labels and two switches.
    const PassSecurityLogic::Values values = m_logic.initData();
    m_simpleTipLbel->setText(values.simpleTip);
    m_limitAtempsLbel->setText(values.limitAtemps);
    m_autoLockLbel->setText(values.autoLock);
    m_clearClipLbel->setText(values.clearClip);
    m_lockEixtSith->setOn(values.lockEixt);
    m_eraseDataSith->setOn(values.eraseData);
    // Value labels are sized to their text.
    for (TableViewCell* cell : {m_simplePssCell, m_limitAtempsCell, m_autoLockCell, m_clearClipCell})
        cell->layoutSubviews();
}

// The tag picks the setting and the switch's state is the wanted value: flipping Lock on Exit
// sends LockOnExitTag with the new state.
void PassSecurityController::doSwitchBtn(platform::Switch* sender)
{
    // A switch the store did not take goes back to what is stored.
    if (!m_logic.doSwitchBtn(sender->property("tag").toInt(), sender->isOn()))
        initData();
}

int PassSecurityController::numberOfSectionsInTableView(TableView*)
{
    // Section and row counts come from the logic while cellAt holds the cells, so adding a row
    // means changing both.
    return PassSecurityLogic::numberOfSections();
}

int PassSecurityController::tableView_numberOfRowsInSection(TableView*, int section)
{
    return PassSecurityLogic::numberOfRowsInSection(section);
}

TableViewCell* PassSecurityController::cellAt(const IndexPath& indexPath) const
{
    // Section 0 holds the two password rows, section 1 the four limits and timings, and any other
    // section gives Erase Data.
    switch (indexPath.section) {
    case 0:
        return indexPath.row == 0 ? m_masterPssCell : m_simplePssCell;
    case 1: {
        TableViewCell* const rows[] = {m_limitAtempsCell, m_autoLockCell, m_clearClipCell, m_lockEixtCell};
        // The row is clamped to the array: row 2 gives Clear Clipboard, and a row of 5 would give
        // Lock on Exit instead of reading past the end.
        return rows[qBound(0, indexPath.row, 3)];
    }
    default:
        return m_eraseDataCell;
    }
}

TableViewCell* PassSecurityController::tableView_cellForRowAtIndexPath(TableView* tableView, const IndexPath& indexPath)
{
    // The table always gets the cell built in makeRows. The dequeue below only takes it out of the
    // queue, and its result is not used.
    TableViewCell* cell = cellAt(indexPath);
    // The row may wait in the reuse queue since the last reload.
    tableView->dequeueReusableCellWithIdentifier(cell->reuseIdentifier());
    // Applied at each request, so the look follows the theme and whether this row opens a screen.
    SecurityLook::applyLook(m_lock.screens().theme, cell, PassSecurityLogic::opensScreen(indexPath.section, indexPath.row));
    return cell;
}

int PassSecurityController::tableView_heightForFooterInSection(TableView*, int section)
{
    // Section 2 gets 60 for its wrapped warning text; the other sections get 0, although a clear
    // view is still supplied for them.
    return section == eraseSection ? eraseFooterHeight : 0;
}

QWidget* PassSecurityController::tableView_viewForFooterInSection(TableView*, int section)
{
    if (section != eraseSection)
        return SecurityLook::clearView(320, 10);
    // The table drops its footers on reload; each reload gets a new one.
    auto* footer = new QLabel(
        QStringLiteral("Erase all data after 10 failed master password attempts. Warnings come from the 7th."));
    footer->setObjectName("foot1View");
    footer->setWordWrap(true);
    footer->setContentsMargins(15, 6, 15, 0);
    footer->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    footer->setStyleSheet(QStringLiteral("color: rgb(191, 191, 191); font-size: 13px;"));
    // Held weakly, so the member reads null once a dropped footer has been destroyed.
    m_foot1View = footer;
    return footer;
}

void PassSecurityController::tableView_didSelectRowAtIndexPath(TableView* tableView, const IndexPath& indexPath)
{
    // Done before the early return, so a row that opens nothing does not stay highlighted.
    tableView->deselectRowAtIndexPath(indexPath, true);
    const Destination destination = PassSecurityLogic::destination(indexPath.section, indexPath.row);
    // Checked before a screen is made, so none is created without a stack to take it.
    if (destination == Destination::None || !navigationController())
        return;
    if (platform::ViewController* screen = screenFor(destination))
        navigationController()->pushViewController(screen, true);
}

platform::ViewController* PassSecurityController::screenFor(Destination destination)
{
    // The phone's classes, in the order the template expects: password step, simple password,
    // attempt limit, picker. Another device overrides this method with its own four.
    return makeScreen<ChageMPssController, SetSPssController, TryTimesController, PassSelectController>(destination);
}
