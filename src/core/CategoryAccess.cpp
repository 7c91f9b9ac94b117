// Categories and their template fields: queries, working copies, order and
// deletion.
#include "core/CategoryAccess.h"

#include "core/DeletionRule.h"
#include "core/ItemAccess.h"
#include "core/StoreStack.h"
#include "core/model/Category_Plinvo.h"
#include "core/model/Categoryproperty.h"
#include "core/model/Logitem.h"

#include <algorithm>

namespace {

// The kind code of the category queries: 0 all, 1 built-in, other user-made.
bool isOfKind(const Category_Plinvo& category, int isDefault)
{
    if (isDefault == 0)
        return true;
    return isDefault == 1 ? category.isDefault() == 1 : category.isDefault() == 0;
}

} // namespace

// Both are kept by reference, so the store and the item access must outlive this object.
CategoryAccess::CategoryAccess(StoreStack& store, ItemAccess& items)
    : m_store(store)
    , m_items(items)
{
}

CategoryList CategoryAccess::doGetAllCategory_isDefault(int isDefault, int /*isShow*/)
{
    auto categories = m_store.managedObjectContext()->fetch<Category_Plinvo>(
        [&](const Category_Plinvo& c) { return c.status() == 0 && isOfKind(c, isDefault); });
    // The sort is stable, so categories with the same float1 stay in the order the fetch gave
    // them.
    std::stable_sort(categories.begin(), categories.end(),
                     [](const auto& a, const auto& b) { return a->float1() < b->float1(); });
    return categories;
}

// Uses the same filter as doGetAllCategory_isDefault, so the count agrees with the length of that
// list.
int CategoryAccess::doAllCategoryCount_isDefault(int isDefault)
{
    return int(m_store.managedObjectContext()
                   ->fetch<Category_Plinvo>(
                       [&](const Category_Plinvo& c) { return c.status() == 0 && isOfKind(c, isDefault); })
                   .size());
}

std::shared_ptr<Category_Plinvo> CategoryAccess::doGetCategoryByUuid(const QString& uuid)
{
    // Without this an empty uuid would match a live category that has none set.
    if (uuid.isEmpty())
        return nullptr;
    auto categories = m_store.managedObjectContext()->fetch<Category_Plinvo>(
        [&](const Category_Plinvo& c) { return c.status() == 0 && c.uuid() == uuid; });
    return categories.empty() ? nullptr : categories.front();
}

std::shared_ptr<Category_Plinvo> CategoryAccess::doGetCategoryByName(const QString& name, int stly)
{
    // A null QString equals an empty one, so a null name would find a category with an empty name.
    // An empty name that is not null is still looked up.
    if (name.isNull())
        return nullptr;
    auto categories = m_store.managedObjectContext()->fetch<Category_Plinvo>([&](const Category_Plinvo& c) {
        // stly is compared with the flag itself and is not the kind code of the other queries: 0
        // here means user-made, not all.
        return c.status() == 0 && c.isDefault() == stly && c.categoryName() == name;
    });
    return categories.empty() ? nullptr : categories.front();
}

CategorypropertyList CategoryAccess::doGetCatePropertyByCategory(const std::shared_ptr<Category_Plinvo>& category,
                                                              bool isCopy)
{
    if (!category)
        return {};
    auto* context = m_store.managedObjectContext();
    const QString owner = category->uuid();
    // Fields are matched by the parent's uuid, not through categorypropertys(). A category without
    // a uuid gets an empty list, as otherwise fields with no parent uuid would match it.
    auto fields = context->fetch<Categoryproperty>([&](const Categoryproperty& field) {
        return field.status() == 0 && !owner.isEmpty() && field.parentUuid() == owner;
    });
    std::stable_sort(fields.begin(), fields.end(),
                     [](const auto& a, const auto& b) { return a->orderNum() < b->orderNum(); });
    if (!isCopy)
        return fields;
    // The copies are new rows in the context, not detached objects. They keep the uuid of their
    // source, but no parent uuid is set here.
    CategorypropertyList copies;
    for (const auto& field : fields) {
        auto copy = context->insert<Categoryproperty>();
        copy->setUuid(field->uuid());
        copy->setStatus(field->status());
        copy->setAccessDate(field->accessDate());
        copy->setIsDefault(field->isDefault());
        copy->setCateName(field->cateName());
        copy->setIsShowOut(field->isShowOut());
        copy->setFieldType(field->fieldType());
        copy->setOrderNum(field->orderNum());
        copies.push_back(copy);
    }
    return copies;
}

