/*
 * Runs the group table both as a picker and as an editor, with m_logic holding the rows and the
 * edit mode. Outside edit mode a tap on a choice goes to the delegate and closes the screen; in
 * edit mode the names become text fields and group rows can be deleted or dragged. A rename lives
 * in m_currentField and m_editGroup from the start of typing until the field ends, which saves it.
 * Structural changes therefore call endRename() first, and initData() afterwards rebuilds the rows
 * from the store. Device subclasses supply layout, styling, the edit switch and closing.
 */
#include "categories/EditGroupScreen.h"

#include "categories/CategoryTableParts.h"
#include "categories/GroupCell.h"
#include "core/model/Group.h"
#include "shared/AlertRegistry.h"
#include "shared/AutoCapitalization.h"
#include "shared/ListCellLook.h"
#include "shared/Theme.h"
#include "platform/app/NotificationCenter.h"
#include "platform/app/Timer.h"
#include "platform/ui/AlertView.h"
#include "platform/ui/Color.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/TableView.h"
#include "platform/ui/TextField.h"
#include "shared/SyncNotification.h"

#include <QLabel>

using platform::IndexPath;
using platform::TableView;

namespace {

constexpr int kGroupRowHeight = 44;
constexpr int kGroupHeaderHeight = 30;
constexpr int kFooterHeight = 10;
// Both alerts answer through the same callback, which tells them apart by these tags.
constexpr int kNewGroupTag = 10;
constexpr int kDeleteGroupQuestionTag = 1;

} // namespace

EditGroupScreen::EditGroupScreen(const ScreenContext& screens, const RootHooks& root, bool tablet, QObject* parent)
    : ViewController(parent)
    , m_screens(screens)
    , m_root(root)
    , m_logic(screens.core)
    , m_tablet(tablet)
{
}

platform::TableView* EditGroupScreen::myTableView()
{
    // Loads the view on first use; the table is created in loadView() and is null before that.
    view();
    return m_tableView;
}

void EditGroupScreen::loadView()
{
    QWidget* root = CategoryTableParts::makeRoot(m_screens.theme.appBgColor());
    setView(root);
    m_tableView = CategoryTableParts::makeTable(root, this, this);
    // Comes after the view and table are set, because the device layouts use both at once.
    layoutViews(root);
}

void EditGroupScreen::viewDidLoad()
{
    initData();
}

void EditGroupScreen::viewWillAppear(bool animated)
{
    ViewController::viewWillAppear(animated);
    initData();
    // Removing first keeps a single observer when the screen appears again without having
    // disappeared in between. While it is registered, each sync notification reloads the list.
    m_screens.notifications.removeObserver(this, syncNotificationName());
    m_screens.notifications.addObserver(this, syncNotificationName(), [this](const QVariant&) { initData(); });
}

void EditGroupScreen::viewDidDisappear(bool animated)
{
    ViewController::viewDidDisappear(animated);
    m_screens.notifications.removeObserver(this, syncNotificationName());
}

void EditGroupScreen::initData()
{
    // Callers may come before the view was shown, and the table used below needs it loaded.
    view();
    m_logic.initData();
    // The rows are about to be rebuilt, so no field or group from the old ones may stay
    // remembered. This also drops the group of an open delete question, whose answer then deletes
    // nothing.
    m_editGroup = nullptr;
    m_currentField = nullptr;
    showEditSwitch(m_logic.m_isEdit);
    if (m_logic.m_isEdit)
        m_tableView->setEditing(true, true);
    m_tableView->reloadData();
}

// The rename ends before the mode flips, because the rows rebuilt for the other mode take their
// text from the stored names.
void EditGroupScreen::editOrDone()
{
    endRename();
    m_logic.m_isEdit = !m_logic.m_isEdit;
    showEditSwitch(m_logic.m_isEdit);
    switchTableEditing(m_logic.m_isEdit);
}

void EditGroupScreen::switchTableEditing(bool editing)
{
    m_tableView->setEditing(editing, false);
    // Rebuilds the rows, since cells enable the name field and hide the count only when they are
    // filled.
    m_tableView->reloadData();
}

