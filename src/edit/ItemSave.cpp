/*
 * Writes an edit to the store in three stages. Checks that need no transaction come first and
 * return their own outcome; then one saveChange replaces the item's live rows with the working
 * copy's drafts; only after a successful write are the working copy emptied, the caller's item
 * set, events logged and the sync started. Change times are stamped only where something differs,
 * and each comparison has to run before the setters that would hide the difference.
 */
#include "edit/ItemSave.h"

#include "core/AppCore.h"
#include "core/DeletionRule.h"
#include "core/Sarvex.h"
#include "core/model/Category_Plinvo.h"
#include "core/model/Group.h"
#include "core/model/Logimage.h"
#include "core/model/Logitem.h"
#include "core/model/Logproperty.h"
#include "edit/ItemNameRules.h"
#include "edit/ItemWorkingCopy.h"
#include "platform/app/Analytics.h"

namespace {

template <class Row>
void setOwner(Row& row, const std::shared_ptr<Logitem>& item)
{
    row.setParentUuid(item->uuid());
    row.setLogitem(item);
}

// Links a field or picture to its item, by uuid and by object. Without an orderNum the entry keeps
// the number it has, which is how tombstones are passed.
void setOwner(const ItemEntry& entry, const std::shared_ptr<Logitem>& item, std::optional<qint64> orderNum)
{
    if (auto field = ItemWorkingCopy::asField(entry)) {
        setOwner(*field, item);
        if (orderNum)
            field->setOrderNum(*orderNum);
    } else if (auto image = ItemWorkingCopy::asImage(entry)) {
        setOwner(*image, item);
        if (orderNum)
            image->setOrderNum(*orderNum);
    }
}

// The stored live fields and pictures go outright; tombstones stay for the sync.
void removeStoredLiveRows(platform::ManagedObjectContext& context, const std::shared_ptr<Logitem>& item)
{
    // Has to run before save links the drafts to the item, or the rows just coming in could be
    // taken for old ones and deleted.
    for (const auto& field : item->logpropertys())
        if (field->status() == 0)
            context.deleteObject(field);
    for (const auto& image : item->logimages())
        if (image->status() == 0)
            context.deleteObject(image);
}

} // namespace

bool ItemSave::isRemoved(const std::shared_ptr<Logitem>& item)
{
    // A null pointer is not removed: save relies on this for a new item and for no group. isGone
    // is asked before any value of the row is read.
    return item && (item->isGone() || item->itemValue().isNull() || item->status() != 0);
}

bool ItemSave::isRemoved(const std::shared_ptr<Category_Plinvo>& category)
{
    return category && (category->isGone() || category->categoryName().isNull() || category->status() != 0);
}

bool ItemSave::isRemoved(const std::shared_ptr<Group>& group)
{
    return group && (group->isGone() || group->groupName().isNull() || group->status() != 0);
}

ItemSave::Outcome ItemSave::save(AppCore& core, ItemWorkingCopy& workingCopy, std::shared_ptr<Logitem>& item,
                                 const std::shared_ptr<Category_Plinvo>& category, const ItemValues& values)
{
    // The checks run in this order, so an edit without a name reports NameRequired even if its
    // category is gone too. An existing item may come without a category; a new one may not.
    QString name = values.name;
    if (name.isEmpty())
        name = ItemNameRules::m_getHeadFieldStr(core, category, workingCopy);
    if (name.isEmpty())
        return Outcome::NameRequired;
    if (isRemoved(category) || (!item && !category))
        return Outcome::CategoryGone;
    if (isRemoved(item))
        return Outcome::ItemGone;
    if (isRemoved(values.group))
        return Outcome::GroupGone;

    platform::ManagedObjectContext& context = *core.store().managedObjectContext();
    const QString password = core.session().Tarnel();
    const bool isNew = !item;
    const bool wasFavourite = item && item->isFavorite() == 1;
    // The transaction works on saved, not on item, so a failed insert never reaches the caller's
    // pointer.
    std::shared_ptr<Logitem> saved = item;
    const bool written = core.store().saveChange([&] {
        if (isNew) {
            saved = context.insert<Logitem>();
            saved->setCategory(category);
            saved->setUuid(StoreStack::getAppUuid());
            saved->setParentUuid(category->uuid());
            saved->setFloat2(0);
        } else {
            removeStoredLiveRows(context, saved);
        }
        // Name and note are compared below as ciphertext, so an unchanged item goes unstamped only
        // if encrypt gives the same result for the same text and password.
        const QString sealedName = Sarvex::encrypt(name, password);
        const QString sealedNote = Sarvex::encrypt(values.note, password);
        const qint64 favourite = values.isFavourite ? 1 : 0;
        const QString groupUuid = values.group ? values.group->uuid() : QString();
        // Only a change stamps the item: a stamp on unchanged values would
        // carry them over another device's newer edit.
        if (saved->itemValue() != sealedName || saved->itemNote() != sealedNote || saved->isFavorite() != favourite
            || saved->parentUuid2() != groupUuid || saved->status() != 0)
            DeletionRule::stampIfTracked(*saved);
        saved->setIsFavorite(favourite);
        saved->setItemValue(sealedName);
        saved->setItemNote(sealedNote);
        saved->setStatus(0);
        saved->setGroup(values.group);
        saved->setParentUuid2(groupUuid);

        platform::DraftSet& drafts = workingCopy.drafts();
        qint64 position = 0;
        // Adopted before they change, so that an undone save gives the drafts
        // back as they were.
        for (const ItemEntry& entry : workingCopy.entries()) {
            drafts.adopt(entry);
            // What the edit changed or moved changes now; the rest keeps its time.
            if (workingCopy.isChanged(entry) || entry->value(QStringLiteral("orderNum")).toLongLong() != position)
                DeletionRule::stampIfTracked(*entry);
            setOwner(entry, saved, position++);
        }
        // The live rows of these entries were deleted above; the tombstones take their place, so
        // the sync can still learn of the removal.
        for (const ItemEntry& tombstone : workingCopy.removedTracked()) {
            drafts.adopt(tombstone);
            setOwner(tombstone, saved, std::nullopt);
        }
    });
    // A failed save is undone (the drafts are back in the working copy) and told by the store.
    if (!written)
        return Outcome::Failed;
    workingCopy.discard();
    // The caller now holds the new item, so its next save updates that item and doesn't add a
    // second one.
    item = saved;
    if (isNew)
        platform::Analytics::logEvent(QStringLiteral("4_ITEM_ADD"));
    // A new item counts as not favourite before, so one added as a favourite logs both the add and
    // the favourite event.
    if (wasFavourite && !values.isFavourite)
        platform::Analytics::logEvent(QStringLiteral("1_FAV_DELETE"));
    else if (!wasFavourite && values.isFavourite)
        platform::Analytics::logEvent(QStringLiteral("4_ITEM_FAV"));
    core.cloud().dropbox_LocalChangeToServer(nullptr);
    return Outcome::Saved;
}
