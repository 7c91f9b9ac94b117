#include "lock/security/PassSelectController.h"

#include "core/AppDelegate.h"
#include "lock/security/SecurityLook.h"
#include "platform/ui/Color.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/NavigationItem.h"
#include "platform/ui/TableView.h"

#include <QLabel>

using platform::IndexPath;
using platform::TableView;
using platform::TableViewCell;

PassSelectController::PassSelectController(int stlyMode, QObject* parent)
    : SecurityTableScreen(QStringLiteral("myTableView"), 10, parent)
    , m_logic(AppDelegate::shared(), stlyMode)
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
        cell = SecurityLook::makeCell(identifier, QString());
    }
    cell->textLabel()->setText(m_logic.dataArray().value(indexPath.row));
    AppDelegate* app = AppDelegate::shared();
    if (indexPath.row == m_logic.sel_Index() && app)
        cell->setAccessoryView(new platform::ImageView(app->cellCheckImge()));
    else
        cell->setAccessoryView(nullptr);
    SecurityLook::applyLook(cell, false);
    return cell;
}

void PassSelectController::tableView_didSelectRowAtIndexPath(TableView* tableView, const IndexPath& indexPath)
{
    tableView->deselectRowAtIndexPath(indexPath, true);
    m_logic.selectRow(indexPath.row);
    if (navigationController())
        navigationController()->popViewController(true);
}
