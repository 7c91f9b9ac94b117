/*
 * Records the calls an Application makes on its delegate, as names in the order they came, with
 * launch options and URLs kept apart so tests can compare them.
 */
#pragma once

#include "platform/app/ApplicationDelegate.h"

#include <QStringList>
#include <functional>

// An application delegate that writes down every call it gets.
class RecordingDelegate : public platform::ApplicationDelegate
{
public:
    QStringList calls;
    QVariantMap launchOptions;
    QList<QUrl> openedUrls;
    // Runs inside didFinishLaunchingWithOptions, as a device delegate would.
    std::function<void()> onLaunch;

    bool didFinishLaunchingWithOptions(const QVariantMap& options) override
    {
        calls << "didFinishLaunching";
        launchOptions = options;
        // Runs after the call and its options are stored, so the hook can already read both.
        if (onLaunch)
            onLaunch();
        return true;
    }
    bool openURL(const QUrl& url) override
    {
        calls << "openURL";
        openedUrls << url;
        return true;
    }
    void willResignActive() override { calls << "willResignActive"; }
    void didEnterBackground() override { calls << "didEnterBackground"; }
    void willEnterForeground() override { calls << "willEnterForeground"; }
    void didBecomeActive() override { calls << "didBecomeActive"; }
    void willTerminate() override { calls << "willTerminate"; }

    // Returns the names so far and leaves the list empty; openedUrls and launchOptions stay as
    // they are.
    QStringList take() { return std::exchange(calls, {}); }
};
