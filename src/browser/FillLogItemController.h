#pragma once

#include "browser/FillSections.h"
#include "platform/ui/DelegatePointer.h"
#include "platform/ui/TableViewDataSource.h"
#include "platform/ui/TableViewDelegate.h"
#include "platform/ui/ViewController.h"

#include <QPointer>

#include "browser/DoGetFillLogItemDelegate.h"
struct BrowserContext;

namespace platform {
class Button;
class TableView;
}

// The fill picker of both devices: every Website, Credit Card and Contact
// item in three sections whose index is the fill mode. A tap picks the row's
// item for the browser; the row's icon button shows the item read-only.
class FillLogItemController : public platform::ViewController,
                              public platform::TableViewDataSource,
                              public platform::TableViewDelegate
{
    Q_OBJECT

public:
    explicit FillLogItemController(BrowserContext& context, QObject* parent = nullptr);
    ~FillLogItemController() override;

    DoGetFillLogItemDelegate* delegate() const { return m_delegate.get(); }
    void setDelegate(DoGetFillLogItemDelegate* delegate) { m_delegate = delegate; }
    platform::TableView* myTableView();
    const QList<FillSections::Section>& cateArray() const { return m_cateArray; }

    // Rebuilds the three sections and reloads the table.
    void initData();
    void cancel();
    // Shows the item of the row whose button was tapped, read-only.
    void doCellBtn(platform::Button* sender);

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidLayoutSubviews() override;
    void viewDidDisappear(bool animated) override;

    int numberOfSectionsInTableView(platform::TableView* tableView) override;
    int tableView_numberOfRowsInSection(platform::TableView* tableView, int section) override;
    platform::TableViewCell* tableView_cellForRowAtIndexPath(platform::TableView* tableView,
                                                             const platform::IndexPath& indexPath) override;
    int tableView_heightForRowAtIndexPath(platform::TableView* tableView, const platform::IndexPath& indexPath) override;
    int tableView_heightForHeaderInSection(platform::TableView* tableView, int section) override;
    int tableView_heightForFooterInSection(platform::TableView* tableView, int section) override;
    QWidget* tableView_viewForHeaderInSection(platform::TableView* tableView, int section) override;
    QWidget* tableView_viewForFooterInSection(platform::TableView* tableView, int section) override;
    void tableView_didSelectRowAtIndexPath(platform::TableView* tableView, const platform::IndexPath& indexPath) override;

protected:
    void loadView() override;

private:
    BrowserContext& m_context;
    FillSections m_sections;
    QList<FillSections::Section> m_cateArray;
    platform::DelegatePointer<DoGetFillLogItemDelegate> m_delegate;
    QPointer<platform::TableView> m_myTableView;
};
