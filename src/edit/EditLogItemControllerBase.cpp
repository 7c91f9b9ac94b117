// The item editor's modes: load, the right and left buttons, the bottom
// buttons and the answers of the group picker and the note editor.
#include "edit/EditLogItemControllerBase.h"

#include "core/model/Category_Plinvo.h"
#include "core/model/Group.h"
#include "core/model/Logitem.h"
#include "edit/CustomDatePicker.h"
#include "edit/DatePanel.h"
#include "edit/EditorRootView.h"
#include "edit/ItemEditCell.h"
#include "edit/ItemNameRules.h"
#include "edit/PasswordPanel.h"
#include "edit/PhotoViewer.h"
#include "shared/AlertRegistry.h"
#include "shared/FieldClearButton.h"
#include "shared/Theme.h"
#include "platform/app/Timer.h"
#include "platform/ui/AlertView.h"
#include "platform/ui/Button.h"
#include "platform/ui/Font.h"
#include "platform/ui/TableView.h"
#include "platform/ui/TextField.h"
#include "platform/ui/ViewAnimation.h"

#include <QLabel>
#include <QPointer>

using platform::ViewAnimation;

namespace {
// Marks the delete question, so that the shared alert answer below can tell it from other alerts.
constexpr int kDeleteTag = 5;
constexpr double kFadedAlpha = 0.1;
} // namespace

EditLogItemControllerBase::EditLogItemControllerBase(const EditContext& edit, int rowOffset, QObject* parent)
    : EditLogItemScreen_ipad(parent)
    , m_edit(edit)
    , m_logic(edit.screens.core, rowOffset)
    , m_nameFont(platform::Font::named(QStringLiteral("HelveticaNeue-Light"), 13))
    , m_nameFont2(platform::Font::named(QStringLiteral("Courier"), 13))
    , m_valueFont(platform::Font::named(QStringLiteral("HelveticaNeue-Light"), 17))
    , m_valueFont2(platform::Font::named(QStringLiteral("Courier"), 17))
{
}

EditLogItemControllerBase::~EditLogItemControllerBase()
{
    // The viewer is made without a parent, so nothing else here would destroy it. deleteLater lets
    // it finish an event it may be handling.
    if (m_photoViewer)
        m_photoViewer->deleteLater();
}

void EditLogItemControllerBase::loadView()
{
    auto* root = new EditorRootView;
    root->moveFocus = [this](bool next) { return focusNextField(next); };
    root->resize(320, 568);
    root->setAutoFillBackground(true);
    QPalette palette = root->palette();
    palette.setColor(QPalette::Window, m_edit.screens.theme.appBgColor());
    root->setPalette(palette);
    // Must come before layoutViews, which may read view() for its sizes.
    setView(root);

    m_tableView = new platform::TableView(platform::TableView::Style::Plain, root);
    m_tableView->setObjectName(QStringLiteral("myTableView"));
    m_tableView->setBackgroundColor(Qt::transparent);
    m_tableView->setSeparatorStyle(platform::TableView::SeparatorStyle::None);
    m_tableView->setDataSource(this);
    m_tableView->setDelegate(this);
    // reloadRows keeps the table in its editing state outside view mode, and rows must still
    // answer taps there.
    m_tableView->setAllowsSelectionDuringEditing(true);

    m_headField = new platform::TextField(root);
    m_headField->setObjectName(QStringLiteral("headField"));
    m_headField->setDelegate(this);
    m_headField->setTextColor(Qt::white);
    m_headField->setFont(platform::Font::named(QStringLiteral("HelveticaNeue-Light"), 22));
    m_headField->setFrame(false);
    m_headField->setStyleSheet(QStringLiteral("background: transparent;"));
    m_headLbel = new QLabel(root);
    m_headLbel->setObjectName(QStringLiteral("headLbel"));
    m_headLbel->setWordWrap(true);
    m_headLbel->setStyleSheet(QStringLiteral("color: white;"));
    m_headLbel->setFont(m_headField->font());
    // Both move into their rows' cells when the table shows them.
    m_noteLbel = new QLabel(root);
    m_noteLbel->setObjectName(QStringLiteral("noteLbel"));
    m_groupLbel = new QLabel(root);
    m_groupLbel->setObjectName(QStringLiteral("groupLbel"));
    for (QLabel* label : {m_noteLbel, m_groupLbel}) {
        label->setWordWrap(true);
        label->setStyleSheet(QStringLiteral("color: white;"));
        label->hide();
    }

    m_tabarView = new QWidget(root);
    m_tabarView->setObjectName(QStringLiteral("tabarView"));
    const QStringList pictures{QStringLiteral("item_mail.png"), QStringLiteral("item_delete.png"),
                               QStringLiteral("fav_40_40.png")};
    // The tag chooses the action in doBottomBtn and can serve a layout as the slot number: 0 mail,
    // 1 delete, 2 favourite.
    for (int tag = 0; tag < 3; ++tag) {
        auto* button = new platform::Button(m_tabarView);
        button->setTag(tag);
        button->setImage(platform::Image::named(pictures[tag]));
        connect(button, &platform::Button::clicked, this, [this, button] { doBottomBtn(button); });
        (tag == 0 ? m_actionBtn : tag == 1 ? m_deleteBtn : m_favouriteBtn) = button;
    }
    m_actionBtn->setObjectName(QStringLiteral("actionBtn"));
    m_deleteBtn->setObjectName(QStringLiteral("deleteBtn"));
    m_favouriteBtn->setObjectName(QStringLiteral("favouriteBtn"));

    m_leftBtn = new platform::Button(root);
    m_leftBtn->setObjectName(QStringLiteral("leftBtn"));
    m_rightBtn = new platform::Button(root);
    m_rightBtn->setObjectName(QStringLiteral("rightBtn"));
    for (platform::Button* button : {m_leftBtn, m_rightBtn})
        button->setTitleColor(Qt::white);
    connect(m_leftBtn, &platform::Button::clicked, this, [this] { cancel(); });
    connect(m_rightBtn, &platform::Button::clicked, this, [this] { editOrDone(); });

    // The two panels are made after the rows and the bottom bar, so they lie above them when
    // shown.
    m_passwordView = new PasswordPanel(root);
    m_passwordView->hide();
    connect(m_passwordView, &PasswordPanel::controlChanged, this, [this] { doSwitchOrSliderChange(); });
    connect(m_passwordView, &PasswordPanel::done, this, [this] { doDonePasswordView(); });
    m_datePopView = new DatePanel(root);
    m_datePopView->hide();
    connect(m_datePopView, &DatePanel::done, this, [this] { doDonePickerView(); });
    // Comes last because a subclass places and restacks the views made above.
    layoutViews(root);
}

