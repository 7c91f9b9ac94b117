#pragma once

#include "core/model/SyncRecord.h"

class Category_Plinvo;
class Group;
class Logproperty;
class Logimage;

class Logitem : public SyncRecord
{
public:
    enum Attribute {
        ItemValue = FirstOwnAttribute, ItemNote, ParentUuid, ParentUuid2, IsFavorite, Float1, Float2,
        ParentUuid3, IsDefault, Date1, String1, String2
    };
    enum ToOne { CategoryLink, GroupLink };
    enum ToMany { Logpropertys, Logimages };
    static QString entityName() { return QStringLiteral("Logitem"); }

    VK_TEXT(itemValue, setItemValue, ItemValue)
    VK_TEXT(itemNote, setItemNote, ItemNote)
    VK_TEXT(parentUuid, setParentUuid, ParentUuid)
    VK_TEXT(parentUuid2, setParentUuid2, ParentUuid2)
    VK_NUMBER(isFavorite, setIsFavorite, IsFavorite)
    VK_NUMBER(float1, setFloat1, Float1)
    VK_NUMBER(float2, setFloat2, Float2)
    VK_TO_ONE(category, setCategory, Category_Plinvo, CategoryLink)
    VK_TO_ONE(group, setGroup, Group, GroupLink)
    VK_TO_MANY(logpropertys, Logproperty, Logpropertys)
    VK_TO_MANY(logimages, Logimage, Logimages)

    // The name in clear under the master password; null when it does not
    // decrypt or no password is given.
    QString orderValue(const QString& password) const;
    // First character of the upper-cased name; null when there is none.
    QString uppercaseFirstLetterOfName(const QString& password) const;
    // The same for a name in clear: the key the letter sections file it by.
    static QString uppercaseFirstLetter(const QString& name);
};
