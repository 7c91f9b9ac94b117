/*
 * Typed access to a stored group and its items; the enum keeps the "Group" entity's order, whether
 * or not an attribute has an accessor.
 */
#pragma once

#include "core/model/SyncRecord.h"

class Logitem;

class Group : public SyncRecord
{
public:
    enum Attribute {
        GroupName = FirstOwnAttribute, Float1, IsDefault, ParentUuid, Date1, Float2, String1, String2
    };
    enum ToMany { Logitems };
    static QString entityName() { return QStringLiteral("Group"); }

    VK_TEXT(groupName, setGroupName, GroupName)
    VK_NUMBER(float1, setFloat1, Float1)
    VK_TO_MANY(logitems, Logitem, Logitems)
};