// Resigning makes the field report its end of editing, and that callback saves the name.
// m_currentField must still be set at that moment, as the callback ignores any other field; it is
// cleared only afterwards.
void EditGroupScreen::endRename()
{
    if (platform::TextField* field = m_currentField)
        field->resignFirstResponder();
    m_currentField = nullptr;
}

void EditGroupScreen::addGroup()
{
    auto* alert = new platform::AlertView(QStringLiteral("New Group"), QStringLiteral("Group name can't be empty"), this,
                                          QStringLiteral("Cancel"), {QStringLiteral("OK")});
    alert->setProperty("tag", kNewGroupTag);
    alert->setAlertViewStyle(platform::AlertView::Style::PlainTextInput);
    alert->show();
    m_addFieldPtr = alert->textFieldAtIndex(0);
    if (m_addFieldPtr)
        AutoCapitalization::install(m_addFieldPtr, 1);
    m_screens.alerts.setClose_PopView(alert);
}

void EditGroupScreen::DofinishAdd(const QString& name)
{
    // The result is not needed: the reload shows the stored groups whether or not the save
    // succeeded.
    m_logic.DofinishAdd(name);
    initData();
}

void EditGroupScreen::saveChangeGroup()
{
    // Takes both values and clears the members before saving, so a second end-of-editing report
    // finds no field and cannot save the same rename twice.
    platform::TextField* field = m_currentField;
    const auto group = m_editGroup;
    m_currentField = nullptr;
    m_editGroup = nullptr;
    if (!field || !group)
        return;
    // The logic counts an empty name as success, so it is tested here as well. Either way the
    // field goes back to the group's current name, which after a failed save is the old one.
    if (field->text().isEmpty() || !m_logic.saveChangeGroup(group, field->text()))
        field->setText(group->groupName());
}

void EditGroupScreen::alertView_clickedButtonAtIndex(platform::AlertView* alertView, int buttonIndex)
{
    const int tag = alertView->property("tag").toInt();
    if (tag == kNewGroupTag) {
        platform::TextField* field = alertView->textFieldAtIndex(0);
        // Button 0 is Cancel and 1 is OK; OK with an empty name just closes the alert and adds
        // nothing.
        if (buttonIndex == 1 && field && !field->text().isEmpty())
            DofinishAdd(field->text());
        return;
    }
    // Button 1 keeps the items and 2 deletes them with the group, so only 2 passes true. Cancel
    // changes nothing.
    if (tag == kDeleteGroupQuestionTag && (buttonIndex == 1 || buttonIndex == 2))
        deleteAsked(buttonIndex == 2);
}

void EditGroupScreen::deleteAsked(bool isDeleteAll)
{
    const auto group = m_editGroup;
    m_editGroup = nullptr;
    // The group may have vanished while the question was open, for instance through a sync, so it
    // is checked again before the delete.
    if (group && !group->isGone())
        m_logic.deleteGroup(group, isDeleteAll);
    afterAskedDelete();
}

int EditGroupScreen::tableView_numberOfRowsInSection(TableView*, int)
{
    return m_logic.numberOfRows();
}

// Builds a fixed row once and reuses it by its identifier. Title and count label are set only on
// creation, so each identifier must always come with the same title and withCount; the caller
// fills in the count text each time.
platform::TableViewCell* EditGroupScreen::staticRow(const QString& identifier, const QString& title, bool withCount)
{
    auto* cell = m_tableView->dequeueReusableCellWithIdentifier(identifier);
    if (!cell) {
        cell = new platform::TableViewCell(platform::TableViewCell::Style::Default, identifier);
        cell->setObjectName(identifier);
        auto* label = new QLabel(title, cell->contentView());
        ListCellLook::styleMainLabel(label);
        label->setGeometry(GroupCell::captionFrame(kGroupRowHeight));
        if (withCount) {
            auto* count = new QLabel(cell->contentView());
            count->setObjectName(QStringLiteral("count"));
            ListCellLook::styleTipLabel(count);
            count->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            count->setGeometry(GroupCell::countFrame(kGroupRowHeight));
        }
    }
    return cell;
}

