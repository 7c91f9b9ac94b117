/*
 * Typed access to the settings row. It derives from ManagedObject directly, not from SyncRecord,
 * so its indexes start at 0 and Uuid, Status and AccessDate stand at 18 to 20.
 */
#pragma once

#include "platform/store/ManagedObject.h"
#include "platform/store/ObjectAccessors.h"

// The single settings row: password verifier, hint and lock policy.
class Setting : public platform::ManagedObject
{
public:
    // Same order as the "Setting" entity in TarnelModel.cpp. The eight values from Uuid on have no
    // accessor here but still hold their places.
    enum Attribute {
        TarnelwordAttr, Hint, AutoLockTime, IsNeedLimit, SetAttempt, SetLockMins, UsedAttempt, StartLockDate,
        Float1, Float2, Float3, Float4, String1, String2, Date1, Version, LastSyncDate, SyncReminder, Uuid, Status,
        AccessDate, AutoDestroy, AutoPassLength, DropboxPass, IsDefault, String3
    };
    static QString entityName() { return QStringLiteral("Setting"); }

    // The index is TarnelwordAttr because an enum value named Tarnelword would clash with this
    // getter. Further down, setAttempt and setLockMins are getters too; setSetAttempt and
    // setSetLockMins write.
    VK_TEXT(Tarnelword, setTarnelword, TarnelwordAttr)
    VK_TEXT(hint, setHint, Hint)
    VK_NUMBER(autoLockTime, setAutoLockTime, AutoLockTime)
    VK_NUMBER(isNeedLimit, setIsNeedLimit, IsNeedLimit)
    VK_NUMBER(setAttempt, setSetAttempt, SetAttempt)
    VK_NUMBER(setLockMins, setSetLockMins, SetLockMins)
    VK_NUMBER(usedAttempt, setUsedAttempt, UsedAttempt)
    VK_DATE(startLockDate, setStartLockDate, StartLockDate)
    VK_NUMBER(float1, setFloat1, Float1)
    VK_NUMBER(float2, setFloat2, Float2)
    VK_NUMBER(float3, setFloat3, Float3)
    VK_NUMBER(float4, setFloat4, Float4)
    VK_TEXT(string1, setString1, String1)
    VK_TEXT(string2, setString2, String2)
    VK_DATE(date1, setDate1, Date1)
    VK_TEXT(version, setVersion, Version)
    VK_DATE(lastSyncDate, setLastSyncDate, LastSyncDate)
    VK_NUMBER(syncReminder, setSyncReminder, SyncReminder)

    // The passcode flag is written as a float.
    void setFloat3Flag(bool on) { setValue(Float3, on ? 1.0 : 0.0); }
};
