#pragma once

#include <QString>

#include <memory>
#include <vector>

// One letter section of a list: its letter (header and index title), the
// number of entries and the entries in display order.
template <class Entry>
struct letterOrderMode
{
    QString charStr;
    qint64 num = 0;
    std::vector<std::shared_ptr<Entry>> dataAarry;
};
