#include "browse/LogShowLogic.h"

#include "core/AppCore.h"
#include "core/lists/LetterSections.h"
#include "core/model/Category_Plinvo.h"
#include "core/model/Group.h"
#include "core/model/Logitem.h"

LogShowLogic::LogShowLogic(AppCore& core)
    : m_core(core)
{
}

bool LogShowLogic::isGone() const
{
    if (cateStly == 2 && (!selCategory || selCategory->categoryName().isNull()))
        return true;
    return selStly == 2 && (!selectGroup || selectGroup->groupName().isNull());
}

void LogShowLogic::initData()
{
    m_headTittleArray.clear();
    LogitemList items = m_core.items().doGetAllLogItemForGroup_isSysGroup_forCategroy_isSysCategory(
        selectGroup, int(selStly), selCategory, cateStly);

    // Each name is decrypted once, and again only when it changes: for the
    // sort, the sections and the search.
    const QString password = m_core.session().Tarnel();
    std::vector<LetterSections::NamedItem>& named = m_named;
    named.clear();
    named.reserve(items.size());
    m_names.beginBuild(password, qsizetype(items.size()));
    // Handles move into the named items and back: no count of references
    // goes up and down again over every item.
    // Items and their names are spread over the heap: each is asked for a
    // few items ahead, so that its memory is on its way when its turn comes.
    constexpr size_t itemAhead = 16;
    constexpr size_t nameAhead = 8;
    for (size_t i = 0; i < items.size(); ++i) {
        if (i + itemAhead < items.size())
            items[i + itemAhead]->prefetchValue(Logitem::ItemValue);
        if (i + nameAhead < items.size())
            __builtin_prefetch(items[i + nameAhead]->storedItemValue().constData());
        named.push_back(m_names.named(std::move(items[i])));
    }
    m_names.buildDone();
    m_cateArray = LetterSections::build(named, std::move(m_cateArray));

    std::vector<const QString*> names;
    names.reserve(named.size());
    for (size_t i = 0; i < named.size(); ++i) {
        items[i] = std::move(named[i].item);
        names.push_back(&named[i].name->name);
    }
    for (const auto& section : m_cateArray)
        m_headTittleArray.append(section.charStr);
    named.clear();
    search.setItems(std::move(items), password, names);
}

std::shared_ptr<Logitem> LogShowLogic::itemAt(int section, int row) const
{
    if (section < 0 || size_t(section) >= m_cateArray.size())
        return nullptr;
    const auto& entries = m_cateArray[size_t(section)].dataAarry;
    if (row < 0 || size_t(row) >= entries.size())
        return nullptr;
    return entries[size_t(row)];
}

bool LogShowLogic::isLastRowOfSection(int section, int row) const
{
    return section >= 0 && size_t(section) < m_cateArray.size()
        && size_t(row) + 1 == m_cateArray[size_t(section)].dataAarry.size();
}

QString LogShowLogic::title(bool tablet) const
{
    if (cateStly != 0)
        return selCategory ? selCategory->categoryName() : QString();
    if (selStly == 1)
        return tablet ? QStringLiteral("Default Group") : QStringLiteral("Default");
    if (selStly != 0)
        return selectGroup ? selectGroup->groupName() : QString();
    return tablet ? QStringLiteral("All Group") : QStringLiteral("All Items");
}
