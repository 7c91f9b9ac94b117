#pragma once

#include "newitem/NewItemContext.h"
#include "newitem/SelDefutCateLogic.h"
#include "platform/ui/TableViewDataSource.h"
#include "platform/ui/TableViewDelegate.h"
#include "platform/ui/ViewController.h"

#include <QPointer>

class EditCateScreen;

namespace platform {
class TableView;
class TableViewCell;
}

// What the phone and tablet category choosers share: a table of the
// category sections with static rows before them (the phone's header row)
// and after them (the add-category row), rebuilt whenever it is about to
// appear and, while shown, on the sync's reload notification. A category row
// hands its category to the selector; the add-category row a new category's
// editor. The twins add their row look and say where picks go.
class SelDefutCateScreen : public platform::ViewController,
                           public platform::TableViewDataSource,
                           public platform::TableViewDelegate
{
    Q_OBJECT

public:
    SelDefutCateLogic& logic() { return m_logic; }
    platform::TableView* myTableView();
    // The add-category row while the table shows it.
    platform::TableViewCell* addCategCell() const { return m_addCategCell; }
    // The table section of the first category section.
    int firstCardSection() const { return m_firstCardSection; }

    void initData();

    int numberOfSectionsInTableView(platform::TableView* tableView) override;
    int tableView_numberOfRowsInSection(platform::TableView* tableView, int section) override;
    platform::TableViewCell* tableView_cellForRowAtIndexPath(platform::TableView* tableView,
                                                             const platform::IndexPath& indexPath) override;
    void tableView_didSelectRowAtIndexPath(platform::TableView* tableView, const platform::IndexPath& indexPath) override;

protected:
    SelDefutCateScreen(const NewItemContext& context, int firstCardSection, QObject* parent);

    void loadView() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidDisappear(bool animated) override;
    void viewDidLayoutSubviews() override;

    // The card of a table row, or none for a static row.
    std::shared_ptr<ItemUnitData> cardAt(const platform::IndexPath& indexPath) const;
    bool isAddSection(int section) const { return section == m_firstCardSection + m_logic.sectionCount(); }
    // The section name of a category section of the table.
    QString sectionName(int section) const;

    // Device parts.
    virtual void layoutViews(QWidget* root) = 0;
    virtual platform::TableViewCell* cardCell(platform::TableView* tableView, const ItemUnitData& card,
                                              const platform::IndexPath& indexPath) = 0;
    virtual void styleAddRow(platform::TableViewCell* cell) = 0;
    // The rows before the first category section (the phone's header row).
    virtual platform::TableViewCell* leadingRow() { return nullptr; }
    virtual void sendPick(const std::shared_ptr<Category_Plinvo>& category) = 0;
    virtual void sendPush(platform::ViewController* screen) = 0;
    // The device's category editor, not yet set up.
    virtual EditCateScreen* makeCategoryEditor() = 0;

    NewItemContext m_context;
    SelDefutCateLogic m_logic;

private:
    int m_firstCardSection;
    platform::TableView* m_tableView = nullptr;
    QPointer<platform::TableViewCell> m_addCategCell;
};
