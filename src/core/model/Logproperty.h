/*
 * Typed access to one field of an item: its name, value, type and order, with a link back to the
 * item. Attribute order must match the "Logproperty" entity in TarnelModel.cpp, where own
 * attributes start at index 3.
 */
#pragma once

#include "core/model/SyncRecord.h"

class Logitem;

class Logproperty : public SyncRecord
{
public:
    enum Attribute {
        ParentUuid = FirstOwnAttribute, PropertyName, PropertyValue, FieldType, IsShowOut, OrderNum, Date1, Float1,
        Float2, IsDefault, String1, String2
    };
    enum ToOne { LogitemLink };
    static QString entityName() { return QStringLiteral("Logproperty"); }

    VK_TEXT(parentUuid, setParentUuid, ParentUuid)
    VK_TEXT(propertyName, setPropertyName, PropertyName)
    VK_TEXT(propertyValue, setPropertyValue, PropertyValue)
    VK_NUMBER(fieldType, setFieldType, FieldType)
    VK_NUMBER(isShowOut, setIsShowOut, IsShowOut)
    VK_NUMBER(orderNum, setOrderNum, OrderNum)
    VK_TO_ONE(logitem, setLogitem, Logitem, LogitemLink)
};
