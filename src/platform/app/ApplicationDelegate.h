#pragma once

#include <QUrl>
#include <QVariantMap>

namespace platform {

// What the application object tells the app about its life cycle.
class ApplicationDelegate
{
public:
    virtual ~ApplicationDelegate() = default;

    // A launch URL comes in the options under Application::LaunchOptionsURLKey,
    // and only there.
    virtual bool didFinishLaunchingWithOptions(const QVariantMap& launchOptions) = 0;
    // A URL handed to the running app.
    virtual bool openURL(const QUrl& url) = 0;
    virtual void willResignActive() {}
    virtual void didEnterBackground() {}
    virtual void willEnterForeground() {}
    virtual void didBecomeActive() {}
    virtual void willTerminate() {}
};

} // namespace platform
