/*
 * Gives the website-template chooser its phone form: the table fills the root, the rows take their
 * pictures from the theme, and a pick pushes an editor on the navigation stack. WebsiteScreen runs
 * the table and calls these hooks.
 */
#include "newitem/WebsiteController.h"

#include "browse/ListScreenParts.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/NavigationItem.h"
#include "platform/ui/TableView.h"
#include "shared/Theme.h"

WebsiteController::WebsiteController(const NewItemContext& context, QObject* parent)
    : WebsiteScreen(context, false, parent)
{
}

void WebsiteController::layoutViews(QWidget*)
{
    viewDidLayoutSubviews();
}

void WebsiteController::viewDidLayoutSubviews()
{
    QWidget* root = view();
    myTableView()->setGeometry(root->rect());
    // The letter index is placed from the table's geometry, so the table must be sized first.
    ListScreenParts::placeLetterIndex(csTableIndexView(), myTableView()->geometry());
}

void WebsiteController::viewDidLoad()
{
    navigationItem()->setTitle(QString());
    WebsiteScreen::viewDidLoad();
}

void WebsiteController::viewWillAppear(bool animated)
{
    WebsiteScreen::viewWillAppear(animated);
    if (platform::NavigationController* navigation = navigationController())
        navigation->setNavigationBarHidden(false);
}

void WebsiteController::styleAddRow(platform::TableViewCell* cell)
{
    cell->setBackgroundImage(m_context.screens.theme.tableAddImag());
}

void WebsiteController::styleTemplateRow(platform::TableViewCell* cell, bool lastRow)
{
    // A section's last row alone has a picture. The others clear theirs, because a reused cell may
    // have been a last row before.
    if (lastRow)
        cell->setBackgroundImage(m_context.screens.theme.tableCellImag());
    else
        cell->setBackgroundView(nullptr);
}

void WebsiteController::openEditor(const std::shared_ptr<Category_Plinvo>& category)
{
    platform::NavigationController* navigation = navigationController();
    // A pick needs both a navigation stack and an editor factory. The factory may also return
    // null, and then nothing is pushed.
    if (!navigation || !m_context.newItemEditor)
        return;
    if (platform::ViewController* editor = m_context.newItemEditor(category, m_delegate.get()))
        navigation->pushViewController(editor, true);
}
