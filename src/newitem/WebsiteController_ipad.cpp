/*
 * Gives the website-template chooser its tablet form, with a title bar on top and the table and
 * letter index sharing the space below it. A pick arrives from WebsiteScreen in openEditor, which
 * hands the category to the add pane and afterwards takes the navigation stack back to its first
 * screen.
 */
#include "newitem/WebsiteController_ipad.h"

#include "browse/ListScreenParts.h"
#include "platform/app/Timer.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/TableView.h"
#include "newitem/SelectorParts.h"
#include "shared/TabletTitleBar.h"

#include <QPointer>

namespace {
platform::Image websiteCellPicture(const QString& name)
{
    return platform::Image::named(name).stretchableImage(50, 10);
}
} // namespace

WebsiteController_ipad::WebsiteController_ipad(const NewItemContext& context, QObject* parent)
    : WebsiteScreen(context, true, parent)
{
}

void WebsiteController_ipad::layoutViews(QWidget* root)
{
    m_titleBar = TabletTitleBar::make(QStringLiteral("Website"), [this] { back(); });
    m_titleBar->setParent(root);
    viewDidLayoutSubviews();
}

void WebsiteController_ipad::viewDidLayoutSubviews()
{
    // The bar is made in layoutViews, so a layout pass that comes earlier has nothing to place.
    if (!m_titleBar)
        return;
    QWidget* root = view();
    m_titleBar->setGeometry(0, 0, root->width(), TabletTitleBar::Height);
    // The bar's height is taken off the root's height as well as added to the top; otherwise the
    // last rows would run out below the root.
    const QRect below(0, TabletTitleBar::Height, root->width(), root->height() - TabletTitleBar::Height);
    myTableView()->setGeometry(below);
    ListScreenParts::placeLetterIndex(csTableIndexView(), below);
}

void WebsiteController_ipad::back()
{
    if (platform::NavigationController* navigation = navigationController())
        navigation->popViewController(true);
}

void WebsiteController_ipad::styleAddRow(platform::TableViewCell* cell)
{
    cell->setBackgroundImage(websiteCellPicture(QStringLiteral("cell_show3_320_44.png")));
}

void WebsiteController_ipad::styleTemplateRow(platform::TableViewCell* cell, bool lastRow)
{
    // Both cases set a picture, so a reused cell cannot keep the one from its earlier position.
    cell->setBackgroundImage(
        websiteCellPicture(lastRow ? QStringLiteral("cell_show3_320_44.png") : QStringLiteral("cell_show2_320_44.png")));
}

void WebsiteController_ipad::openEditor(const std::shared_ptr<Category_Plinvo>& category)
{
    SelectorParts::openAddPane(m_context, category);
    // The selector shows its own first screen when the panel opens again.
    QPointer<platform::NavigationController> navigation = navigationController();
    // The zero delay lets the row selection that led here return before the pop takes this screen
    // off the stack. The QPointer covers a stack that is destroyed in the meantime.
    platform::Timer::performAfterDelay(0, this, [navigation] {
        if (navigation)
            navigation->popToRootViewController(false);
    });
}
