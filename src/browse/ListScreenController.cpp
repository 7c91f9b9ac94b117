/*
 * Builds the root view with its table and makes the controller the table's data source and
 * delegate. loadView creates the table before it calls addViews and then layoutViews, so both
 * hooks can use it.
 */
#include "browse/ListScreenController.h"
#include "shared/Theme.h"

#include "browse/ListScreenParts.h"
#include "browse/BrowseContext.h"
#include "platform/ui/TableView.h"

#include <QWidget>

using platform::TableView;

ListScreenController::ListScreenController(BrowseContext& browse, QObject* parent)
    : ViewController(parent)
    , m_browse(browse)
{
}

platform::TableView* ListScreenController::myTableView()
{
    // Asking for the view first gets it loaded; m_tableView is null until loadView has run.
    view();
    return m_tableView;
}

void ListScreenController::loadView()
{
    auto* root = new QWidget;
    root->resize(320, 480);
    // Set before the hooks run, because a subclass's layoutViews may call view() itself.
    setView(root);
    root->setAutoFillBackground(true);
    QPalette palette = root->palette();
    palette.setColor(QPalette::Window, m_browse.screens.theme.appBgColor());
    root->setPalette(palette);

    m_tableView = new TableView(TableView::Style::Plain, root);
    m_tableView->setBackgroundColor(Qt::transparent);
    m_tableView->setSeparatorStyle(TableView::SeparatorStyle::None);
    m_tableView->setDataSource(this);
    m_tableView->setDelegate(this);
    addViews(root);
    layoutViews(root);
}

void ListScreenController::addViews(QWidget*) {}

int ListScreenController::tableView_heightForRowAtIndexPath(platform::TableView*, const platform::IndexPath&)
{
    return ListScreenParts::rowHeight;
}
