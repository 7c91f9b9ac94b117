#include "categories/CategoryTableParts.h"

#include "platform/ui/TableView.h"

#include <QColor>
#include <QPalette>
#include <QWidget>

namespace CategoryTableParts {

void paint(QWidget* view, const QColor& color)
{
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

} // namespace CategoryTableParts
