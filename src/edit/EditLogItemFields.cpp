// Field and picture editing in the item editor: adding, deleting, moving,
// typing values and picking pictures.
#include "edit/EditLogItemControllerBase.h"

#include "core/model/Logproperty.h"
#include "edit/ItemEditCell.h"
#include "edit/PasswordPanel.h"
#include "platform/app/Analytics.h"
#include "platform/app/Timer.h"
#include "shared/AlertRegistry.h"
#include "platform/ui/ActionSheet.h"
#include "platform/ui/AlertView.h"
#include "platform/ui/TableView.h"
#include "platform/ui/TextField.h"
#include "core/model/FieldTypes.h"

#include <QApplication>

using platform::IndexPath;
using platform::TableView;
using Row = EditLogItemLogic::Row;

namespace {

// These tags are how the shared delegate callbacks tell one sheet or alert from another. The sheet
// callback tests only for the picture source tag and takes any other sheet as the field type
// sheet, so a third sheet would need its own test there.
constexpr int kFieldTypeSheet = 2;
constexpr int kPictureSourceSheet = 3;
constexpr int kNewFieldAlert = 10;
// This must stay the position of "Image" in kFieldTypes, because the sheet reports its choice by
// index.
constexpr int kImageIndex = 7;

// The order matters: the index of the chosen button is passed to addField as the field type, so
// "URL" gives 2 and "Password" gives 4. Moving a name would change the type that new fields get.
const QStringList kFieldTypes{"Text", "Number", "URL", "Account Number", "Password", "Email", "Date", "Image"};
// Runs parallel to kFieldTypes by index and stops before "Image", because a picture logs its own
// event once it has been added.
const QStringList kFieldEvents{"4_ITEM_FIELDTEXT", "4_ITEM_FIELDNUM",  "4_ITEM_FIELDURL", "4_ITEM_FIELDACC",
                               "4_ITEM_FIELDPASS", "4_ITEM_FIELDMAIL", "4_ITEM_FIELDDATE"};

} // namespace

void EditLogItemControllerBase::addPropertyAction()
{
    // Typing and panels end before the sheet opens, so a value still in a text field reaches its
    // entry before the rows are made again for the new field.
    downAllPopUI();
    auto* sheet = new platform::ActionSheet(QString(), this, QStringLiteral("Cancel"), QString(), kFieldTypes);
    sheet->setProperty("tag", kFieldTypeSheet);
    showMenu(sheet);
    m_edit.screens.alerts.setClose_PopView(sheet);
}

// This default shows the sheet over the whole view. The tablet editor overrides it, so both sheets
// go through here instead of calling showInView themselves.
void EditLogItemControllerBase::showMenu(platform::ActionSheet* sheet)
{
    sheet->showInView(view());
}

void EditLogItemControllerBase::showPictureSourceMenu()
{
    // A source the machine lacks is answered when it is chosen.
    auto* sheet = new platform::ActionSheet(QString(), this, QStringLiteral("Cancel"), QString(),
                                            {QStringLiteral("From Library"), QStringLiteral("From Camera")});
    sheet->setProperty("tag", kPictureSourceSheet);
    showMenu(sheet);
    m_edit.screens.alerts.setClose_PopView(sheet);
}

void EditLogItemControllerBase::actionSheet_clickedButtonAtIndex(platform::ActionSheet* actionSheet, int buttonIndex)
{
    // The tag and the cancel state are read now because the deferred code runs when the sheet has
    // gone; it captures these values and no pointer to the sheet.
    const int tag = actionSheet->property("tag").toInt();
    const bool cancelled = buttonIndex == actionSheet->cancelButtonIndex();
    // The choice runs once the sheet has gone.
    platform::Timer::performAfterDelay(0, this, [this, tag, buttonIndex, cancelled] {
        if (cancelled)
            return;
        if (tag == kPictureSourceSheet) {
            openImagePicker(buttonIndex == 0 ? ImagePickerController::SourceType::PhotoLibrary
                                             : ImagePickerController::SourceType::Camera);
            return;
        }
        // A picture needs no name, so this choice leads to a second sheet for the source and
        // leaves m_selType alone.
        if (buttonIndex == kImageIndex) {
            showPictureSourceMenu();
            return;
        }
        // Kept in a member because the name arrives later, through the alert; DofinishAdd then
        // combines the two.
        m_selType = buttonIndex;
        auto* alert = new platform::AlertView(QStringLiteral("New Field"), QStringLiteral("Field name can't be empty"),
                                              this, QStringLiteral("Cancel"), {QStringLiteral("OK")});
        alert->setProperty("tag", kNewFieldAlert);
        alert->setAlertViewStyle(platform::AlertView::Style::PlainTextInput);
        alert->show();
        m_edit.screens.alerts.setClose_PopView(alert);
    });
}

