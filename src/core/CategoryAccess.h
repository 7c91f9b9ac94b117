#pragma once

#include "core/model/ModelLists.h"

#include <QString>

#include <optional>

class ItemAccess;
class StoreStack;

// Categories and their template fields: queries, working copies, order and
// deletion. Each operation that changes the store is one change: true when
// saved, false when the save failed and the change was undone.
class CategoryAccess
{
public:
    CategoryAccess(StoreStack& store, ItemAccess& items);

    // isDefault: 0 all, 1 built-in, other user-made. isShow is not used.
    CategoryList doGetAllCategory_isDefault(int isDefault, int isShow);
    int doAllCategoryCount_isDefault(int isDefault);
    std::shared_ptr<Category_Plinvo> doGetCategoryByUuid(const QString& uuid);
    std::shared_ptr<Category_Plinvo> doGetCategoryByName(const QString& name, int stly);
    CategorypropertyList doGetCatePropertyByCategory(const std::shared_ptr<Category_Plinvo>& category, bool isCopy);
    CategorypropertyList dogetAllCustomCategoryproperty();
    // With categories: them in that order, after the live built-ins when
    // isAllCus is 1. Without: every live category from 1.
    bool doOrderAddCategory(const std::optional<CategoryList>& categories, int isAllCus);
    // A user-made category with its items and template fields; the rest are
    // numbered 1, 2, ... in the same change.
    bool doDeleteCategroy(const std::shared_ptr<Category_Plinvo>& category);
    bool doDeleteCategroyPerty(const std::shared_ptr<Category_Plinvo>& category);
    bool doDeleteAllDefaultCateProperty();

private:
    StoreStack& m_store;
    ItemAccess& m_items;
};
