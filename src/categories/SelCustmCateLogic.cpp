/*
 * Keeps the shown categories in two parallel lists, cards and their categories, and carries out
 * deletes and moves on the store. Both lists are rebuilt from the store after a change is tried,
 * so indexes taken earlier may no longer fit. Only a change that succeeded is logged and pushed to
 * the cloud.
 */
#include "categories/SelCustmCateLogic.h"

#include "core/AppCore.h"
#include "core/model/Category_Plinvo.h"
#include "platform/app/Analytics.h"

#include <algorithm>

namespace {

constexpr int kUserMadeKind = 2;

} // namespace

SelCustmCateLogic::SelCustmCateLogic(AppCore& core)
    : m_core(core)
{
}

void SelCustmCateLogic::initData()
{
    // Cleared before the query, so a store without sections leaves both lists empty, not stale.
    m_cateItemsArray.clear();
    m_cateArray.clear();
    const auto sections = m_core.lists().doGetAllCardItem(true, nullptr, 0, true);
    if (sections.empty())
        return;
    m_cateItemsArray = sections.front()._dataArray;
    for (const auto& card : m_cateItemsArray)
        m_cateArray.push_back(card->_category);
}

std::shared_ptr<Category_Plinvo> SelCustmCateLogic::categoryAt(int index) const
{
    // Out-of-range indexes, such as the screen's -1 for a row without a category, give null.
    return index >= 0 && index < count() ? m_cateArray[index] : nullptr;
}

QString SelCustmCateLogic::countText(qint64 count)
{
    return QStringLiteral("%1 %2").arg(count).arg(count >= 2 ? QStringLiteral("items") : QStringLiteral("item"));
}

bool SelCustmCateLogic::deleteCategory(const std::shared_ptr<Category_Plinvo>& category)
{
    if (!category || category->isGone())
        return false;
    const bool deleted = m_core.categories().doDeleteCategroy(category);
    if (deleted) {
        platform::Analytics::logEvent(QStringLiteral("2_CAT_DEL"));
        m_core.cloud().dropbox_LocalChangeToServer(nullptr);
    }
    initData();
    return deleted;
}

bool SelCustmCateLogic::moveCategory(int from, int to)
{
    const auto moved = categoryAt(from);
    const auto target = categoryAt(to);
    if (!moved || !target || from == to) {
        initData();
        return false;
    }
    // The store's list, not the one shown: a sync pass may have changed it.
    CategoryList current = m_core.categories().doGetAllCategory_isDefault(kUserMadeKind, 0);
    const auto movedAt = std::find(current.begin(), current.end(), moved);
    if (movedAt == current.end()) {
        initData();
        return false;
    }
    current.erase(movedAt);
    auto targetAt = std::find(current.begin(), current.end(), target);
    // Erasing shifted the later entries down by one. Moving A from 0 to 2 in A B C D leaves B C D
    // with C at 1; stepping past C gives B C A D, with A at 2. Moving D from 3 to 1 needs no step
    // and gives A D B C. A target no longer in the list puts the category at the end.
    if (targetAt != current.end() && to > from)
        ++targetAt;
    current.insert(targetAt, moved);
    const bool saved = m_core.categories().doOrderAddCategory(current, 1);
    if (saved) {
        platform::Analytics::logEvent(QStringLiteral("2_CAT_SORT"));
        m_core.cloud().dropbox_LocalChangeToServer(nullptr);
    }
    initData();
    return saved;
}
