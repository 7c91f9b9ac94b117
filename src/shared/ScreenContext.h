#pragma once

class AlertRegistry;
class AppCore;
class Theme;
class ViewSnapshot;

namespace platform {
class NotificationCenter;
}

// What every screen of one app instance is given: the instance's core and
// the shared screen pieces. The app layer fills it; it holds references only.
struct ScreenContext
{
    AppCore& core;
    Theme& theme;
    AlertRegistry& alerts;
    ViewSnapshot& snapshot;
    // The instance's own notifications (a sync pass's reload, for one).
    platform::NotificationCenter& notifications;
};
