/*
 * Keeps a snapshot of the store's category cards by section and answers lookups on it. There are
 * no sections until initData has run, and each run replaces them all, so positions taken earlier
 * may no longer fit.
 */
#include "newitem/SelDefutCateLogic.h"

#include "core/AppCore.h"
#include "core/BuiltInCategories.h"
#include "core/model/Category_Plinvo.h"

SelDefutCateLogic::SelDefutCateLogic(AppCore& core)
    : m_core(core)
{
}

void SelDefutCateLogic::initData()
{
    m_sections = m_core.lists().doGetAllCardItem(false, nullptr, 0, true);
}

int SelDefutCateLogic::cardCount(int section) const
{
    if (section < 0 || section >= sectionCount())
        return 0;
    return int(m_sections[size_t(section)]._dataArray.size());
}

std::shared_ptr<ItemUnitData> SelDefutCateLogic::card(int section, int row) const
{
    // cardCount gives 0 for a bad section, so this test also guards the section index below.
    if (row < 0 || row >= cardCount(section))
        return nullptr;
    return m_sections[size_t(section)]._dataArray[size_t(row)];
}

QString SelDefutCateLogic::countText(qint64 count)
{
    return QStringLiteral("%1 %2").arg(count).arg(count >= 2 ? QStringLiteral("items") : QStringLiteral("item"));
}

bool SelDefutCateLogic::isGenericWebsite(const std::shared_ptr<Category_Plinvo>& category)
{
    return category && category->uuid() == BuiltInCategories::kWebsiteUuid;
}
