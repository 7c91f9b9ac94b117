#include "platform/ui/FirstFrameSignal.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <unistd.h>

namespace platform {

FirstFrameSignal::FirstFrameSignal(QWidget* window, int descriptor)
    : QObject(window)
    , m_descriptor(descriptor)
{
    window->installEventFilter(this);
}

void FirstFrameSignal::installFromEnvironment(QWidget* window)
{
    bool ok = false;
    const int descriptor = qEnvironmentVariableIntValue("VELKIN_FIRST_FRAME_FD", &ok);
    qunsetenv("VELKIN_FIRST_FRAME_FD");
    if (ok && descriptor > STDERR_FILENO && window)
        new FirstFrameSignal(window, descriptor);
}

bool FirstFrameSignal::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::UpdateRequest) {
        // The window paints while this request is handled: signal right after it.
        QTimer::singleShot(0, this, [this] {
            const char done = 1;
            [[maybe_unused]] const ssize_t written = ::write(m_descriptor, &done, 1);
            ::close(m_descriptor);
            deleteLater();
        });
        watched->removeEventFilter(this);
    }
    return false;
}

} // namespace platform
