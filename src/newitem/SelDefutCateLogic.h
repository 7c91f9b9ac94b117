#pragma once

#include "core/lists/ItemUnitData.h"

#include <QString>

#include <memory>
#include <vector>

class AppCore;
class Category_Plinvo;

// What the phone and tablet category choosers share: every category card in
// its section, also the empty ones, and the texts of a card.
class SelDefutCateLogic
{
public:
    explicit SelDefutCateLogic(AppCore& core);

    // Rebuilds the sections from the store.
    void initData();

    const std::vector<CardSection>& cateItemsArray() const { return m_sections; }
    int sectionCount() const { return int(m_sections.size()); }
    int cardCount(int section) const;
    // The card at row of section, or none.
    std::shared_ptr<ItemUnitData> card(int section, int row) const;

    // "1 item", "0 item", "2 items".
    static QString countText(qint64 count);
    // Whether the category is the generic Website category, whose pick opens
    // the website-template chooser.
    static bool isGenericWebsite(const std::shared_ptr<Category_Plinvo>& category);

private:
    AppCore& m_core;
    std::vector<CardSection> m_sections;
};
