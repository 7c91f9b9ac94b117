#pragma once

#include <QByteArray>

namespace platform {

// What the web engine needs to be told before the application object exists.
// Called by every process entry (the app and the test mains); it only sets
// attributes and the environment, so the engine itself still starts with the
// first web view.
void prepareWebEngine();

// The engine's command-line flags: the flags already given, plus what this
// process needs. As root the engine's sandbox cannot start; without a display
// (the offscreen platform) there is no GPU to use; and the engine's own
// background traffic (component updates, pings, reporting) is always off, so
// pages are the only thing that reaches the network.
QByteArray webEngineFlags(const QByteArray& givenFlags, bool runningAsRoot, bool withoutDisplay);

} // namespace platform