void EditLogItemControllerBase::DofinishAdd(const QString& name)
{
    platform::Analytics::logEvent(kFieldEvents.value(m_selType));
    auto field = m_logic.workingCopy().addField(name, m_selType);
    // In edit and add mode load(false) only rebuilds the row list from the working copy.
    // load(true) would read the store again, and the new field and unsaved typing would be lost.
    m_logic.load(false);
    reloadRows();
    // Editing starts one turn of the event loop later, after the reload. The entry is captured by
    // value, so it can still be checked then.
    platform::Timer::performAfterDelay(0, this, [this, field] { popEditField(field); });
}

void EditLogItemControllerBase::popEditField(const ItemEntry& added)
{
    // The entry can have left the working copy between the timer's start and this call, and a
    // picture has no text to edit; both cases end here.
    auto field = ItemWorkingCopy::asField(added);
    if (!field || m_logic.workingCopy().indexOf(added) < 0)
        return;
    // A date is picked, not typed, so the new row opens the date panel, which also fills in
    // today's date because the field is still empty.
    if (field->fieldType() == kDateField) {
        doDatePickerAction(added);
        return;
    }
    // The row is scrolled into view first, since a row outside the visible area may have no cell
    // to give the keyboard to.
    const IndexPath path{0, m_logic.rowOfEntry(added)};
    m_tableView->scrollToRowAtIndexPath(path, TableView::ScrollPosition::Bottom, false);
    if (auto* cell = qobject_cast<ItemEditCell*>(m_tableView->cellForRowAtIndexPath(path)))
        cell->valueField()->becomeFirstResponder();
}

void EditLogItemControllerBase::openImagePicker(ImagePickerController::SourceType source)
{
    // Two things can be lacking: the source on this device, or the function that makes the picker.
    // Both give the same alert, which has no delegate because its answer changes nothing.
    if (!ImagePickerController::isSourceTypeAvailable(source) || !m_edit.m_pickerController) {
        auto* alert = new platform::AlertView(QStringLiteral("Error accessing media"),
                                              QStringLiteral("Device doesn’t support that media source."), nullptr,
                                              QStringLiteral("Drat!"));
        alert->show();
        m_edit.screens.alerts.setClose_PopView(alert);
        return;
    }
    ImagePickerController* picker = m_edit.m_pickerController();
    picker->setSourceType(source);
    picker->setDelegate(this);
    presentModal(picker);
}

void EditLogItemControllerBase::imagePickerController_didFinishPickingMedia(ImagePickerController* picker,
                                                                           const QImage& image, const QString& mediaType)
{
    // The type is tested first, so addPicture runs only for images. If it refuses the picture, no
    // event is logged and the rows stay as they are, but the picker still closes.
    if (mediaType == QStringLiteral("public.image") && m_logic.workingCopy().addPicture(image)) {
        platform::Analytics::logEvent(QStringLiteral("4_ITEM_FIELDIMAGE"));
        m_logic.load(false);
        reloadRows();
    }
    picker->dismissViewController(true);
}

void EditLogItemControllerBase::imagePickerControllerDidCancel(ImagePickerController* picker)
{
    picker->dismissViewController(true);
}

void EditLogItemControllerBase::commitField(platform::TextField* field)
{
    // The entry is locked before the members are cleared, which keeps it alive for the write. If
    // it has already gone, the text is dropped; the name field is left out because its text
    // belongs to no entry.
    const auto entry = m_editingEntry.lock();
    m_currentField = nullptr;
    m_editingEntry.reset();
    if (entry && field != m_headField)
        m_logic.workingCopy().changeValue(entry, field->text());
}

