/*
 * Typed access to a picture stored as bytes, with its order number and its item; enum order must
 * match the "Logimage" entity.
 */
#pragma once

#include "core/model/SyncRecord.h"

class Logitem;

class Logimage : public SyncRecord
{
public:
    enum Attribute { ParentUuid = FirstOwnAttribute, Image, OrderNum };
    enum ToOne { LogitemLink };
    static QString entityName() { return QStringLiteral("Logimage"); }

    VK_TEXT(parentUuid, setParentUuid, ParentUuid)
    VK_DATA(image, setImage, Image)
    VK_NUMBER(orderNum, setOrderNum, OrderNum)
    VK_TO_ONE(logitem, setLogitem, Logitem, LogitemLink)
};
