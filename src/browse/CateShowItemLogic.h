#pragma once

#include "core/model/ModelLists.h"
#include "browse/SearchSession.h"
#include "core/lists/ItemUnitData.h"

#include <QString>

#include <memory>
#include <vector>

class AppCore;

class Group;
class Logitem;

// State and rules of the category overview (phone and tablet): the group
// filter, the category cards with their counts, every listed item under the
// filter and the search over them.
class CateShowItemLogic
{
public:
    explicit CateShowItemLogic(AppCore& core);

    // The group filter: selStly 0 all items, 1 items without a group, 2 the
    // items of selectGroup. It lives only as long as the screen.
    std::shared_ptr<Group> selectGroup;
    qint64 selStly = 0;
    // The group manager's answer.
    void doSaveGroupDelegate(const std::shared_ptr<Group>& group, qint64 kind);

    // Rebuilds the cards and the items; a filter group removed from the store
    // turns the filter back to all items.
    void initData();

    const std::vector<CardSection>& cateItemsArray() const { return m_cateItemsArray; }
    const LogitemList& allLogItemArray() const { return search.items(); }

    // Main table: no section without cards; else the all-items row, then a
    // section per card section.
    int numberOfSections() const;
    int numberOfRows(int section) const;
    // The card at a row of sections 1.., none when out of range.
    std::shared_ptr<ItemUnitData> cardAt(int section, int row) const;
    QString sectionTitle(int section) const;

    // Texts of the title and of the all-items row.
    QString navigationTitle() const;
    QString groupNameText(bool tablet) const;
    QString groupCountText(bool tablet) const;
    // A card's count as the tablet shows it: "1 item", "2 items".
    static QString itemCountText(qint64 count);

    // The search over the listed items.
    SearchSession search;

private:
    AppCore& m_core;
    std::vector<CardSection> m_cateItemsArray;
};
