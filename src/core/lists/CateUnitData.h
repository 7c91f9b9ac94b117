#pragma once

#include <QString>

#include <memory>
#include <vector>

// A titled section of a list: the category overview's sections of cards
// (entries ItemUnitData), the fill list's sections of items. The count is kept
// by whoever appends.
template <class Entry>
struct CateUnitData
{
    QString _dataName;
    qint64 _dataCount = 0;
    std::vector<std::shared_ptr<Entry>> _dataArray;
};