platform::TableViewCell* EditGroupScreen::tableView_cellForRowAtIndexPath(TableView* tableView, const IndexPath& indexPath)
{
    const int row = indexPath.row;
    platform::TableViewCell* cell = nullptr;
    switch (m_logic.rowKind(row)) {
    case EditGroupLogic::Row::Add:
        cell = staticRow(QStringLiteral("addNewCell"), QStringLiteral("Add New Group"), false);
        m_addNewCell = cell;
        break;
    case EditGroupLogic::Row::All:
        cell = staticRow(QStringLiteral("allCell"), QStringLiteral("All"), true);
        m_allLbel = cell->findChild<QLabel*>(QStringLiteral("count"));
        m_allLbel->setText(EditGroupLogic::countText(m_logic.allCount(), m_tablet));
        break;
    case EditGroupLogic::Row::Default:
        cell = staticRow(QStringLiteral("defaultCell"), QStringLiteral("Default"), true);
        m_defaultLbel = cell->findChild<QLabel*>(QStringLiteral("count"));
        m_defaultLbel->setText(EditGroupLogic::countText(m_logic.defaultCount(), m_tablet));
        break;
    case EditGroupLogic::Row::Group: {
        GroupCell* groupCell = GroupCell::dequeueOrMake(tableView);
        const auto group = m_logic.groupAt(row);
        platform::TextField* field = groupCell->groupNameField();
        field->setDelegate(this);
        // The tag holds the group's index, not its row, and textFieldDidBeginEditing() converts it
        // back. With the "All" row shown, row 4 gets tag 1, and rowOfGroup(1) is 4 again.
        field->setProperty("tag", row - m_logic.firstGroupRow());
        field->setText(group ? group->groupName() : QString());
        // The name can be typed into only in edit mode, and the count is hidden for that time.
        field->setEnabled(m_logic.m_isEdit);
        groupCell->groupCountLbel()->setVisible(!m_logic.m_isEdit);
        // Each group's count is looked up when its row is built, unlike the All and Default
        // counts, which initData() has loaded.
        groupCell->groupCountLbel()->setText(EditGroupLogic::countText(m_logic.groupCount(group), m_tablet));
        cell = groupCell;
        break;
    }
    }
    // A reused cell may still carry the check mark of an earlier choice, so it is removed before
    // the test.
    cell->setAccessoryView(nullptr);
    if (m_logic.isChosen(row)) {
        auto* check = new platform::ImageView(m_screens.theme.cellCheckImge());
        check->sizeToFit();
        cell->setAccessoryView(check);
        m_indicatorImageV = check;
    }
    cell->setBackgroundColor(Qt::transparent);
    // The row being renamed stays selected: dark, so its white name reads.
    cell->setSelectedBackgroundView(platform::Color::filledView(nullptr, m_screens.theme.cellColor_sel()));
    styleRow(cell, row);
    return cell;
}

void EditGroupScreen::tableView_didSelectRowAtIndexPath(TableView* tableView, const IndexPath& indexPath)
{
    tableView->deselectRowAtIndexPath(indexPath, true);
    // The add row works in edit mode too, so it is handled before the edit-mode return below.
    if (m_logic.rowKind(indexPath.row) == EditGroupLogic::Row::Add) {
        addGroup();
        return;
    }
    if (m_logic.m_isEdit)
        return;
    std::shared_ptr<Group> group;
    qint64 kind = 0;
    if (!m_logic.choiceAt(indexPath.row, &group, &kind))
        return;
    // The delegate hears the choice before cancel() closes the screen; without a delegate the tap
    // only closes it.
    if (getGroupDelegate* delegate = m_delegate.get())
        delegate->doSaveGroupDelegate(group, kind);
    cancel();
}

bool EditGroupScreen::tableView_canEditRowAtIndexPath(TableView*, const IndexPath& indexPath)
{
    // The other editing questions build on this one: only group rows in edit mode can be deleted
    // or dragged.
    return m_logic.m_isEdit && m_logic.rowKind(indexPath.row) == EditGroupLogic::Row::Group;
}

bool EditGroupScreen::tableView_canMoveRowAtIndexPath(TableView* tableView, const IndexPath& indexPath)
{
    return tableView_canEditRowAtIndexPath(tableView, indexPath);
}