CategorypropertyList CategoryAccess::dogetAllCustomCategoryproperty()
{
    return m_store.managedObjectContext()->fetch<Categoryproperty>(
        [](const Categoryproperty& field) { return field.isDefault() == 0; });
}

// Numbers go up by one from base + 1. With 13 live built-ins and isAllCus at 1, the first category
// passed in is placed at 14; without a list, counting starts at 1 over built-in and user-made ones
// together.
bool CategoryAccess::doOrderAddCategory(const std::optional<CategoryList>& categories, int isAllCus)
{
    CategoryList set;
    qint64 base = 0;
    if (categories) {
        set = *categories;
        if (isAllCus == 1)
            base = doAllCategoryCount_isDefault(1);
    } else {
        set = doGetAllCategory_isDefault(0, 0);
    }
    return m_store.saveChange([&] {
        for (const auto& category : set)
            DeletionRule::placeAt(*category, ++base);
    });
}

bool CategoryAccess::doDeleteCategroy(const std::shared_ptr<Category_Plinvo>& category)
{
    // Nothing to delete counts as success, so true does not prove a deletion: a built-in category
    // also gives true and stays.
    if (!category || category->isGone() || category->isDefault() == 1)
        return true;
    auto* context = m_store.managedObjectContext();
    return m_store.saveChange([&] {
        // A tracked category keeps its row as a tombstone, while an untracked one is removed
        // outright. In both branches the items and fields go first, since both lists are read from
        // the category.
        if (DeletionRule::isTracked(*category)) {
            for (const auto& item : category->logitems())
                m_items.doDeleteLogitem(item);
            for (const auto& field : category->categorypropertys())
                DeletionRule::deleteRow(*context, field);
            DeletionRule::makeTombstone(*category);
        } else {
            // The sync never saw the category, but it may have sent an item
            // of it: each item follows the deletion rule.
            for (const auto& item : category->logitems())
                m_items.doDeleteLogitem(item);
            for (const auto& field : category->categorypropertys())
                context->deleteObject(field);
            context->deleteObject(category);
        }
        // Runs after the deletion so that the category is no longer in the list and the gap
        // closes: of 14, 15 and 16, deleting 15 moves 16 to 15. This call goes through saveChange
        // too, inside the outer one.
        doOrderAddCategory(std::nullopt, 0);
    });
}

bool CategoryAccess::doDeleteCategroyPerty(const std::shared_ptr<Category_Plinvo>& category)
{
    if (!category || category->isGone() || category->isDefault() == 1)
        return true;
    auto* context = m_store.managedObjectContext();
    // Removes the field rows themselves, without the tracked check of doDeleteCategroy; the
    // category and its items stay.
    return m_store.saveChange([&] {
        for (const auto& field : category->categorypropertys())
            context->deleteObject(field);
    });
}

bool CategoryAccess::doDeleteAllDefaultCateProperty()
{
    auto* context = m_store.managedObjectContext();
    return m_store.saveChange([&] {
        // Goes by the field's own flag across all categories and whatever its status. Seeding
        // relies on this to clear the way before it inserts the built-in fields again.
        for (const auto& field :
             context->fetch<Categoryproperty>([](const Categoryproperty& f) { return f.isDefault() == 1; }))
            context->deleteObject(field);
    });
}
