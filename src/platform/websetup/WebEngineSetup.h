#pragma once

#include <QByteArray>

namespace platform {

// What the web engine needs to be told before the application object exists.
// Called by every process entry (the app and the test mains); it only sets
// attributes and the environment, so the engine itself still starts with the
// first web view.
void prepareWebEngine();

// The web view draws through OpenGL: a window that does not compose through
// OpenGL is made again the first time a page shows in it (a new native
// window, a flicker, a lost click). Where an OpenGL context can be made, the
// windows made after this call compose through OpenGL from the start; the
// engine itself is not loaded by it. Called once the application object
// exists, before the first window; a choice the user made is kept.
void composeWindowsForWebEngine();

// The engine's command-line flags: the flags already given, plus what this
// process needs. As root the engine's sandbox cannot start; without a display
// (the offscreen platform) there is no GPU to use; and the engine's own
// background traffic (component updates, pings, reporting) is always off, so
// pages are the only thing that reaches the network.
QByteArray webEngineFlags(const QByteArray& givenFlags, bool runningAsRoot, bool withoutDisplay);

} // namespace platform
