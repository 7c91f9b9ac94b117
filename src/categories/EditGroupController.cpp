/*
 * Fits the shared group manager to a navigation bar, with the table filling the view below it. The
 * base screen drives the flow and calls back here for layout, the Edit / Done button and the row
 * backgrounds. The bar buttons lead to cancel() and editOrDone(), and backStly decides whether
 * closing dismisses a modal or pops a stack.
 */
#include "categories/EditGroupController.h"

#include "shared/Theme.h"
#include "platform/ui/BarButtonItem.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/NavigationItem.h"
#include "platform/ui/TableView.h"

#include <QWidget>

EditGroupController::EditGroupController(const ScreenContext& screens, const RootHooks& root, QObject* parent)
    : EditGroupScreen(screens, root, false, parent)
{
}

void EditGroupController::layoutViews(QWidget*)
{
    viewDidLayoutSubviews();
}

void EditGroupController::viewDidLayoutSubviews()
{
    if (QWidget* table = myTableView())
        table->setGeometry(view()->rect());
}

void EditGroupController::viewDidLoad()
{
    setTitle(QStringLiteral("Groups"));
    navigationItem()->setTitle(QStringLiteral("Groups"));
    navigationItem()->setLeftBarButtonItem(new platform::BarButtonItem(QStringLiteral("Cancel"), [this] { cancel(); }));
    EditGroupScreen::viewDidLoad();
}

void EditGroupController::showEditSwitch(bool editing)
{
    navigationItem()->setRightBarButtonItem(
        new platform::BarButtonItem(editing ? QStringLiteral("Done") : QStringLiteral("Edit"), [this] { editOrDone(); }));
}

void EditGroupController::styleRow(platform::TableViewCell* cell, int row)
{
    // Group cells are reused, so a middle row clears its background; otherwise it could keep the
    // image from when it was the last row.
    if (row == 0)
        cell->setBackgroundImage(m_screens.theme.tableAddImag());
    else if (row == m_logic.numberOfRows() - 1)
        cell->setBackgroundImage(m_screens.theme.tableCellImag());
    else
        cell->setBackgroundView(nullptr);
}

void EditGroupController::cancel()
{
    // Ends an open rename while the screen is still up, so the typed name is saved before closing.
    endRename();
    if (m_logic.backStly == 1) {
        dismissViewController(true);
        return;
    }
    if (platform::NavigationController* navigation = navigationController())
        navigation->popViewController(true);
}

void EditGroupController::viewDidDisappear(bool animated)
{
    EditGroupScreen::viewDidDisappear(animated);
    // Only the modal style reports back to the root, and only if the root has set this hook.
    if (m_logic.backStly == 1 && m_root.setControllViewFrame_isFull)
        m_root.setControllViewFrame_isFull(false);
}
