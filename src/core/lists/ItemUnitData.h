#pragma once

#include "core/lists/CateUnitData.h"

#include <QString>

#include <memory>

class Category_Plinvo;

// One category card: the category with copies of its icon and name as they
// were when the card was built, and the number of items counted for it.
struct ItemUnitData
{
    std::shared_ptr<Category_Plinvo> _category;
    QString _iconName;
    QString _dataName;
    qint64 _dataCount = 0;
};

using CardSection = CateUnitData<ItemUnitData>;
