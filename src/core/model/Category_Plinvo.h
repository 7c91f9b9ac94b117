/*
 * Typed access to a stored category, its field definitions and its items. The accessors work by
 * index, so both enums must keep the order of the "Category_Plinvo" entity in TarnelModel.cpp;
 * CategoryName is 3, after the three SyncRecord attributes.
 */
#pragma once

#include "core/model/SyncRecord.h"

class Categoryproperty;
class Logitem;

class Category_Plinvo : public SyncRecord
{
public:
    enum Attribute {
        CategoryName = FirstOwnAttribute, IconName, IsDefault, Float1, Float2, String1, ParentUuid, Date1, String2
    };
    enum ToMany { Categorypropertys, Logitems };
    static QString entityName() { return QStringLiteral("Category_Plinvo"); }

    VK_TEXT(categoryName, setCategoryName, CategoryName)
    VK_TEXT(iconName, setIconName, IconName)
    VK_NUMBER(isDefault, setIsDefault, IsDefault)
    VK_NUMBER(float1, setFloat1, Float1)
    VK_NUMBER(float2, setFloat2, Float2)
    VK_TEXT(string1, setString1, String1)
    VK_TO_MANY(categorypropertys, Categoryproperty, Categorypropertys)
    VK_TO_MANY(logitems, Logitem, Logitems)
};
