/*
 * Builds the view shared by the table-based security screens and answers the table's questions
 * about heights and headers. loadView calls the virtual makeTitleBar and makeRows, so a subclass
 * adds its parts there and has its cells and labels ready before viewDidLoad uses them.
 */
#include "lock/security/SecurityTableScreen.h"

#include "lock/LockServices.h"
#include "lock/security/SecurityLook.h"
#include "shared/Theme.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/TableView.h"

#include <QVBoxLayout>

using platform::IndexPath;
using platform::TableView;
using platform::TableViewCell;

SecurityTableScreen::SecurityTableScreen(LockServices& lock, const QString& tableName, int headerSpacerHeight,
                                         QObject* parent)
    : platform::ViewController(parent)
    , m_lock(lock)
    , m_tableName(tableName)
    , m_headerSpacerHeight(headerSpacerHeight)
{
}

void SecurityTableScreen::loadView()
{
    auto* view = new QWidget;
    QVBoxLayout* column = SecurityLook::makeScreenColumn(m_lock.screens().theme, view, makeTitleBar());
    m_table = SecurityLook::makeTable(m_lock.screens().theme, m_tableName);
    column->addWidget(m_table, 1);
    // The view becomes the rows' parent, so they are owned even before the table shows them.
    for (TableViewCell* cell : makeRows()) {
        cell->setParent(view);
        cell->hide();
    }
    setView(view);
    // Connected last, because the data source methods of subclasses use the table and the fixed
    // rows.
    m_table->setDataSource(this);
    m_table->setDelegate(this);
}

void SecurityTableScreen::back()
{
    if (navigationController())
        navigationController()->popViewController(true);
}

int SecurityTableScreen::tableView_heightForRowAtIndexPath(TableView*, const IndexPath&)
{
    return 44;
}

int SecurityTableScreen::tableView_heightForHeaderInSection(TableView*, int)
{
    return 30;
}

QWidget* SecurityTableScreen::tableView_viewForHeaderInSection(TableView*, int)
{
    return SecurityLook::clearView(320, m_headerSpacerHeight);
}
