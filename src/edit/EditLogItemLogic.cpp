/*
 * Holds the item editor's state apart from its screen and decides what each button press leads to.
 * Values are decrypted from the stored item into plain members, fields and pictures go into a
 * working copy, and a filtered list of that copy supplies the table rows. Edits change only these
 * until editOrDone hands them to ItemSave; the star and the deletion in view mode reach the store
 * directly. Each change to the working copy or the mode must be followed by load, or the row
 * numbers no longer fit the entries.
 */
#include "edit/EditLogItemLogic.h"

#include "core/AppCore.h"
#include "core/DeletionRule.h"
#include "core/Sarvex.h"
#include "core/model/Category_Plinvo.h"
#include "core/model/Group.h"
#include "core/model/Logitem.h"
#include "edit/ItemSave.h"
#include "platform/app/Analytics.h"

EditLogItemLogic::EditLogItemLogic(AppCore& core, int rowOffset)
    : m_core(core)
    , m_rowOffset(rowOffset)
    , m_workingCopy(core)
{
}

bool EditLogItemLogic::isRemoved() const
{
    // With neither an item nor a category there is nothing to save into, so that counts as removed
    // too.
    return ItemSave::isRemoved(editLogItem) || ItemSave::isRemoved(editCategory) || (!editLogItem && !editCategory);
}

void EditLogItemLogic::load(bool reloadAll)
{
    if (reloadAll || isViewMode()) {
        loadValues();
        // The category is passed only for a new item; a saved item is loaded by itself.
        m_workingCopy.load(editLogItem, editLogItem ? nullptr : editCategory);
    }
    rebuildShown();
}

void EditLogItemLogic::loadValues()
{
    // A new item starts with empty values, but editCategory and editGroup keep what was set before
    // the load.
    if (!editLogItem) {
        isFavourite = false;
        name.clear();
        note.clear();
        noteHave = false;
        return;
    }
    editCategory = editLogItem->category();
    editGroup = editLogItem->group();
    isFavourite = editLogItem->isFavorite() == 1;
    const QString password = m_core.session().Tarnel();
    // Text that can't be decrypted becomes empty. For the note this also clears noteHave, so view
    // mode shows no note row.
    name = Sarvex::decrypt(editLogItem->itemValue(), password).value_or(QString());
    note = Sarvex::decrypt(editLogItem->itemNote(), password).value_or(QString());
    noteHave = !note.isEmpty();
}

void EditLogItemLogic::rebuildShown()
{
    m_shown.clear();
    for (const ItemEntry& entry : m_workingCopy.entries()) {
        // View mode leaves out fields whose value is empty or unreadable, but keeps pictures. In
        // the other modes the list must stay complete, because moving a row uses its position as
        // the working copy index.
        if (isViewMode() && ItemWorkingCopy::asField(entry)) {
            const auto value = m_workingCopy.plainValue(entry);
            if (!value || value->isEmpty())
                continue;
        }
        m_shown.push_back(entry);
    }
}

const std::vector<ItemEntry>& EditLogItemLogic::shownEntries() const
{
    return m_shown;
}

int EditLogItemLogic::numberOfSections() const
{
    return isViewMode() ? 1 : 2;
}

int EditLogItemLogic::numberOfRows(int section) const
{
    // With an offset of 1, three entries and a note, view mode has 1 + 3 + 1 + 1 = 6 rows. Edit
    // mode has 1 + 3 + 1 = 5, the last being "Add", plus two rows in section 1 for group and note.
    // rowKind assumes the same layout, so change both together.
    const int entries = int(m_shown.size());
    if (isViewMode())
        return section == 0 ? m_rowOffset + entries + 1 + (noteHave ? 1 : 0) : 0;
    return section == 0 ? m_rowOffset + entries + 1 : 2;
}

EditLogItemLogic::Row EditLogItemLogic::rowKind(int section, int row) const
{
    // This check lets the later branches assume a real row; without a note, the row after the
    // group is None here and never reaches the last line.
    if (row < 0 || row >= numberOfRows(section))
        return Row::None;
    if (section == 1)
        return row == 0 ? Row::Group : Row::Note;
    if (row < m_rowOffset)
        return Row::Name;
    const int entries = int(m_shown.size());
    const int index = row - m_rowOffset;
    if (index < entries)
        return Row::Entry;
    if (!isViewMode())
        return Row::Add;
    return index == entries ? Row::Group : Row::Note;
}