platform::EditingStyle EditGroupScreen::tableView_editingStyleForRowAtIndexPath(TableView* tableView,
                                                                                const IndexPath& indexPath)
{
    return tableView_canEditRowAtIndexPath(tableView, indexPath) ? platform::EditingStyle::Delete
                                                                  : platform::EditingStyle::None;
}

void EditGroupScreen::tableView_commitEditingStyle_forRowAtIndexPath(TableView*, platform::EditingStyle,
                                                                     const IndexPath& indexPath)
{
    // Must come before m_editGroup is set below, because saving the rename clears that member and
    // the delete question would lose its group.
    endRename();
    const auto group = m_logic.groupAt(indexPath.row);
    if (!group)
        return;
    m_editGroup = group;
    // A group with items is deleted only after the question is answered, so m_editGroup keeps it
    // until deleteAsked() runs.
    if (m_logic.hasItems(group)) {
        auto* alert = new platform::AlertView(
            QStringLiteral("Notice"), QStringLiteral("Do you want to reserve the items under this group?"), this,
            QStringLiteral("Cancel"), {QStringLiteral("Reserve items"), QStringLiteral("Delete items, too")});
        alert->setProperty("tag", kDeleteGroupQuestionTag);
        alert->show();
        m_screens.alerts.setClose_PopView(alert);
        return;
    }
    m_editGroup = nullptr;
    // No items belong to the group here, so there is nothing to delete along with it.
    m_logic.deleteGroup(group, false);
    initData();
}

IndexPath EditGroupScreen::tableView_targetIndexPathForMoveFromRowAtIndexPath_toProposedIndexPath(
    TableView*, const IndexPath& from, const IndexPath& proposed)
{
    // A drop on a fixed row or past the end is sent back to the row the drag began at.
    return {0, m_logic.targetRow(from.row, proposed.row)};
}

void EditGroupScreen::tableView_moveRowAtIndexPath_toIndexPath(TableView*, const IndexPath& from, const IndexPath& to)
{
    endRename();
    m_logic.moveGroup(from.row, to.row);
    // The table shows the stored order, also when the save failed.
    platform::Timer::performAfterDelay(0, this, [this] { initData(); });
}

int EditGroupScreen::tableView_heightForRowAtIndexPath(TableView*, const IndexPath&)
{
    return kGroupRowHeight;
}

int EditGroupScreen::tableView_heightForHeaderInSection(TableView*, int)
{
    return kGroupHeaderHeight;
}

int EditGroupScreen::tableView_heightForFooterInSection(TableView*, int)
{
    return kFooterHeight;
}

QWidget* EditGroupScreen::tableView_viewForHeaderInSection(TableView*, int)
{
    return CategoryTableParts::clearView(kGroupHeaderHeight);
}

QWidget* EditGroupScreen::tableView_viewForFooterInSection(TableView*, int)
{
    return CategoryTableParts::clearView(kFooterHeight);
}

void EditGroupScreen::textFieldDidBeginEditing(platform::TextField* textField)
{
    m_currentField = textField;
    // Remembers the group itself at the start, so the later save does not depend on which row the
    // field stands for by then.
    m_editGroup = m_logic.groupAt(m_logic.rowOfGroup(textField->property("tag").toInt()));
    const IndexPath path{0, m_logic.rowOfGroup(textField->property("tag").toInt())};
    // Scrolls the row into view and selects it, which gives it the dark background set when the
    // cell was built.
    m_tableView->selectRowAtIndexPath(path, true, TableView::ScrollPosition::Bottom);
}

void EditGroupScreen::textFieldDidEndEditing(platform::TextField* textField)
{
    // If another field has already become current, m_editGroup belongs to that one, and saving now
    // would rename the wrong group.
    if (textField == m_currentField)
        saveChangeGroup();
}

bool EditGroupScreen::textFieldShouldReturn(platform::TextField* textField)
{
    // Return ends the editing, and the name is saved through textFieldDidEndEditing() like any
    // other end of a rename.
    textField->resignFirstResponder();
    return true;
}

// Starting to scroll the rows ends a rename, which saves it.
void EditGroupScreen::scrollViewWillBeginDragging(TableView*)
{
    endRename();
}
