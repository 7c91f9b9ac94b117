#pragma once

#include "core/lists/ItemUnitData.h"
#include "core/lists/letterOrderMode.h"
#include "core/model/ModelLists.h"

#include <QStringList>

#include <memory>
#include <vector>

class CategoryAccess;
class DefaultWebsiteHelp;
class ItemAccess;
class Session;

// The lists the browsing screens and their neighbours show: category cards
// in their sections, items cut into letter sections, and the two texts of
// an item's row, all under the session's master password.
class ListBuilder
{
public:
    ListBuilder(CategoryAccess& categories, ItemAccess& items, const DefaultWebsiteHelp& websiteTemplates,
                const Session& session);

    // Category cards in their sections, items counted under the group choice
    // (isAllGroup 0 all, 1 no group, other selGroup); isShowAll keeps empty
    // cards and sections.
    std::vector<CateUnitData<ItemUnitData>> doGetAllCardItem(bool customOnly, const std::shared_ptr<Group>& selGroup,
                                                             int isAllGroup, bool isShowAll);
    // Sorts items by name in clear and cuts them into sections "A".."Z", "#".
    std::vector<letterOrderMode<Logitem>> doGet_Letter_GroupOrder(LogitemList& items);
    static bool isLetter(const QString& text);
    // [row title, row subtitle] of an item.
    QStringList m_getItemLogShowInfo(const std::shared_ptr<Logitem>& item);

private:
    CategoryAccess& m_categories;
    ItemAccess& m_items;
    const DefaultWebsiteHelp& m_websiteTemplates;
    const Session& m_session;
};
