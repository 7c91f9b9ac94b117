/*
 * Shows the values of one lock-policy attribute as a table and stores the tapped one. The mode
 * must be set before the view loads, because viewDidLoad runs initData, which has the logic fill
 * title, options and mark for that mode and then reloads the table. A tap goes to the logic's
 * selectRow and then pops the screen, so the mark is not redrawn here.
 */
#include "lock/security/PassSelectController.h"

#include "lock/LockServices.h"
#include "lock/security/SecurityLook.h"
#include "shared/Theme.h"
#include "platform/ui/Color.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/NavigationItem.h"
#include "platform/ui/TableView.h"

#include <QLabel>

using platform::IndexPath;
using platform::TableView;
using platform::TableViewCell;

PassSelectController::PassSelectController(LockServices& lock, int stlyMode, QObject* parent)
    : SecurityTableScreen(lock, QStringLiteral("myTableView"), 10, parent)
    , m_logic(lock, stlyMode)
{
}

void PassSelectController::viewDidLoad()
{
    initData();
}

void PassSelectController::initData()
{
    m_logic.initData();
    showTitle(m_logic.title());
    table()->reloadData();
}

void PassSelectController::showTitle(const QString& title)
{
    navigationItem()->setTitle(title);
}

int PassSelectController::tableView_numberOfRowsInSection(TableView*, int)
{
    return m_logic.IndexNum();
}

TableViewCell* PassSelectController::tableView_cellForRowAtIndexPath(TableView* tableView, const IndexPath& indexPath)
{
    const QString identifier = QStringLiteral("PassCell");
    TableViewCell* cell = tableView->dequeueReusableCellWithIdentifier(identifier);
    if (!cell) {
        cell = SecurityLook::makeCell(m_lock.screens().theme, identifier, QString());
    }
    cell->textLabel()->setText(m_logic.dataArray().value(indexPath.row));
    // A reused cell may still carry the check of another row, so the other branch has to clear the
    // accessory.
    if (indexPath.row == m_logic.sel_Index())
        cell->setAccessoryView(new platform::ImageView(m_lock.screens().theme.cellCheckImge()));
    else
        cell->setAccessoryView(nullptr);
    SecurityLook::applyLook(m_lock.screens().theme, cell, false);
    return cell;
}

void PassSelectController::tableView_didSelectRowAtIndexPath(TableView* tableView, const IndexPath& indexPath)
{
    tableView->deselectRowAtIndexPath(indexPath, true);
    m_logic.selectRow(indexPath.row);
    // Goes back also when the marked row was tapped and nothing was stored.
    if (navigationController())
        navigationController()->popViewController(true);
}
