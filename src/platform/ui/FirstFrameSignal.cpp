/*
 * Writes one byte to a descriptor taken from the environment when the window reports its first
 * frame, then closes it and deletes itself.
 */
#include "platform/ui/FirstFrameSignal.h"

#include "platform/ui/Window.h"

#include <unistd.h>

namespace platform {

FirstFrameSignal::FirstFrameSignal(Window* window, int descriptor)
    : QObject(window)
    , m_descriptor(descriptor)
{
    connect(window, &Window::firstFramePainted, this, &FirstFrameSignal::signal);
}

void FirstFrameSignal::installFromEnvironment(Window* window)
{
    bool ok = false;
    const int descriptor = qEnvironmentVariableIntValue("VELKIN_FIRST_FRAME_FD", &ok);
    // Unset even when the value is unusable, so processes started later do not inherit it.
    qunsetenv("VELKIN_FIRST_FRAME_FD");
    // Standard streams 0 to 2 are refused, since signal() closes its descriptor.
    if (ok && descriptor > STDERR_FILENO && window)
        new FirstFrameSignal(window, descriptor);
}

void FirstFrameSignal::signal()
{
    const char done = 1;
    [[maybe_unused]] const ssize_t written = ::write(m_descriptor, &done, 1);
    ::close(m_descriptor);
    deleteLater();
}

} // namespace platform
