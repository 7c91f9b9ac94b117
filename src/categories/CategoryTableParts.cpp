/*
 * Makes the plain building blocks of table screens: a root, a table wired to its data source and
 * delegate, clear spacers and a tablet head. The functions keep no state, and a widget made
 * without a parent here belongs to the caller.
 */
#include "categories/CategoryTableParts.h"

#include "platform/ui/Button.h"
#include "platform/ui/TableView.h"
#include "shared/ListCellLook.h"

#include <QColor>
#include <QLabel>
#include <QPalette>
#include <QWidget>

namespace CategoryTableParts {

void paint(QWidget* view, const QColor& color)
{
    // A fully clear colour turns the fill off; with alpha above 0 Qt fills the view from the
    // palette's Window colour set below.
    view->setAutoFillBackground(color.alpha() > 0);
    QPalette palette = view->palette();
    palette.setColor(QPalette::Window, color);
    view->setPalette(palette);
}

QWidget* makeRoot(const QColor& background)
{
    auto* root = new QWidget;
    root->resize(320, 480);
    paint(root, background);
    return root;
}

platform::TableView* makeTable(QWidget* root, platform::TableViewDataSource* dataSource,
                               platform::TableViewDelegate* delegate)
{
    auto* table = new platform::TableView(platform::TableView::Style::Plain, root);
    table->setObjectName(QStringLiteral("myTableView"));
    table->setBackgroundColor(Qt::transparent);
    table->setSeparatorStyle(platform::TableView::SeparatorStyle::None);
    table->setDataSource(dataSource);
    table->setDelegate(delegate);
    return table;
}

QWidget* clearView(int height)
{
    auto* view = new QWidget;
    view->resize(320, height);
    return view;
}

TabletHead makeTabletHead(QWidget* view)
{
    // Title and button are children of head, so moving, hiding or deleting head takes them along.
    // No positions are set here; placing them is left to the caller.
    auto* head = new QWidget(view);
    auto* title = new QLabel(head);
    title->setObjectName(QStringLiteral("naviTittleLbel"));
    ListCellLook::styleMainLabel(title);
    title->setAlignment(Qt::AlignCenter);
    auto* cancel = new platform::Button(QStringLiteral("Cancel"), head);
    cancel->setObjectName(QStringLiteral("cancelBtn"));
    cancel->setTitleColor(Qt::white);
    return {head, title, cancel};
}

} // namespace CategoryTableParts
