#pragma once

#include <QtGlobal>

#include <memory>

class Logitem;

// What the fill picker hands back to the browser: the picked item and its
// section index, which is its fill mode.
class DoGetFillLogItemDelegate
{
public:
    virtual ~DoGetFillLogItemDelegate() = default;
    virtual void saveFillLogItem_indexMode(const std::shared_ptr<Logitem>& item, qint64 indexMode) = 0;
};
