#pragma once

#include "platform/ui/TableViewDataSource.h"
#include "platform/ui/TableViewDelegate.h"
#include "platform/ui/ViewController.h"

struct BrowseContext;

namespace platform {
class TableView;
}

// A list screen: a 320x480 view on the theme's background with a plain,
// separator-less table that this screen feeds and answers. Subclasses add
// their other views, then place everything in layoutViews.
class ListScreenController : public platform::ViewController,
                             public platform::TableViewDataSource,
                             public platform::TableViewDelegate
{
    Q_OBJECT

public:
    platform::TableView* myTableView();

    int tableView_heightForRowAtIndexPath(platform::TableView* tableView, const platform::IndexPath& indexPath) override;

protected:
    ListScreenController(BrowseContext& browse, QObject* parent);

    void loadView() override;

    // Views over the table, made before the layout.
    virtual void addViews(QWidget* view);
    virtual void layoutViews(QWidget* view) = 0;

    BrowseContext& m_browse;

private:
    platform::TableView* m_tableView = nullptr;
};
