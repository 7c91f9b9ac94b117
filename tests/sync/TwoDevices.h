#pragma once

#include "SyncDevice.h"

// Two devices of one account with the sync running.
class TwoDevices : public SyncServiceTest
{
protected:
    bool startBoth()
    {
        return startLinked(service, account, {&a, &b});
    }

    SyncDevice a{"master password of a"};
    SyncDevice b{"master password of b"};
};
