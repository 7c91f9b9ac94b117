#pragma once

#include "edit/DoGetCustomDate.h"
#include "edit/EditContext.h"
#include "edit/EditLogItemLogic.h"
#include "edit/ImagePickerController.h"
#include "edit/getNoteDelegate.h"
#include "shared/EditLogItemScreen_ipad.h"
#include "shared/getGroupDelegate.h"
#include "platform/mail/MailComposeViewControllerDelegate.h"
#include "platform/ui/ActionSheetDelegate.h"
#include "platform/ui/AlertViewDelegate.h"
#include "platform/ui/TableViewDataSource.h"
#include "platform/ui/TableViewDelegate.h"
#include "platform/ui/TextField.h"
#include "platform/ui/TextFieldDelegate.h"

#include <QFont>
#include <QLabel>
#include <QPointer>

#include <functional>

class DatePanel;
class ItemEditCell;
class PasswordPanel;
class PhotoViewer;

namespace platform {
class ActionSheet;
class Button;
class TableView;
class TableViewCell;
}

// What the phone and tablet item editors share: the view, edit and add
// modes, the rows of each, field and picture editing, the generator and date
// panels, the photo viewer, copy and open, the note and group answers, the
// e-mail and the bottom buttons. The twins add their layout, their bars, the
// way they close and present, and the tablet-only steps.
class EditLogItemControllerBase : public EditLogItemScreen_ipad,
                                  public platform::TableViewDataSource,
                                  public platform::TableViewDelegate,
                                  public platform::TextFieldDelegate,
                                  public platform::AlertViewDelegate,
                                  public platform::ActionSheetDelegate,
                                  public platform::MailComposeViewControllerDelegate,
                                  public getGroupDelegate,
                                  public getNoteDelegate,
                                  public DoGetCustomDate,
                                  public ImagePickerControllerDelegate
{
    Q_OBJECT

public:
    ~EditLogItemControllerBase() override;

    EditLogItemLogic& logic() { return m_logic; }

    // Set by the opener before the view loads.
    void setEditLogItem(const std::shared_ptr<Logitem>& item) { m_logic.editLogItem = item; }
    void setEditCategory(const std::shared_ptr<Category_Plinvo>& category) { m_logic.editCategory = category; }
    void setM_isEdit(bool isEdit) { m_logic.m_isEdit = isEdit; }
    bool m_isNeedOpen() const { return m_needOpen; }
    void setM_isNeedOpen(bool needOpen) { m_needOpen = needOpen; }

    std::shared_ptr<Logitem> editLogItem() const override { return m_logic.editLogItem; }
    std::shared_ptr<Category_Plinvo> editCategory() const override { return m_logic.editCategory; }
    bool m_isEdit() const override { return m_logic.m_isEdit; }
    void initData(bool reload) override;

    // Views.
    platform::TableView* myTableView() { view(); return m_tableView; }
    platform::TextField* headField() { view(); return m_headField; }
    QLabel* noteLbel() { view(); return m_noteLbel; }
    QLabel* groupLbel() { view(); return m_groupLbel; }
    platform::Button* leftBtn() { view(); return m_leftBtn; }
    platform::Button* rightBtn() { view(); return m_rightBtn; }
    platform::Button* actionBtn() { view(); return m_actionBtn; }
    platform::Button* deleteBtn() { view(); return m_deleteBtn; }
    platform::Button* favouriteBtn() { view(); return m_favouriteBtn; }
    PasswordPanel* passwordView() { view(); return m_passwordView; }
    DatePanel* datePopView() { view(); return m_datePopView; }
    PhotoViewer* m_showImagView();
    // The value field being typed in, if any.
    platform::TextField* currentField() const { return m_currentField; }
    // 0 no panel, 1 the generator, 2 the date panel.
    int m_isExpandPassCell() const { return m_openPanel; }
    QLabel* actionLbel() const { return m_actionLbel; }

    // Steps of the screen.
    void editOrDone();
    void cancel();
    void doBottomBtn(platform::Button* sender);
    void setIsFavouriteImage();
    void addPropertyAction();
    void DofinishAdd(const QString& name);
    void doPasswordAction(const ItemEntry& entry);
    void doSwitchOrSliderChange();
    void doDonePasswordView();
    void doDatePickerAction(const ItemEntry& entry);
    void doDonePickerView();
    void showEditImageV(const ItemEntry& entry);
    void goWeb(QLabel* label);
    void labelCopyOnly(QLabel* label);
    void Copy();
    void Open();
    void OpenInSafari();
    void downAllTextField();
    void downAllPopUI();
    void downAllPopUI2();

    // Answers.
    void doSaveGroupDelegate(const std::shared_ptr<Group>& group, qint64 kind) override;
    void doSaveNoteDelegate(const QString& note) override;
    void doGetCustomDate(const QDate& date) override;
    void mailComposeController(platform::MailComposeViewController* controller, platform::MailComposeResult result,
                               const QString& error) override;
    void imagePickerController_didFinishPickingMedia(ImagePickerController* picker, const QImage& image,
                                                     const QString& mediaType) override;
    void imagePickerControllerDidCancel(ImagePickerController* picker) override;
    void alertView_clickedButtonAtIndex(platform::AlertView* alertView, int buttonIndex) override;
    void actionSheet_clickedButtonAtIndex(platform::ActionSheet* actionSheet, int buttonIndex) override;

    // Tables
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

    void scrollViewWillBeginDragging(platform::TableView* tableView) override;

    // Text fields
    void textFieldDidBeginEditing(platform::TextField* textField) override;
    void textFieldDidEndEditing(platform::TextField* textField) override;
    bool textFieldShouldReturn(platform::TextField* textField) override;

    static constexpr double fadeSeconds = 0.3;
    static constexpr double panelSeconds = 0.35;

protected:
    EditLogItemControllerBase(const EditContext& edit, int rowOffset, QObject* parent);

    void loadView() override;
    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;

    // Device parts.
    virtual void layoutViews(QWidget* root) = 0;
    // Bar titles, the name's field or label and the header for the mode.
    virtual void showMode() = 0;
    virtual void cancelStly() = 0;
    virtual void presentModal(platform::ViewController* screen) = 0;
    // The field-type and picture-source menus: phones over the screen.
    virtual void showMenu(platform::ActionSheet* sheet);
    virtual void showGroupPicker(platform::ViewController* picker, platform::TableViewCell* groupCell) = 0;
    virtual void showNoteEditor(platform::TableViewCell* noteCell) = 0;
    // After a save; wasNew after a new item's first save. True when the
    // screen closed.
    virtual bool afterSave(bool wasNew) { Q_UNUSED(wasNew) return false; }
    virtual void afterDelete() {}
    // The category was found removed as the item was to be saved; the
    // screen closes next.
    virtual void categoryGoneAtSave() {}
    // Before the screen closes by cancel; cancelledAdd for a new item.
    virtual void beforeCancelClose(bool cancelledAdd) { Q_UNUSED(cancelledAdd) }
    virtual void afterFavouriteSaved() {}
    // The name row of tablets.
    virtual platform::TableViewCell* nameCell(platform::TableView* tableView) { Q_UNUSED(tableView) return nullptr; }
    virtual int nameRowHeight() { return 0; }
    // What a load does to the photo viewer: phones take it out.
    virtual void keepPhotoViewer(PhotoViewer* viewer);
    // Where the photo viewer opens and the picture's frame at zoom 1.
    virtual QWidget* photoHost() = 0;
    virtual QRect photoFrame(const QImage& picture, const QSize& host) = 0;
    // The font of a value being edited.
    virtual const QFont& editValueFont(bool password) const = 0;
    // Where a shown field's name (or value) stands and how wide it is, in
    // view mode; the group and note rows follow the same columns.
    virtual int viewTextLeft(bool name) const = 0;
    virtual int viewTextWidth(bool name) const = 0;
    // The width of an edited field's name and value, and of the group and
    // note labels in edit mode.
    virtual int editTextWidth(qint64 fieldType) const = 0;
    virtual int editLabelWidth() const = 0;
    virtual void styleRow(platform::TableViewCell* cell, EditLogItemLogic::Row kind, bool noteFollows) = 0;
    // "Open": the device's way to the built-in browser.
    virtual void openBrowser(const QUrl& url, const std::shared_ptr<Logitem>& item, int selectMode);
    // The table's bottom inset while the keyboard is up, and while a panel is.
    virtual int keyboardInset() const = 0;
    virtual int panelInset(const QWidget* panel) const { return panel->height(); }
    // Sections' spacing.
    virtual int headerHeight(int section) const = 0;
    virtual int footerHeight(int section) const = 0;

    // Shared pieces for the twins.
    void reloadRows();
    // What fades around a bar button's step: phones the whole view, tablets the rows.
    virtual QWidget* fadedContent();
    void showAlert(const QString& title, const QString& message);
    void takeTheFirstKeyboard();
    platform::TableViewCell* staticCell(platform::TableView* tableView, const QString& identifier);
    QString nameText() const;

    EditContext m_edit;
    EditLogItemLogic m_logic;
    bool m_needOpen = true;
    bool m_isAddFirst = true;
    QFont m_nameFont;
    QFont m_nameFont2;
    QFont m_valueFont;
    QFont m_valueFont2;

    platform::TableView* m_tableView = nullptr;
    platform::TextField* m_headField = nullptr;
    QLabel* m_headLbel = nullptr;
    QLabel* m_noteLbel = nullptr;
    QLabel* m_groupLbel = nullptr;
    QWidget* m_tabarView = nullptr;
    platform::Button* m_leftBtn = nullptr;
    platform::Button* m_rightBtn = nullptr;
    platform::Button* m_actionBtn = nullptr;
    platform::Button* m_deleteBtn = nullptr;
    platform::Button* m_favouriteBtn = nullptr;
    PasswordPanel* m_passwordView = nullptr;
    DatePanel* m_datePopView = nullptr;

private:
    void handleStep(EditLogItemLogic::Step step, bool wasNew);
    void fadeOutThen(const std::function<void()>& step);
    void fadeIn();
    void commitPendingEdit();
    // Tab: the name, then each typed value in row order, round again.
    bool focusNextField(bool next);
    void releaseTyping();
    void commitField(platform::TextField* field);
    void popEditField(const ItemEntry& added);
    void showPictureSourceMenu();
    void openImagePicker(ImagePickerController::SourceType source);
    void openPanel(QWidget* panel, int which, const ItemEntry& entry);
    void closePanel(QWidget* panel, int which);
    void writeToEntry(const ItemEntry& entry, const QString& text);
    void showValueMenu(QLabel* label, bool withOpen);
    void doMail();
    void confirmDelete();
    void fillEditRow(ItemEditCell* cell, const ItemEntry& entry, int row);
    platform::TableViewCell* entryCell(platform::TableView* tableView, const ItemEntry& entry, int row);
    int entryHeight(const ItemEntry& entry);
    int labelHeight(const QString& text, const QFont& font, int width) const;

    QPointer<platform::TextField> m_currentField;
    std::weak_ptr<SyncRecord> m_editingEntry;
    std::weak_ptr<SyncRecord> m_panelEntry;
    int m_openPanel = 0;
    // A bar button's step is between its fades.
    bool m_stepRunning = false;
    int m_selType = 0;
    QPointer<QLabel> m_actionLbel;
    QPointer<PhotoViewer> m_photoViewer;
};
