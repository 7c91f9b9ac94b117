// Items, their fields and pictures: queries, working copies, deletion and
// the order of favourites.
#include "core/ItemAccess.h"

#include "core/DefaultWebsiteHelp.h"
#include "core/StoreStack.h"
#include "core/DeletionRule.h"
#include "core/model/Category_Plinvo.h"
#include "core/model/Group.h"
#include "core/model/Logimage.h"
#include "core/model/Logitem.h"
#include "core/model/Logproperty.h"

#include <algorithm>

namespace {

// Status 0 alone is not enough: a live item with a nonzero float2 is kept out of the lists too.
bool isListed(qint64 status, qint64 float2)
{
    return status == 0 && float2 == 0;
}

bool isListed(const Logitem& item)
{
    return isListed(item.status(), item.float2());
}

template <class Row>
void sortByOrderNum(std::vector<std::shared_ptr<Row>>& rows)
{
    std::stable_sort(rows.begin(), rows.end(),
                     [](const auto& a, const auto& b) { return a->orderNum() < b->orderNum(); });
}

// Live children of the owner with that uuid, by orderNum. Copies have no
// owner uuid, so they never show here.
template <class Row>
std::vector<std::shared_ptr<Row>> liveChildren(const platform::ManagedObjectContext& context, const QString& ownerUuid)
{
    // Without the empty test, an owner lacking a uuid would collect every live row that has no
    // owner.
    auto rows = context.fetch<Row>(
        [&](const Row& row) { return row.status() == 0 && !ownerUuid.isEmpty() && row.parentUuid() == ownerUuid; });
    sortByOrderNum(rows);
    return rows;
}

} // namespace

ItemAccess::ItemAccess(StoreStack& store, const DefaultWebsiteHelp& websiteTemplates)
    : m_store(store)
    , m_websiteTemplates(websiteTemplates)
{
}

// Collects a handle to each item forEachListed() visits, and leaves out the text passed beside it.
LogitemList ItemAccess::doGetAllLogItemForGroup_isSysGroup_forCategroy_isSysCategory(
    const std::shared_ptr<Group>& group, int isSysGroup, const std::shared_ptr<Category_Plinvo>& category,
    int isSysCategory)
{
    LogitemList items;
    forEachListed(group, isSysGroup, category, isSysCategory,
                  [&items](Logitem& item, const QString&) { items.push_back(item.handle<Logitem>()); });
    return items;
}

// Counts the rows without any filter, tombstones and unlisted items included, so forEachListed()
// can visit fewer items than this but not more.
size_t ItemAccess::listedBound() const
{
    return m_store.managedObjectContext()->rowCount<Logitem>();
}

// Both selectors take 0 for no filter and 1 for a built-in choice: favourites for the category,
// items in no group for the group. Any other value compares with the object passed. The two
// filters combine, so a group with 2 and a category with 1 gives the favourites of that group. The
// first lambda decides on kept column values alone; the second runs for accepted items and hands
// take the row with its ItemValue text.
void ItemAccess::forEachListed(const std::shared_ptr<Group>& group, int isSysGroup,
                               const std::shared_ptr<Category_Plinvo>& category, int isSysCategory,
                               const std::function<void(Logitem&, const QString&)>& take)
{
    const bool byCategory = isSysCategory != 0 && isSysCategory != 1;
    const bool byGroup = isSysGroup != 0 && isSysGroup != 1;
    // Without a category or group object these match no item.
    const QStringList categoryUuids =
        byCategory ? m_websiteTemplates.getAllDefaultWebCateUUid(category) : QStringList();
    const QString groupUuid = group ? group->uuid() : QString();
    // Read beside the rows: a row is read only for an item listed.
    using platform::KeptValues;
    m_store.managedObjectContext()->fetchEachKept<Logitem>(
        [&](const KeptValues& item) {
            if (!isListed(item.number(Logitem::Status), item.number(Logitem::Float2)))
                return false;
            if (isSysCategory == 1 && item.number(Logitem::IsFavorite) != 1)
                return false;
            // A list rather than one uuid, because the generic Website category also covers items
            // filed under its templates.
            if (byCategory && !categoryUuids.contains(item.text(Logitem::ParentUuid)))
                return false;
            // An empty ParentUuid2 means no group, which is also how doDeleteGroup() leaves the
            // items it keeps.
            if (isSysGroup == 1 && !item.text(Logitem::ParentUuid2).isEmpty())
                return false;
            // An empty group uuid is refused first, since it would otherwise equal the empty
            // ParentUuid2 of items in no group.
            if (byGroup && (groupUuid.isEmpty() || item.text(Logitem::ParentUuid2) != groupUuid))
                return false;
            return true;
        },
        [&take](Logitem& item, const KeptValues& kept) { take(item, kept.text(Logitem::ItemValue)); });
}

LogitemList ItemAccess::doGetAllLogItemForGroup(const std::shared_ptr<Group>& group)
{
    // The 2 compares with the given group and the 0 leaves the category open.
    return doGetAllLogItemForGroup_isSysGroup_forCategroy_isSysCategory(group, 2, nullptr, 0);
}

LogitemList ItemAccess::doGetAllLogItemForCategory(const std::shared_ptr<Category_Plinvo>& category)
{
    return doGetAllLogItemForGroup_isSysGroup_forCategroy_isSysCategory(nullptr, 0, category, 2);
}

