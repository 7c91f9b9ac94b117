#pragma once

#include "newitem/NewItemContext.h"
#include "platform/ui/TableViewDataSource.h"
#include "platform/ui/TableViewDelegate.h"
#include "platform/ui/ViewController.h"
#include "shared/CSTableViewIndexDelegate.h"

#include <QPointer>

class CSTableViewIndex;
class DefaultWebsiteHelp;

namespace platform {
class TableView;
class TableViewCell;
}

// What the phone and tablet website-template choosers share: the generic
// Website row, then the website templates in letter sections with a side
// letter index, read from the template keeper at every table callback. A
// pick starts a new item of the picked category; the twins say where its
// editor goes.
class WebsiteScreen : public platform::ViewController,
                      public platform::TableViewDataSource,
                      public platform::TableViewDelegate,
                      public CSTableViewIndexDelegate
{
    Q_OBJECT

public:
    platform::TableView* myTableView();
    CSTableViewIndex* csTableIndexView();
    // The generic Website row while the table shows it.
    platform::TableViewCell* addProperCell() const { return m_addProperCell; }
    // The category of a row, or none.
    std::shared_ptr<Category_Plinvo> categoryAt(const platform::IndexPath& indexPath) const;

    int numberOfSectionsInTableView(platform::TableView* tableView) override;
    int tableView_numberOfRowsInSection(platform::TableView* tableView, int section) override;
    platform::TableViewCell* tableView_cellForRowAtIndexPath(platform::TableView* tableView,
                                                             const platform::IndexPath& indexPath) override;
    void tableView_didSelectRowAtIndexPath(platform::TableView* tableView, const platform::IndexPath& indexPath) override;
    int tableView_heightForRowAtIndexPath(platform::TableView* tableView, const platform::IndexPath& indexPath) override;
    int tableView_heightForHeaderInSection(platform::TableView* tableView, int section) override;
    int tableView_heightForFooterInSection(platform::TableView* tableView, int section) override;
    QWidget* tableView_viewForHeaderInSection(platform::TableView* tableView, int section) override;
    QWidget* tableView_viewForFooterInSection(platform::TableView* tableView, int section) override;

    QStringList tableViewIndexTitle(CSTableViewIndex* tableViewIndex) override;
    void tableViewIndex(CSTableViewIndex* tableViewIndex, int index, const QString& title) override;

protected:
    WebsiteScreen(const NewItemContext& context, bool tablet, QObject* parent);

    void loadView() override;
    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;

    DefaultWebsiteHelp& keeper() const;

    // Device parts.
    virtual void layoutViews(QWidget* root) = 0;
    virtual void styleAddRow(platform::TableViewCell* cell) = 0;
    virtual void styleTemplateRow(platform::TableViewCell* cell, bool lastRow) = 0;
    virtual void openEditor(const std::shared_ptr<Category_Plinvo>& category) = 0;

    NewItemContext m_context;

private:
    bool m_tablet;
    platform::TableView* m_tableView = nullptr;
    CSTableViewIndex* m_indexView = nullptr;
    QPointer<platform::TableViewCell> m_addProperCell;
};
