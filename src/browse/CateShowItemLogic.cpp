/*
 * Holds the category overview's group filter and turns it into table sections, rows and caption
 * texts. doSaveGroupDelegate only stores the chosen filter; the cards and the search items change
 * at the next initData, which loads both under the same filter. The section and row methods then
 * read those results by index.
 */
#include "browse/CateShowItemLogic.h"
#include "core/AppCore.h"
#include "core/AppCore.h"

#include "core/model/Group.h"
#include "core/model/Logitem.h"

CateShowItemLogic::CateShowItemLogic(AppCore& core)
    : m_core(core)
{
}

void CateShowItemLogic::doSaveGroupDelegate(const std::shared_ptr<Group>& group, qint64 kind)
{
    selStly = kind;
    selectGroup = group;
}

void CateShowItemLogic::initData()
{
    // A tombstoned group keeps its name and stays the filter.
    if (selStly == 2 && (!selectGroup || selectGroup->groupName().isNull())) {
        // Reached when there is no group or its name is null. It comes before the queries so that
        // both run with the corrected filter.
        selStly = 0;
        selectGroup = nullptr;
    }
    m_cateItemsArray = m_core.lists().doGetAllCardItem(false, selectGroup, int(selStly), false);
    search.setItems(
        m_core.items().doGetAllLogItemForGroup_isSysGroup_forCategroy_isSysCategory(selectGroup, int(selStly), nullptr, 0),
        m_core.session().Tarnel());
}

int CateShowItemLogic::numberOfSections() const
{
    // The extra section is the all-items row at section 0: three card sections give 4.
    return m_cateItemsArray.empty() ? 0 : int(m_cateItemsArray.size()) + 1;
}

int CateShowItemLogic::numberOfRows(int section) const
{
    if (section == 0)
        return m_cateItemsArray.empty() ? 0 : 1;
    if (section < 0 || size_t(section) > m_cateItemsArray.size())
        return 0;
    // Section 1 maps to card section 0, because section 0 is the all-items row.
    return int(m_cateItemsArray[size_t(section - 1)]._dataArray.size());
}

std::shared_ptr<ItemUnitData> CateShowItemLogic::cardAt(int section, int row) const
{
    if (section < 1 || size_t(section) > m_cateItemsArray.size())
        return nullptr;
    const auto& cards = m_cateItemsArray[size_t(section - 1)]._dataArray;
    if (row < 0 || size_t(row) >= cards.size())
        return nullptr;
    return cards[size_t(row)];
}

QString CateShowItemLogic::sectionTitle(int section) const
{
    if (section < 1 || size_t(section) > m_cateItemsArray.size())
        return {};
    return m_cateItemsArray[size_t(section - 1)]._dataName;
}

QString CateShowItemLogic::navigationTitle() const
{
    return selStly == 0 ? QStringLiteral("All") : QStringLiteral("Group");
}

QString CateShowItemLogic::groupNameText(bool tablet) const
{
    if (selStly == 0)
        return tablet ? QStringLiteral("All Group") : QStringLiteral("ALL ITEMS");
    if (selStly == 1)
        return tablet ? QStringLiteral("Default Group") : QStringLiteral("DEFAULT GROUP ITEMS");
    const QString name = selectGroup ? selectGroup->groupName() : QString();
    // The whole text is upper-cased after the name is put in: "Work" gives "WORK ITEMS".
    return tablet ? name : QStringLiteral("%1 ITEMS").arg(name).toUpper();
}

QString CateShowItemLogic::groupCountText(bool tablet) const
{
    const qint64 count = qint64(allLogItemArray().size());
    return tablet ? itemCountText(count) : QString::number(count);
}

QString CateShowItemLogic::itemCountText(qint64 count)
{
    // The plural starts at 2, so 0 and 1 both take "item".
    return QStringLiteral("%1 %2").arg(count).arg(count >= 2 ? QStringLiteral("items") : QStringLiteral("item"));
}