void EditLogItemControllerBase::viewDidLoad()
{
    m_datePopView->cusDatePicker()->setDelegate(this);
    initData(true);
    // Must follow initData, which writes the loaded name into the field and would overwrite this
    // suggestion.
    if (m_logic.isAddMode())
        m_headField->setText(ItemNameRules::m_getHeadFieldStr2(m_logic.core(), m_logic.editCategory));
}

void EditLogItemControllerBase::viewDidAppear(bool animated)
{
    EditLogItemScreen_ipad::viewDidAppear(animated);
    // Only the first appearance opens the keyboard; coming back from the group picker or the note
    // editor does not.
    if (m_logic.isAddMode() && m_isAddFirst) {
        m_isAddFirst = false;
        takeTheFirstKeyboard();
    }
}

// Made on first use and then kept for later pictures, until the destructor.
PhotoViewer* EditLogItemControllerBase::m_showImagView()
{
    if (!m_photoViewer)
        m_photoViewer = new PhotoViewer;
    return m_photoViewer;
}

QString EditLogItemControllerBase::nameText() const
{
    return m_headField->text();
}

// Loads the logic and shows its state. With reload true, or in view mode, the name and note come
// from the logic. With reload false during an edit, the typed name goes into the logic first and
// the field and note label are left alone, so typing survives the refresh.
void EditLogItemControllerBase::initData(bool reload)
{
    // Makes sure the view is loaded, since the fields and labels used below are created in
    // loadView.
    view();
    // The rows are made again beneath the field being typed in.
    commitPendingEdit();
    // Comes after the commit; released first, the value being typed would be lost.
    releaseTyping();
    if (m_photoViewer)
        keepPhotoViewer(m_photoViewer);
    const bool keepsTyping = !reload && !m_logic.isViewMode();
    if (keepsTyping)
        m_logic.name = nameText();
    m_logic.load(reload);
    if (!keepsTyping) {
        m_headField->setText(m_logic.name);
        m_noteLbel->setText(m_logic.note);
    }
    m_headLbel->setText(m_logic.name);
    const QString categoryName = m_logic.editCategory ? m_logic.editCategory->categoryName() : QString();
    m_headField->setPlaceholder(QStringLiteral("%1 description").arg(categoryName).toLower());
    m_groupLbel->setText(m_logic.groupText());
    // An item not yet saved cannot be mailed, so the button is switched off and dimmed.
    m_actionBtn->setEnabled(!m_logic.isAddMode());
    ViewAnimation::setAlpha(m_actionBtn, m_logic.isAddMode() ? 0.2 : 1.0);
    setIsFavouriteImage();
    // The name clears only while it can be edited.
    FieldClearButton::show(m_headField, !m_logic.isViewMode());
    showMode();
    reloadRows();
}

