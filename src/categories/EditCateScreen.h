#pragma once

#include "categories/DoSaveCategoryDelegate.h"
#include "categories/EditCateLogic.h"
#include "categories/getSelectIconDelegate.h"
#include "shared/RootHooks.h"
#include "shared/ScreenContext.h"
#include "platform/ui/ActionSheetDelegate.h"
#include "platform/ui/DelegatePointer.h"
#include "platform/ui/TableViewDataSource.h"
#include "platform/ui/TableViewDelegate.h"
#include "platform/ui/Button.h"
#include "platform/ui/TextField.h"
#include "platform/ui/TextFieldDelegate.h"
#include "platform/ui/ViewController.h"

#include <QPointer>

class SelectIconScreen;

namespace platform {
class Button;
class TableView;
class TableViewCell;
class TextField;
}

// What the phone and tablet category editors share: the header row with the
// name field and the icon button, the template rows with their names, the
// add-field row, and Save and Cancel. The twins add their bars, the icon
// picker they open and what follows a save.
class EditCateScreen : public platform::ViewController,
                       public platform::TableViewDataSource,
                       public platform::TableViewDelegate,
                       public platform::TextFieldDelegate,
                       public platform::ActionSheetDelegate,
                       public getSelectIconDelegate
{
    Q_OBJECT

public:
    EditCateLogic& logic() { return m_logic; }

    // Set by the opener before the screen shows; none makes a new category.
    void setEditCategory(const std::shared_ptr<Category_Plinvo>& category) { m_logic.editCategory = category; }
    void setDelegate(DoSaveCategoryDelegate* delegate) { m_delegate = delegate; }

    platform::TableView* myTableView();
    platform::TextField* headField();
    platform::Button* iconBtn();
    platform::TableViewCell* addProperCell();
    platform::TextField* currentField() const { return m_currentField; }
    // The name field of the template row at index, while it is in sight.
    platform::TextField* propertyField(int index);

    void save();
    void cancel();
    void doSelIconBtn();
    void saveIconName(const QString& iconName) override;
    void addPropertyAction();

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
    int tableView_heightForHeaderInSection(platform::TableView* tableView, int section) override;
    QWidget* tableView_viewForHeaderInSection(platform::TableView* tableView, int section) override;
    void scrollViewWillBeginDragging(platform::TableView* tableView) override;

    // Name fields
    void textFieldDidBeginEditing(platform::TextField* textField) override;
    void textFieldDidEndEditing(platform::TextField* textField) override;
    bool textFieldShouldReturn(platform::TextField* textField) override;

    void actionSheet_clickedButtonAtIndex(platform::ActionSheet* actionSheet, int buttonIndex) override;

protected:
    EditCateScreen(const ScreenContext& screens, const RootHooks& root, QObject* parent);

    void loadView() override;
    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;

    // Fills the screen afresh: the name, the icon and the working template.
    void initData();
    void showTitle() { setTitleText(m_logic.title()); }

    // Device parts.
    virtual void layoutViews(QWidget* view) = 0;
    virtual void setTitleText(const QString& title) = 0;
    virtual SelectIconScreen* makeIconPicker() = 0;
    virtual void afterSave() {}
    virtual void styleTemplateRow(platform::TableViewCell*) {}

    ScreenContext m_screens;
    RootHooks m_root;
    EditCateLogic m_logic;

private:
    void close();
    // Commits the template name field being edited before a structural change.
    void commitEditedRow();
    void changeField(platform::TextField* field);
    bool isTemplateField(const platform::TextField* field) const;
    void showIcon();
    // The dark theme's row and text field look.
    void styleRow(platform::TableViewCell* cell);

    platform::DelegatePointer<DoSaveCategoryDelegate> m_delegate;
    platform::TableView* m_tableView = nullptr;
    QPointer<platform::TableViewCell> m_headCell;
    QPointer<platform::TableViewCell> m_addProperCell;
    QPointer<platform::TextField> m_headField;
    QPointer<platform::Button> m_iconBtn;
    QPointer<platform::TextField> m_currentField;
    std::shared_ptr<Categoryproperty> m_editProty;
    bool m_isDonwKey = false;
    bool m_isFirst = true;
};
