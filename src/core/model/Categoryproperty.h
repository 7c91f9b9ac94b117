/*
 * Typed access to one field definition of a category, with a to-one link back to it. Attribute
 * order must match the "Categoryproperty" entity in TarnelModel.cpp, including places such as
 * Date1 that have no accessor here.
 */
#pragma once

#include "core/model/SyncRecord.h"

class Category_Plinvo;

class Categoryproperty : public SyncRecord
{
public:
    enum Attribute {
        ParentUuid = FirstOwnAttribute, CateName, FieldType, IsShowOut, OrderNum, IsDefault, Date1, Float1, Float2,
        String1, String2
    };
    enum ToOne { CategoryLink };
    static QString entityName() { return QStringLiteral("Categoryproperty"); }

    VK_TEXT(parentUuid, setParentUuid, ParentUuid)
    VK_TEXT(cateName, setCateName, CateName)
    VK_NUMBER(fieldType, setFieldType, FieldType)
    VK_NUMBER(isShowOut, setIsShowOut, IsShowOut)
    VK_NUMBER(orderNum, setOrderNum, OrderNum)
    VK_NUMBER(isDefault, setIsDefault, IsDefault)
    VK_TO_ONE(category, setCategory, Category_Plinvo, CategoryLink)
};