// What is being typed reaches its entry before a save, a deletion or a move.
// The field stays bound to its entry, so typing after a refused save is
// written too.
void EditLogItemControllerBase::commitPendingEdit()
{
    platform::TextField* field = m_currentField;
    if (!field || field == m_headField)
        return;
    if (const auto entry = m_editingEntry.lock())
        m_logic.workingCopy().changeValue(entry, field->text());
}

// The field being typed in lets go of its entry and of the keyboard.
void EditLogItemControllerBase::releaseTyping()
{
    // m_currentField is cleared before the keyboard is given up, so the textFieldDidEndEditing
    // that follows finds no match and writes nothing. Callers that want the text kept must call
    // commitPendingEdit first.
    platform::TextField* typing = m_currentField;
    m_currentField = nullptr;
    m_editingEntry.reset();
    if (typing && typing->isFirstResponder())
        typing->resignFirstResponder();
}

bool EditLogItemControllerBase::tableView_canEditRowAtIndexPath(TableView*, const IndexPath& indexPath)
{
    // Only entry rows in edit or add mode qualify; the name, "Add", group and note rows are fixed.
    // Moving and the delete style both rely on this test.
    return !m_logic.isViewMode() && m_logic.rowKind(indexPath.section, indexPath.row) == Row::Entry;
}

bool EditLogItemControllerBase::tableView_canMoveRowAtIndexPath(TableView* tableView, const IndexPath& indexPath)
{
    return tableView_canEditRowAtIndexPath(tableView, indexPath);
}

platform::EditingStyle EditLogItemControllerBase::tableView_editingStyleForRowAtIndexPath(TableView* tableView,
                                                                                          const IndexPath& indexPath)
{
    return tableView_canEditRowAtIndexPath(tableView, indexPath) ? platform::EditingStyle::Delete
                                                                  : platform::EditingStyle::None;
}

void EditLogItemControllerBase::tableView_commitEditingStyle_forRowAtIndexPath(TableView*, platform::EditingStyle,
                                                                               const IndexPath& indexPath)
{
    // The rows are made again beneath the field being typed in.
    commitPendingEdit();
    releaseTyping();
    // Looked up before the reload, while the row number still fits the list. The local copy also
    // keeps the entry alive after the working copy has dropped it.
    const ItemEntry entry = m_logic.entryAtRow(indexPath.row);
    if (!entry)
        return;
    // A panel writing to the entry goes with it.
    if (m_panelEntry.lock() == entry)
        downAllPopUI();
    m_logic.workingCopy().remove(entry);
    platform::Analytics::logEvent(QStringLiteral("4_ITEM_FIELDDEL"));
    m_logic.load(false);
    reloadRows();
}

IndexPath EditLogItemControllerBase::tableView_targetIndexPathForMoveFromRowAtIndexPath_toProposedIndexPath(
    TableView*, const IndexPath& from, const IndexPath& proposed)
{
    // Returning the starting path sends the dragged row back. With a row offset of 1 and three
    // entries, rows 1 to 3 are accepted, while row 0 (name), row 4 ("Add") and the whole second
    // section are not.
    if (m_logic.isViewMode() || proposed.section != 0 || m_logic.rowKind(0, proposed.row) != Row::Entry)
        return from;
    return proposed;
}

void EditLogItemControllerBase::tableView_moveRowAtIndexPath_toIndexPath(TableView*, const IndexPath& from,
                                                                         const IndexPath& to)
{
    commitPendingEdit();
    releaseTyping();
    // Turns table rows into working copy positions: with an offset of 1, row 3 is entry 2. This
    // holds because outside view mode the shown list is the full working list, with no entry
    // filtered out.
    const int offset = m_logic.rowOffset();
    if (m_logic.workingCopy().move(from.row - offset, to.row - offset))
        platform::Analytics::logEvent(QStringLiteral("4_ITEM_SORT"));
    m_logic.load(false);
    // The table is told after the drag has ended.
    platform::Timer::performAfterDelay(0, this, [this] { reloadRows(); });
    downAllPopUI();
}