void EditLogItemControllerBase::reloadRows()
{
    // In view mode no keyboard covers the rows, so the space held free for it goes.
    if (m_logic.isViewMode())
        m_tableView->setBottomContentInset(0);
    // Set before the reload, so that the new rows are made for the right mode.
    m_tableView->setEditing(!m_logic.isViewMode(), false);
    m_tableView->reloadData();
}

QWidget* EditLogItemControllerBase::fadedContent()
{
    return m_tableView;
}

// The bar buttons' steps run between a fade out and a fade in; the faded
// content takes no taps meanwhile.
void EditLogItemControllerBase::fadeOutThen(const std::function<void()>& step)
{
    QWidget* content = fadedContent();
    // From here until the end of fadeIn, editOrDone and cancel return at once, so a second tap
    // cannot start another step. The step passed in must therefore end in handleStep, which starts
    // the fade in.
    m_stepRunning = true;
    content->setAttribute(Qt::WA_TransparentForMouseEvents, true);
    // The screen may be destroyed during the fade; the step then does not run.
    QPointer<EditLogItemControllerBase> self(this);
    ViewAnimation::animate(
        fadeSeconds, [content] { ViewAnimation::setAlpha(content, kFadedAlpha); },
        [self, step](bool) {
            if (self)
                step();
        },
        ViewAnimation::Curve::Linear);
}

void EditLogItemControllerBase::fadeIn()
{
    // The content is guarded apart from the screen, as either may be gone when the fade ends.
    QPointer<QWidget> content = fadedContent();
    QPointer<EditLogItemControllerBase> self(this);
    ViewAnimation::animate(
        fadeSeconds, [content] { ViewAnimation::setAlpha(content, 1.0); },
        [self, content](bool) {
            if (content)
                content->setAttribute(Qt::WA_TransparentForMouseEvents, false);
            if (self)
                self->m_stepRunning = false;
        },
        ViewAnimation::Curve::Linear);
}

void EditLogItemControllerBase::showAlert(const QString& title, const QString& message)
{
    // No delegate is given, so the answer to such a notice has no effect here.
    auto* alert = new platform::AlertView(title, message, nullptr, QStringLiteral("OK"));
    alert->show();
    m_edit.screens.alerts.setClose_PopView(alert);
}

// One button for three captions: in view mode the logic's step switches to editing, otherwise it
// saves.
void EditLogItemControllerBase::editOrDone()
{
    if (m_stepRunning)
        return;
    // The field being typed in is written back first, or its last change would be missing from the
    // save.
    commitPendingEdit();
    m_logic.name = nameText();
    m_logic.note = m_noteLbel->text();
    // Read before the logic's step, because a successful save ends add mode and afterSave still
    // needs to know.
    const bool wasNew = m_logic.isAddMode();
    // An item or category removed meanwhile closes the screen at once.
    if (m_logic.isRemoved()) {
        // No fade has begun here, so handleStep finds m_stepRunning false and starts no fade in.
        handleStep(m_logic.discardRemoved(), wasNew);
        return;
    }
    fadeOutThen([this, wasNew] { handleStep(m_logic.editOrDone(), wasNew); });
}

void EditLogItemControllerBase::cancel()
{
    if (m_stepRunning)
        return;
    // What is being typed is dropped with the rest of the edit, so that the
    // next edit's typing starts afresh.
    releaseTyping();
    // Panels and scrolling settle while the rows still match the edit.
    downAllPopUI2();
    // Read before the logic cancels, as that may change the mode.
    const bool cancelledAdd = m_logic.isAddMode();
    const EditLogItemLogic::Step step = m_logic.cancel();
    // Only the return to view mode reloads rows on this screen and so gets the fade; a close goes
    // ahead directly.
    if (step != EditLogItemLogic::Step::BackToView) {
        handleStep(step, cancelledAdd);
        return;
    }
    fadeOutThen([this, step, cancelledAdd] { handleStep(step, cancelledAdd); });
}

// Carries out what the logic decided. Each way through ends at the check at the bottom, so a faded
// screen comes back even when a save was refused.
void EditLogItemControllerBase::handleStep(EditLogItemLogic::Step step, bool wasNew)
{
    using Step = EditLogItemLogic::Step;
    // A refused save keeps the typing bound; every other step reloads the rows.
    if (step != Step::NameRequired && step != Step::GroupGone && step != Step::Failed)
        releaseTyping();
    switch (step) {
    case Step::SwitchedToEdit:
    case Step::BackToView:
        initData(true);
        downAllPopUI2();
        break;
    case Step::Saved:
        downAllPopUI2();
        // A subclass that closes the screen itself answers true, and the reload is skipped;
        // otherwise the saved item is loaded and shown again.
        if (afterSave(wasNew))
            break;
        initData(true);
        downAllPopUI2();
        break;
    case Step::CategoryGone:
        // Tells of the missing category and then closes just as a cancel does.
        categoryGoneAtSave();
        [[fallthrough]];
    case Step::Close:
        downAllPopUI2();
        // Comes before cancelStly, so that a subclass can still change where the close leads.
        beforeCancelClose(wasNew);
        cancelStly();
        break;
    case Step::NameRequired:
        showAlert(QStringLiteral("Notice"), QStringLiteral("Item Name is required."));
        break;
    case Step::GroupGone:
        // The label is read again so that it shows the group the logic holds now.
        m_groupLbel->setText(m_logic.groupText());
        showAlert(QStringLiteral("Notice"), QStringLiteral("This group does not exist."));
        break;
    case Step::Failed:
        // Undone and told by the store; the edit stays open.
        break;
    }
    // Without this the content would stay at an alpha of 0.1 and take no taps.
    if (m_stepRunning)
        fadeIn();
}

