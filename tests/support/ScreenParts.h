#pragma once

// The shared screen pieces of one app instance over its core, as the app
// layer gives them to screens.
#include "core/AppCore.h"
#include "platform/app/NotificationCenter.h"
#include "shared/AlertRegistry.h"
#include "shared/ScreenContext.h"
#include "shared/Theme.h"
#include "shared/ViewSnapshot.h"

struct ScreenParts
{
    explicit ScreenParts(AppCore& core)
        : context{core, theme, alerts, snapshot, notifications}
    {
    }

    Theme theme;
    AlertRegistry alerts;
    ViewSnapshot snapshot;
    platform::NotificationCenter notifications;
    ScreenContext context;
};