void EditLogItemControllerBase::textFieldDidBeginEditing(platform::TextField* textField)
{
    // A field left showing the start of its value takes the keyboard with the
    // caret at the end; a tap or a selection then puts it where it belongs.
    if (!textField->hasSelectedText())
        textField->setCursorPosition(int(textField->text().size()));
    doDonePickerView();
    doDonePasswordView();
    m_currentField = textField;
    // Cleared before the lookup because the name field is not in an ItemEditCell; without this,
    // the previous row's entry would stay bound while the name is typed.
    m_editingEntry.reset();
    m_tableView->setBottomContentInset(keyboardInset());
    if (ItemEditCell* cell = ItemEditCell::ofField(textField)) {
        m_editingEntry = cell->entry();
        const int row = m_logic.rowOfEntry(cell->entry());
        if (row >= 0)
            m_tableView->selectRowAtIndexPath({0, row}, true, TableView::ScrollPosition::Bottom);
    }
}

void EditLogItemControllerBase::textFieldDidEndEditing(platform::TextField* textField)
{
    // A field that ends after another has taken over, or after releaseTyping, no longer matches
    // and must not clear the newer binding.
    if (textField == m_currentField)
        commitField(textField);
}

bool EditLogItemControllerBase::focusNextField(bool next)
{
    // False tells the caller that the focus was not moved. Otherwise the stops are collected in
    // row order, the focused one is found among them, and the focus goes one step on or back,
    // wrapping at both ends.
    if (m_logic.isViewMode())
        return false;
    // Row -1 stands for the name; a date row stops at its button, which
    // opens the date panel.
    std::vector<int> stops{-1};
    // Pictures are skipped because they have nothing to type into.
    for (const ItemEntry& entry : m_logic.shownEntries()) {
        if (ItemWorkingCopy::asField(entry))
            stops.push_back(m_logic.rowOfEntry(entry));
    }
    QWidget* focused = QApplication::focusWidget();
    // -2 equals no stop, so when the focus is on neither the name nor a field row, the search
    // fails and false is returned.
    int at = -2;
    if (focused == m_headField)
        at = -1;
    else if (ItemEditCell* cell = ItemEditCell::ofField(focused))
        at = m_logic.rowOfEntry(cell->entry());
    const auto current = std::find(stops.begin(), stops.end(), at);
    if (current == stops.end())
        return false;
    const qsizetype index = current - stops.begin();
    const qsizetype count = qsizetype(stops.size());
    // Going back adds count - 1 instead of subtracting 1, which keeps the sum from turning
    // negative. With stops -1, 1 and 2, back from the name is (0 + 2) % 3 = 2, so row 2; forward
    // from row 2 is (2 + 1) % 3 = 0, the name.
    const int row = stops[size_t((index + (next ? 1 : count - 1)) % count)];
    if (row < 0) {
        // Only with a row offset is the name inside the table; otherwise it sits above it and
        // there is nothing to scroll to.
        if (m_logic.rowOffset())
            m_tableView->scrollToRowAtIndexPath({0, 0}, TableView::ScrollPosition::None, false);
        m_headField->becomeFirstResponder();
        return true;
    }
    const IndexPath path{0, row};
    m_tableView->scrollToRowAtIndexPath(path, TableView::ScrollPosition::None, false);
    auto* cell = qobject_cast<ItemEditCell*>(m_tableView->cellForRowAtIndexPath(path));
    if (!cell)
        return true;
    // A button does not pass through textFieldDidBeginEditing, which selects the row of a text
    // field, so the row is selected here.
    if (cell->cellBtn()->isVisible()) {
        cell->cellBtn()->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
        m_tableView->selectRowAtIndexPath(path, false, TableView::ScrollPosition::None);
    } else {
        cell->valueField()->becomeFirstResponder();
    }
    return true;
}

bool EditLogItemControllerBase::textFieldShouldReturn(platform::TextField* textField)
{
    // Giving up the keyboard ends the editing, and textFieldDidEndEditing then writes the text to
    // its entry.
    textField->resignFirstResponder();
    m_tableView->setBottomContentInset(0);
    return true;
}