ItemEntry EditLogItemLogic::entryAtRow(int row) const
{
    const int index = row - m_rowOffset;
    return index >= 0 && index < int(m_shown.size()) ? m_shown[index] : nullptr;
}

int EditLogItemLogic::rowOfEntry(const ItemEntry& entry) const
{
    const auto it = std::find(m_shown.begin(), m_shown.end(), entry);
    return it == m_shown.end() ? -1 : int(it - m_shown.begin()) + m_rowOffset;
}

QString EditLogItemLogic::groupText() const
{
    return editGroup ? editGroup->groupName() : QStringLiteral("Default");
}

EditLogItemLogic::Step EditLogItemLogic::discardRemoved()
{
    m_workingCopy.discard();
    return Step::Close;
}

EditLogItemLogic::Step EditLogItemLogic::editOrDone()
{
    if (isViewMode() && isRemoved())
        return discardRemoved();
    // The first press only enters edit mode. It reads the store again, so editing starts from the
    // stored values.
    if (isViewMode()) {
        m_isEdit = true;
        load(true);
        return Step::SwitchedToEdit;
    }
    const ItemValues values{name, note, editGroup, isFavourite};
    switch (ItemSave::save(m_core, m_workingCopy, editLogItem, editCategory, values)) {
    case ItemSave::Outcome::Saved:
        // The mode changes before the load, so the rows are rebuilt with view mode's filter.
        m_isEdit = false;
        load(true);
        return Step::Saved;
    case ItemSave::Outcome::ItemGone:
        return discardRemoved();
    case ItemSave::Outcome::CategoryGone:
        m_workingCopy.discard();
        return Step::CategoryGone;
    // Only the group choice is dropped. The working copy and edit mode stay, so the next save goes
    // ahead without a group.
    case ItemSave::Outcome::GroupGone:
        editGroup = nullptr;
        return Step::GroupGone;
    case ItemSave::Outcome::NameRequired:
        return Step::NameRequired;
    case ItemSave::Outcome::Failed:
        break;
    }
    return Step::Failed;
}

EditLogItemLogic::Step EditLogItemLogic::cancel()
{
    m_workingCopy.discard();
    m_core.repair().checkLogitemPerty();
    // Only an existing item in edit mode has a view to go back to; a new item, a removed one or
    // one merely being viewed closes the screen.
    if (isRemoved() || !editLogItem || !m_isEdit)
        return Step::Close;
    m_isEdit = false;
    load(true);
    return Step::BackToView;
}

bool EditLogItemLogic::deleteItem()
{
    // An item that is already gone counts as deleted, with no event and no sync.
    if (!editLogItem || editLogItem->isGone())
        return true;
    platform::Analytics::logEvent(QStringLiteral("4_ITEM_DELETE"));
    if (!m_core.items().doDeleteLogitem(editLogItem))
        return false;
    m_core.cloud().dropbox_LocalChangeToServer(nullptr);
    return true;
}

bool EditLogItemLogic::toggleFavourite()
{
    isFavourite = !isFavourite;
    // In edit and add mode the star only changes the flag, which is saved later with the other
    // values.
    if (!isViewMode())
        return true;
    const bool saved = m_core.store().saveChange([this] {
        editLogItem->setIsFavorite(isFavourite ? 1 : 0);
        DeletionRule::stampIfTracked(*editLogItem);
    });
    if (!saved) {
        // The flag is turned back so that the star matches what is stored.
        isFavourite = !isFavourite;
        return false;
    }
    platform::Analytics::logEvent(isFavourite ? QStringLiteral("4_ITEM_FAV") : QStringLiteral("1_FAV_DELETE"));
    m_core.cloud().dropbox_LocalChangeToServer(editLogItem);
    return true;
}

void EditLogItemLogic::doSaveGroupDelegate(const std::shared_ptr<Group>& group, qint64 kind)
{
    // Other kinds leave the current group unchanged.
    if (kind == 2)
        editGroup = group;
    else if (kind == 1)
        editGroup = nullptr;
}
