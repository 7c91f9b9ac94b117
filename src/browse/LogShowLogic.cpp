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

    // Each name is decrypted once, and again only when it changes: for the
    // sort, the sections and the search. It is looked up as its item is
    // fetched, by the cipher text kept beside the item's row.
    const QString password = m_core.session().Tarnel();
    std::vector<LetterSections::NamedItem>& named = m_named;
    named.clear();
    m_names.beginBuild(password, qsizetype(m_core.items().listedBound()));
    m_core.items().forEachListed(selectGroup, int(selStly), selCategory, cateStly,
                                 [&](Logitem& item, const QString& cipherName) {
                                     named.push_back(m_names.named(item, cipherName));
                                 });
    m_names.buildDone();
    // Items that kept their places keep their handles: built again over the
    // same items, the list touches no count of references.
    LogitemList items = search.takeItems();
    m_cateArray = LetterSections::build(named, items, std::move(m_cateArray));

    std::vector<const QString*> names;
    names.reserve(named.size());
    for (const LetterSections::NamedItem& entry : named)
        names.push_back(&entry.name->name);
    for (const auto& section : m_cateArray)
        m_headTittleArray.append(section.charStr);
    named.clear();
    search.setItems(std::move(items), password, std::move(names));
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
