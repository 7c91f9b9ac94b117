/*
 * Fits the shared category editor to a navigation bar: the bar's buttons call the base class's
 * cancel and save, and the table fills the whole view. Loading, editing and saving stay in the
 * base class, which calls the overrides here for layout, title and icon picker.
 */
#include "categories/EditCateController.h"

#include "categories/SelectIconViewController.h"
#include "shared/ViewSnapshot.h"
#include "platform/ui/BarButtonItem.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/NavigationItem.h"
#include "platform/ui/TableView.h"

EditCateController::EditCateController(const ScreenContext& screens, const RootHooks& root, QObject* parent)
    : EditCateScreen(screens, root, parent)
{
}

void EditCateController::layoutViews(QWidget*)
{
    viewDidLayoutSubviews();
}

void EditCateController::viewDidLayoutSubviews()
{
    if (QWidget* table = myTableView())
        table->setGeometry(view()->rect());
}

void EditCateController::viewDidLoad()
{
    navigationItem()->setLeftBarButtonItem(new platform::BarButtonItem(QStringLiteral("Cancel"), [this] { cancel(); }));
    navigationItem()->setRightBarButtonItem(new platform::BarButtonItem(QStringLiteral("Save"), [this] { save(); }));
    EditCateScreen::viewDidLoad();
}

void EditCateController::viewWillAppear(bool animated)
{
    EditCateScreen::viewWillAppear(animated);
    // The hook is optional, so the editor also works under a root that sets none.
    if (m_root.setControllViewFrame_isFull)
        m_root.setControllViewFrame_isFull(true);
}

void EditCateController::setTitleText(const QString& title)
{
    setTitle(title);
    navigationItem()->setTitle(title);
}

SelectIconScreen* EditCateController::makeIconPicker()
{
    // The picture is taken before the picker exists, so it shows the editor with its bar.
    if (platform::NavigationController* navigation = navigationController())
        m_screens.snapshot.setM_cropViewImage(ViewSnapshot::m_imageWithView(navigation->view()));
    return new SelectIconViewController(m_screens);
}