void EditLogItemControllerBase::doBottomBtn(platform::Button* sender)
{
    switch (sender ? sender->tag() : -1) {
    case 0:
        doMail();
        return;
    case 1:
        // A new item is not stored yet, so deleting it means cancelling the add, with no question
        // asked.
        if (m_logic.isAddMode())
            cancel();
        else
            confirmDelete();
        return;
    default:
        // Only a toggle made in view mode is passed on as saved; during an edit just the picture
        // changes here.
        if (m_logic.toggleFavourite() && m_logic.isViewMode())
            afterFavouriteSaved();
        // Drawn from the logic's state, so the picture is also right when the toggle was not
        // carried out.
        setIsFavouriteImage();
        return;
    }
}

void EditLogItemControllerBase::setIsFavouriteImage()
{
    m_favouriteBtn->setImage(platform::Image::named(m_logic.isFavourite ? QStringLiteral("fav_40_40_sel.png")
                                                                        : QStringLiteral("fav_40_40.png")));
}

void EditLogItemControllerBase::confirmDelete()
{
    auto* alert = new platform::AlertView(QStringLiteral("Notice"), QStringLiteral("Are you sure to delete this item?"),
                                          this, QStringLiteral("Cancel"), {QStringLiteral("Delete")});
    // The tag travels with the alert and comes back in alertView_clickedButtonAtIndex, where
    // button 0 is "Cancel" and 1 is "Delete".
    alert->setProperty("tag", kDeleteTag);
    alert->show();
    m_edit.screens.alerts.setClose_PopView(alert);
}

void EditLogItemControllerBase::doSaveGroupDelegate(const std::shared_ptr<Group>& group, qint64 kind)
{
    m_logic.doSaveGroupDelegate(group, kind);
    m_groupLbel->setText(m_logic.groupText());
}

void EditLogItemControllerBase::doSaveNoteDelegate(const QString& note)
{
    // Both copies are set: the note editor opens with the label's text, and editOrDone copies the
    // label into the logic again before saving.
    m_noteLbel->setText(note);
    m_logic.note = note;
}

// Puts the cursor where typing should begin in a new item: in the row ItemNameRules picks, or in
// the name field when its index leads to no entry.
void EditLogItemControllerBase::takeTheFirstKeyboard()
{
    const int index = ItemNameRules::m_getFirstPopKeyborad(m_logic.core(), m_logic.editCategory, m_logic.workingCopy());
    const ItemEntry entry = m_logic.workingCopy().entryAt(index);
    if (!entry) {
        m_headField->becomeFirstResponder();
        return;
    }
    const platform::IndexPath path{0, m_logic.rowOfEntry(entry)};
    // Scrolls the row into view first, since a table gives a cell only for a row it is showing.
    m_tableView->selectRowAtIndexPath(path, true, platform::TableView::ScrollPosition::Bottom);
    // A row with another kind of cell, or with none, is left selected without a keyboard.
    if (auto* cell = qobject_cast<ItemEditCell*>(m_tableView->cellForRowAtIndexPath(path)))
        cell->valueField()->becomeFirstResponder();
}

void EditLogItemControllerBase::alertView_clickedButtonAtIndex(platform::AlertView* alertView, int buttonIndex)
{
    // An alert without the property reads as 0 and matches neither case below.
    const int tag = alertView->property("tag").toInt();
    if (tag == kDeleteTag) {
        // The item may be gone by the time the question is answered, so it is checked again.
        if (buttonIndex != 1 || !m_logic.editLogItem)
            return;
        // When the deletion fails the screen stays open with the item.
        if (!m_logic.deleteItem())
            return;
        // Runs while this screen is still in place, before cancelStly closes it.
        afterDelete();
        cancelStly();
        return;
    }
    // The alert with a text field: only its second button with some text finishes the add, and an
    // empty field is ignored.
    if (tag == 10 && buttonIndex == 1) {
        platform::TextField* field = alertView->textFieldAtIndex(0);
        if (field && !field->text().isEmpty())
            DofinishAdd(field->text());
    }
}
