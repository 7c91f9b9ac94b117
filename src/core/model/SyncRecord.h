#pragma once

#include "platform/store/ManagedObject.h"
#include "platform/store/ObjectAccessors.h"

// Record identity shared by the six kinds the cloud sync mirrors; the three
// attributes come first in each of their entities.
class SyncRecord : public platform::ManagedObject
{
public:
    enum { Uuid, Status, AccessDate, FirstOwnAttribute };

    VK_TEXT(uuid, setUuid, Uuid)
    VK_NUMBER(status, setStatus, Status)
    VK_DATE(accessDate, setAccessDate, AccessDate)

    bool isLive() const { return !isGone() && status() == 0; }
};
