#include "lock/security/SetSPssController.h"

#include "core/AppDelegate.h"
#include "lock/ChageSPssController.h"
#include "lock/security/SecurityLook.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/NavigationItem.h"
#include "platform/ui/TableView.h"

#include <QLabel>
#include <QVBoxLayout>

using platform::IndexPath;
using platform::TableView;
using platform::TableViewCell;
using Action = SetSPssLogic::Action;

SetSPssController::SetSPssController(QObject* parent)
    : platform::ViewController(parent)
    , m_logic(AppDelegate::shared())
{
}

void SetSPssController::loadView()
{
    auto* view = new QWidget;
    SecurityLook::paintBackground(view);
    auto* column = new QVBoxLayout(view);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    if (QWidget* bar = makeTitleBar())
        column->addWidget(bar);
    m_myTableview = SecurityLook::makeTable("myTableview");
    column->addWidget(m_myTableview, 1);

    m_firstCell = SecurityLook::makeCell("firstCell", QString());
    m_firstLbel = m_firstCell->textLabel();
    m_secondCell = SecurityLook::makeCell("secondCell", QStringLiteral("Change simple password"));
    for (TableViewCell* cell : {m_firstCell, m_secondCell}) {
        cell->setParent(view);
        cell->hide();
    }
    setView(view);
    m_myTableview->setDataSource(this);
    m_myTableview->setDelegate(this);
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
    m_myTableview->reloadData();
}

int SetSPssController::tableView_numberOfRowsInSection(TableView*, int)
{
    m_firstLbel->setText(m_logic.firstText());
    return m_logic.numberOfRows();
}

TableViewCell* SetSPssController::tableView_cellForRowAtIndexPath(TableView* tableView, const IndexPath& indexPath)
{
    TableViewCell* cell = indexPath.row == 0 ? m_firstCell : m_secondCell;
    // The row may wait in the reuse queue since the last reload.
    tableView->dequeueReusableCellWithIdentifier(cell->reuseIdentifier());
    SecurityLook::applyLook(cell, false);
    return cell;
}

int SetSPssController::tableView_heightForRowAtIndexPath(TableView*, const IndexPath&)
{
    return 44;
}

int SetSPssController::tableView_heightForHeaderInSection(TableView*, int)
{
    return 30;
}

QWidget* SetSPssController::tableView_viewForHeaderInSection(TableView*, int)
{
    return SecurityLook::clearView(320, 30);
}

void SetSPssController::tableView_didSelectRowAtIndexPath(TableView* tableView, const IndexPath& indexPath)
{
    tableView->deselectRowAtIndexPath(indexPath, true);
    switch (m_logic.selectRow(indexPath.row)) {
    case Action::AddPasscode:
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
    auto* keypad = new ChageSPssController;
    keypad->setSelIndex(step);
    keypad->setMode(mode);
    keypad->setSetSPassContor(this);
    keypad->setBackStly(1);
    return keypad;
}
