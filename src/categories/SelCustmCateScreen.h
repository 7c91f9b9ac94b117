#pragma once

#include "categories/SelCustmCateLogic.h"
#include "shared/RootHooks.h"
#include "shared/ScreenContext.h"
#include "platform/ui/AlertViewDelegate.h"
#include "platform/ui/TableViewDataSource.h"
#include "platform/ui/TableViewDelegate.h"
#include "platform/ui/ViewController.h"

#include <QPointer>

class EditCateScreen;
class SelCategoryDelegate_ipad;

namespace platform {
class TableView;
class TableViewCell;
}

// What the phone and tablet custom-category lists share: the add-category
// row and one row per user category in their order, always editable;
// opening the category editor, deleting a category with its items after a
// question, and reordering by dragging. The twins add their sections, row
// looks and the editor they open.
class SelCustmCateScreen : public platform::ViewController,
                           public platform::TableViewDataSource,
                           public platform::TableViewDelegate,
                           public platform::AlertViewDelegate
{
    Q_OBJECT

public:
    SelCustmCateLogic& logic() { return m_logic; }
    platform::TableView* myTableView();
    platform::TableViewCell* addCategCell();
    std::shared_ptr<Category_Plinvo> editCategory() const { return m_editCategory; }

    void initData();
    // Where the category rows start, and the path of the category at index.
    int categorySection() const { return m_categorySection; }
    platform::IndexPath pathOfCategory(int index) const { return {m_categorySection, index + 1}; }

    // Tables
    int numberOfSectionsInTableView(platform::TableView* tableView) override;
    int tableView_numberOfRowsInSection(platform::TableView* tableView, int section) override;
    platform::TableViewCell* tableView_cellForRowAtIndexPath(platform::TableView* tableView,
                                                             const platform::IndexPath& indexPath) override;
    void tableView_didSelectRowAtIndexPath(platform::TableView* tableView, const platform::IndexPath& indexPath) override;
    bool tableView_canEditRowAtIndexPath(platform::TableView* tableView, const platform::IndexPath& indexPath) override;
    bool tableView_canMoveRowAtIndexPath(platform::TableView* tableView, const platform::IndexPath& indexPath) override;
    platform::EditingStyle tableView_editingStyleForRowAtIndexPath(platform::TableView* tableView,
                                                                   const platform::IndexPath& indexPath) override;
    void tableView_commitEditingStyle_forRowAtIndexPath(platform::TableView* tableView, platform::EditingStyle style,
                                                        const platform::IndexPath& indexPath) override;
    platform::IndexPath tableView_targetIndexPathForMoveFromRowAtIndexPath_toProposedIndexPath(
        platform::TableView* tableView, const platform::IndexPath& from, const platform::IndexPath& proposed) override;
    void tableView_moveRowAtIndexPath_toIndexPath(platform::TableView* tableView, const platform::IndexPath& from,
                                                 const platform::IndexPath& to) override;
    int tableView_heightForRowAtIndexPath(platform::TableView* tableView, const platform::IndexPath& indexPath) override;

    void alertView_clickedButtonAtIndex(platform::AlertView* alertView, int buttonIndex) override;

protected:
    SelCustmCateScreen(const ScreenContext& screens, const RootHooks& root, int categorySection, QObject* parent);

    void loadView() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidDisappear(bool animated) override;
    void viewDidLayoutSubviews() override;

    // Device parts.
    virtual SelCategoryDelegate_ipad* selector() const = 0;
    virtual EditCateScreen* makeEditor() = 0;
    // A row of a section before the category section (the phone header).
    virtual platform::TableViewCell* leadingRow(int) { return nullptr; }
    virtual platform::TableViewCell* categoryRow(platform::TableView* tableView, int index) = 0;
    virtual void styleAddRow(platform::TableViewCell* cell) = 0;
    virtual void afterDelete() {}

    ScreenContext m_screens;
    RootHooks m_root;
    SelCustmCateLogic m_logic;

private:
    void openEditor(const std::shared_ptr<Category_Plinvo>& category);
    // The list index of a category row, or -1.
    int indexOfRow(const platform::IndexPath& path) const;

    int m_categorySection;
    platform::TableView* m_tableView = nullptr;
    QPointer<platform::TableViewCell> m_addCategCell;
    std::shared_ptr<Category_Plinvo> m_editCategory;
};
