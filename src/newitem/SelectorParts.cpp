/*
 * Shared steps of the selector screens: swapping and sizing child views, building their table and
 * opening the tablet's new-item editor. The functions keep no state of their own and work on the
 * views and callbacks handed in.
 */
#include "newitem/SelectorParts.h"

#include "newitem/NewItemContext.h"
#include "platform/ui/TableView.h"
#include "platform/ui/ViewController.h"

#include <QWidget>

namespace SelectorParts {

void switchChild(platform::ViewController* shown, platform::ViewController* hidden, QWidget* area)
{
    // Asking isViewLoaded first keeps view() from loading a screen only to hide it. A view that
    // sits in some other parent is left there.
    if (hidden && hidden->isViewLoaded() && hidden->view()->parentWidget() == area)
        hidden->removeViewFromSuperview();
    if (!shown)
        return;
    shown->view()->setGeometry(area->rect());
    // A view already visible in area is just resized, so repeated switches do not show it again.
    if (shown->view()->parentWidget() != area || shown->view()->isHidden())
        shown->showViewIn(area);
}

void sizeChildren(const QList<platform::ViewController*>& children, QWidget* area)
{
    for (platform::ViewController* child : children) {
        // Children not loaded yet are skipped; switchChild sizes them when they are first shown.
        if (child && child->isViewLoaded())
            child->view()->setGeometry(area->rect());
    }
}

platform::TableView* makeTable(QWidget* root, platform::TableViewDataSource* source,
                               platform::TableViewDelegate* delegate)
{
    auto* table = new platform::TableView(platform::TableView::Style::Plain, root);
    table->setObjectName(QStringLiteral("myTableView"));
    table->setBackgroundColor(Qt::transparent);
    table->setSeparatorStyle(platform::TableView::SeparatorStyle::None);
    table->setDataSource(source);
    table->setDelegate(delegate);
    return table;
}

void openAddPane(const NewItemContext& context, const std::shared_ptr<Category_Plinvo>& category)
{
    // Without an editor factory nothing happens and the panel stays open. The two callbacks below
    // are optional, each on its own.
    if (!context.newItemEditor_ipad)
        return;
    EditLogItemScreen_ipad* editor = context.newItemEditor_ipad(category);
    if (context.showAddPane)
        context.showAddPane(editor);
    if (context.mainControlPop)
        context.mainControlPop();
}

} // namespace SelectorParts
