/*
 * Builds the category cards with their item counts and cuts item lists into letter sections. For
 * cards, each section name gathers its candidate categories from m_categories, then m_items is
 * asked for the items under each candidate and the size of that answer becomes the count. For
 * letters, names are decrypted with the session's Tarnel() value and handed to LetterSections,
 * which sorts and cuts. The builder keeps references and no results, so the four objects given to
 * the constructor must outlive it.
 */
#include "core/lists/ListBuilder.h"

#include "core/lists/ItemRowTexts.h"
#include "core/lists/LetterSections.h"
#include "core/DefaultWebsiteHelp.h"
#include "core/BuiltInCategories.h"
#include "core/CategoryAccess.h"
#include "core/ItemAccess.h"
#include "core/Session.h"
#include "core/Sarvex.h"
#include "core/model/Category_Plinvo.h"
#include "core/model/Logitem.h"

namespace {

const QString othersSection = QStringLiteral("OTHERS");
// Equal to givenCategory by value but not by meaning: this one selects on isDefault in the
// category query, the other tells the item query to use the category passed beside it.
constexpr int userMadeCategories = 2;
constexpr int givenCategory = 2;

} // namespace

ListBuilder::ListBuilder(CategoryAccess& categories, ItemAccess& items, const DefaultWebsiteHelp& websiteTemplates,
                         const Session& session)
    : m_categories(categories)
    , m_items(items)
    , m_websiteTemplates(websiteTemplates)
    , m_session(session)
{
}

std::vector<CateUnitData<ItemUnitData>> ListBuilder::doGetAllCardItem(bool customOnly,
                                                                      const std::shared_ptr<Group>& selGroup,
                                                                      int isAllGroup, bool isShowAll)
{
    const QStringList sectionNames = customOnly
        ? QStringList {othersSection}
        : QStringList {QStringLiteral("PASSWORDS"), QStringLiteral("IDS"), QStringLiteral("BANKING"), othersSection};

    std::vector<CateUnitData<ItemUnitData>> sections;
    for (const QString& sectionName : sectionNames) {
        // Built-in cards in their fixed order, whatever their sort keys; the
        // user-made categories close the last section.
        CategoryList candidates;
        if (!customOnly) {
            for (const BuiltInCategory& builtIn : BuiltInCategories::all()) {
                if (builtIn.section != sectionName)
                    continue;
                // A built-in uuid that finds no category gives no card, even with isShowAll.
                if (auto category = m_categories.doGetCategoryByUuid(builtIn.uuid))
                    candidates.push_back(category);
            }
        }
        const bool userMadeHere = sectionName == othersSection;
        if (userMadeHere) {
            const CategoryList userMade = m_categories.doGetAllCategory_isDefault(userMadeCategories, 0);
            candidates.insert(candidates.end(), userMade.begin(), userMade.end());
        }
        // With customOnly and no user-made category the result is empty, even when isShowAll would
        // keep an empty section.
        if (customOnly && candidates.empty())
            continue;

        CateUnitData<ItemUnitData> section;
        section._dataName = sectionName;
        for (const auto& category : candidates) {
            const qint64 count = qint64(m_items.doGetAllLogItemForGroup_isSysGroup_forCategroy_isSysCategory(
                                            selGroup, isAllGroup, category, givenCategory)
                                            .size());
            if (count == 0 && !isShowAll)
                continue;
            auto card = std::make_shared<ItemUnitData>();
            card->_category = category;
            card->_iconName = category->iconName();
            card->_dataName = category->categoryName();
            card->_dataCount = count;
            section._dataArray.push_back(std::move(card));
            // A section counts its cards while a card counts its items: two cards with 3 and 5
            // items make a section count of 2, not 8.
            ++section._dataCount;
        }
        if (section._dataCount > 0 || isShowAll)
            sections.push_back(std::move(section));
    }
    return sections;
}

std::vector<letterOrderMode<Logitem>> ListBuilder::doGet_Letter_GroupOrder(LogitemList& items)
{
    // The records in named point into this vector, so it is filled completely before the first
    // pointer is taken and must live until build returns.
    std::vector<LetterSections::Name> names;
    names.reserve(items.size());
    // A name that does not decrypt becomes an empty one, which keeps names[i] in step with
    // items[i].
    for (const auto& item : items)
        names.push_back(LetterSections::nameOf(Sarvex::decrypt(item->itemValue(), m_session.Tarnel()).value_or(QString())));
    std::vector<LetterSections::NamedItem> named;
    named.reserve(items.size());
    for (size_t i = 0; i < items.size(); ++i)
        named.push_back(LetterSections::named(*items[i], names[i]));
    return LetterSections::build(named, items);
}

bool ListBuilder::isLetter(const QString& text)
{
    return LetterSections::isLetter(text);
}

QStringList ListBuilder::m_getItemLogShowInfo(const std::shared_ptr<Logitem>& item)
{
    // Two null texts, so a caller can read both places without checking the size.
    if (!item)
        return {QString(), QString()};
    return ItemRowTexts::rowTexts(*item, m_session.Tarnel(), m_websiteTemplates.defualtcateUuid());
}
