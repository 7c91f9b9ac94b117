/*
 * Declares the shared base of a group-managing screen, one object that is at once the table's data
 * source and delegate and the delegate of its name fields and alerts. An opener first puts its
 * choices into the logic object through the setters, then shows the screen. Subclasses supply the
 * layout, the edit switch, the row look and the way to cancel; these are pure virtual, so this
 * class can't be created by itself. Row widgets and text fields are held in QPointers, because
 * they may vanish while the screen lives.
 */
#pragma once

#include "categories/EditGroupLogic.h"
#include "shared/RootHooks.h"
#include "shared/ScreenContext.h"
#include "shared/getGroupDelegate.h"
#include "platform/ui/AlertViewDelegate.h"
#include "platform/ui/DelegatePointer.h"
#include "platform/ui/TableViewDataSource.h"
#include "platform/ui/TableViewDelegate.h"
#include "platform/ui/TextField.h"
#include "platform/ui/TextFieldDelegate.h"
#include "platform/ui/ViewController.h"

#include <QPointer>

class QLabel;

namespace platform {
class AlertView;
class ImageView;
class TableView;
class TableViewCell;
class TextField;
}

// What the phone and tablet group managers share: the table of the add,
// "All", "Default" and group rows, the pick, and adding, renaming, deleting
// and reordering groups. The twins add their bars, layout and row look.
class EditGroupScreen : public platform::ViewController,
                        public platform::TableViewDataSource,
                        public platform::TableViewDelegate,
                        public platform::TextFieldDelegate,
                        public platform::AlertViewDelegate
{
    Q_OBJECT

public:
    // Hands out the live object, not a copy, so a write through it changes the screen's own state
    // at once, but it does not redraw the table.
    EditGroupLogic& logic() { return m_logic; }

    // Set by the opener before the screen shows.
    void setSelectGroup(const std::shared_ptr<Group>& group) { m_logic.selectGroup = group; }
    // Stores the value only; like the other setters into the logic it reloads nothing, which is
    // why it belongs before the screen shows.
    void setSelStly(qint64 kind) { m_logic.selStly = kind; }
    void setCanSelAll(bool canSelAll) { m_logic.canSelAll = canSelAll; }
    void setBackStly(qint64 backStly) { m_logic.backStly = backStly; }
    void setDelegate(getGroupDelegate* delegate) { m_delegate = delegate; }

    platform::TableView* myTableView();
    // The static rows while the table shows them.
    platform::TableViewCell* addNewCell() const { return m_addNewCell; }
    // Null until the row exists and again after its label is destroyed, because it reads a
    // QPointer; test the result and fetch it anew instead of keeping it.
    QLabel* allLbel() const { return m_allLbel; }
    QLabel* defaultLbel() const { return m_defaultLbel; }
    // The text field of the last "New Group" alert.
    platform::TextField* m_addField() const { return m_addFieldPtr; }

    void initData();
    virtual void cancel() = 0;
    void editOrDone();
    void addGroup();
    void DofinishAdd(const QString& name);
    void saveChangeGroup();

    // Tables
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
    // Answers where a dragged row may land, before the move itself is reported to the method
    // below; returning a path other than the proposed one redirects the drop.
    platform::IndexPath tableView_targetIndexPathForMoveFromRowAtIndexPath_toProposedIndexPath(
        platform::TableView* tableView, const platform::IndexPath& from, const platform::IndexPath& proposed) override;
    void tableView_moveRowAtIndexPath_toIndexPath(platform::TableView* tableView, const platform::IndexPath& from,
                                                 const platform::IndexPath& to) override;
    int tableView_heightForRowAtIndexPath(platform::TableView* tableView, const platform::IndexPath& indexPath) override;
    int tableView_heightForHeaderInSection(platform::TableView* tableView, int section) override;
    int tableView_heightForFooterInSection(platform::TableView* tableView, int section) override;
    QWidget* tableView_viewForHeaderInSection(platform::TableView* tableView, int section) override;
    QWidget* tableView_viewForFooterInSection(platform::TableView* tableView, int section) override;
    void scrollViewWillBeginDragging(platform::TableView* tableView) override;

    // Name fields
    void textFieldDidBeginEditing(platform::TextField* textField) override;
    void textFieldDidEndEditing(platform::TextField* textField) override;
    bool textFieldShouldReturn(platform::TextField* textField) override;

    // Receives the clicks of more than one alert, the one for a new group and the delete question,
    // so the sender has to be told apart before the button index means anything.
    void alertView_clickedButtonAtIndex(platform::AlertView* alertView, int buttonIndex) override;

protected:
    EditGroupScreen(const ScreenContext& screens, const RootHooks& root, bool tablet, QObject* parent);

    void loadView() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidDisappear(bool animated) override;

    // Device parts.
    virtual void layoutViews(QWidget* view) = 0;
    virtual void showEditSwitch(bool editing) = 0;
    // The row's background picture; the screen gives its colour and selected look.
    virtual void styleRow(platform::TableViewCell* cell, int row) = 0;
    // After a deletion the question asked about.
    virtual void afterAskedDelete() { initData(); }
    virtual void switchTableEditing(bool editing);

    // Closes the keyboard of the name field being edited (its rename is saved).
    void endRename();

    ScreenContext m_screens;
    // A hook in here may be unset, so test it before the call.
    RootHooks m_root;
    EditGroupLogic m_logic;

private:
    platform::TableViewCell* staticRow(const QString& identifier, const QString& title, bool withCount);
    void deleteAsked(bool isDeleteAll);

    bool m_tablet;
    platform::DelegatePointer<getGroupDelegate> m_delegate;
    // A plain pointer, unlike the QPointers below: it starts null and would not clear itself if
    // the table were deleted.
    platform::TableView* m_tableView = nullptr;
    // This row can be destroyed while the screen lives; a QPointer then turns null by itself,
    // where a plain pointer would dangle.
    QPointer<platform::TableViewCell> m_addNewCell;
    QPointer<QLabel> m_allLbel;
    QPointer<QLabel> m_defaultLbel;
    QPointer<platform::ImageView> m_indicatorImageV;
    QPointer<platform::TextField> m_currentField;
    // Shared ownership keeps the object valid as long as it is held here, even if the group leaves
    // the lists meanwhile.
    std::shared_ptr<Group> m_editGroup;
    QPointer<platform::TextField> m_addFieldPtr;
};
