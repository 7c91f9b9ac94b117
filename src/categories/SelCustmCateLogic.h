#pragma once

#include "core/lists/ItemUnitData.h"
#include "core/model/ModelLists.h"

#include <memory>
#include <vector>

class AppCore;

// State and rules of the custom-category list (phone and tablet): the
// user's categories as cards and rows in their order, deleting one with its
// items, and moving one. Every change is one saved change followed by a
// full push to the cloud sync.
class SelCustmCateLogic
{
public:
    explicit SelCustmCateLogic(AppCore& core);

    // Rebuilds both lists from the store.
    void initData();

    const std::vector<std::shared_ptr<ItemUnitData>>& cateItemsArray() const { return m_cateItemsArray; }
    const CategoryList& cateArray() const { return m_cateArray; }
    int count() const { return int(m_cateArray.size()); }
    std::shared_ptr<Category_Plinvo> categoryAt(int index) const;
    // "%d item" below 2, "%d items" from 2 on.
    static QString countText(qint64 count);

    // The category, its template and its items; the rest renumbered.
    bool deleteCategory(const std::shared_ptr<Category_Plinvo>& category);
    // Moves the category at position from (0-based) to position to, as the
    // list shows them, and numbers the user's categories in the store's
    // current list after the built-ins. The list is rebuilt either way.
    bool moveCategory(int from, int to);

private:
    AppCore& m_core;
    std::vector<std::shared_ptr<ItemUnitData>> m_cateItemsArray;
    CategoryList m_cateArray;
};