// 1 gives the favourites, 2 the items whose flag is 0, and any other value all listed items.
LogitemList ItemAccess::doGetAllLogItem_isFavorite(int isFavorite)
{
    auto items = m_store.managedObjectContext()->fetch<Logitem>([&](const Logitem& item) {
        if (!isListed(item))
            return false;
        if (isFavorite == 1)
            return item.isFavorite() == 1;
        if (isFavorite == 2)
            return item.isFavorite() == 0;
        return true;
    });
    // Only favourites are sorted, by the float1 position that doOrderFavouritLog() writes.
    if (isFavorite == 1)
        std::stable_sort(items.begin(), items.end(), [](const auto& a, const auto& b) { return a->float1() < b->float1(); });
    return items;
}

std::shared_ptr<Logitem> ItemAccess::doGetLogItemByUuid(const QString& uuid)
{
    if (uuid.isEmpty())
        return nullptr;
    auto items = m_store.managedObjectContext()->fetch<Logitem>(
        [&](const Logitem& item) { return isListed(item) && item.uuid() == uuid; });
    return items.empty() ? nullptr : items.front();
}

// With isCopy, returns new rows that repeat the stored values, uuid and accessDate included, but
// have no owner. Editing them leaves the item's own fields as they were, and liveChildren() does
// not find them. They are inserted without a save here, so the caller decides what becomes of
// them.
LogpropertyList ItemAccess::doGetLogPropertyByLogItem(const std::shared_ptr<Logitem>& item, bool isCopy)
{
    if (!item)
        return {};
    auto* context = m_store.managedObjectContext();
    auto fields = liveChildren<Logproperty>(*context, item->uuid());
    if (!isCopy)
        return fields;
    LogpropertyList copies;
    for (const auto& field : fields) {
        auto copy = context->insert<Logproperty>();
        copy->setUuid(field->uuid());
        copy->setStatus(field->status());
        copy->setAccessDate(field->accessDate());
        copy->setPropertyName(field->propertyName());
        copy->setPropertyValue(field->propertyValue());
        copy->setIsShowOut(field->isShowOut());
        copy->setFieldType(field->fieldType());
        copy->setOrderNum(field->orderNum());
        copies.push_back(copy);
    }
    return copies;
}

// Works as doGetLogPropertyByLogItem() does, with the picture's bytes copied along.
LogimageList ItemAccess::doGetImagePropertyByLogItem(const std::shared_ptr<Logitem>& item, bool isCopy)
{
    if (!item)
        return {};
    auto* context = m_store.managedObjectContext();
    auto images = liveChildren<Logimage>(*context, item->uuid());
    if (!isCopy)
        return images;
    LogimageList copies;
    for (const auto& image : images) {
        auto copy = context->insert<Logimage>();
        copy->setUuid(image->uuid());
        copy->setStatus(image->status());
        copy->setAccessDate(image->accessDate());
        copy->setImage(image->image());
        copy->setOrderNum(image->orderNum());
        copies.push_back(copy);
    }
    return copies;
}

// Passes no condition, so tombstones and ownerless copies are not filtered out.
LogpropertyList ItemAccess::dogetAllLogproperty()
{
    return m_store.managedObjectContext()->fetch<Logproperty>();
}

LogimageList ItemAccess::dogetAllLogimage()
{
    return m_store.managedObjectContext()->fetch<Logimage>();
}

// The item's own tracking picks the branch. A tracked item becomes a tombstone, and each child is
// then judged by its own accessDate: a field the sync has never seen is removed outright even
// here. An untracked item goes completely, with its fields and pictures, and leaves no tombstones.
bool ItemAccess::doDeleteLogitem(const std::shared_ptr<Logitem>& item)
{
    if (!item || item->isGone())
        return true;
    auto* context = m_store.managedObjectContext();
    return m_store.saveChange([&] {
        if (DeletionRule::isTracked(*item)) {
            for (const auto& field : item->logpropertys())
                DeletionRule::deleteRow(*context, field);
            // The bytes are emptied only when the picture stays as a tombstone; after an outright
            // removal there is no row to write to.
            for (const auto& image : item->logimages())
                if (DeletionRule::deleteRow(*context, image))
                    image->setImage(QByteArray());
            DeletionRule::makeTombstone(*item);
        } else {
            for (const auto& field : item->logpropertys())
                context->deleteObject(field);
            for (const auto& image : item->logimages())
                context->deleteObject(image);
            context->deleteObject(item);
        }
    });
}

// Removes the fields and pictures outright, tracked or not, and keeps the item itself. Unlike
// doDeleteLogitem(), it leaves no tombstones and does not stamp the item.
bool ItemAccess::doDeleteLogitemPerty(const std::shared_ptr<Logitem>& item)
{
    if (!item || item->isGone())
        return true;
    auto* context = m_store.managedObjectContext();
    return m_store.saveChange([&] {
        for (const auto& field : item->logpropertys())
            context->deleteObject(field);
        for (const auto& image : item->logimages())
            context->deleteObject(image);
    });
}

bool ItemAccess::doDeleteLogImage(const std::shared_ptr<Logimage>& image)
{
    // An image that is null or already gone counts as deleted, so repeating the call succeeds
    // without a change.
    if (!image || image->isGone())
        return true;
    auto* context = m_store.managedObjectContext();
    return m_store.saveChange([&] {
        if (DeletionRule::deleteRow(*context, image))
            image->setImage(QByteArray());
    });
}

// Numbers the items from 1 in list order. If items at 1, 2 and 3 arrive with the last two swapped,
// the first is left alone and the others are written as 2 and 3, stamped only if tracked. The
// pointers are dereferenced unchecked, so the list must hold no null.
bool ItemAccess::doOrderFavouritLog(const LogitemList& items)
{
    return m_store.saveChange([&] {
        qint64 position = 1;
        for (const auto& item : items)
            DeletionRule::placeAt(*item, position++);
    });
}
