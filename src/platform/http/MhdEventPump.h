#pragma once

#include <QObject>
#include <QTimer>

#include <map>
#include <memory>

class QSocketNotifier;
struct MHD_Daemon;

namespace platform {

// Drives a libmicrohttpd daemon in external-select mode from the Qt event
// loop: socket notifiers on the descriptors the daemon wants watched and a
// timer for its timeouts, so the daemon's callbacks all run on this thread.
class MhdEventPump : public QObject
{
    Q_OBJECT

public:
    explicit MhdEventPump(MHD_Daemon* daemon, QObject* parent = nullptr);
    ~MhdEventPump() override;

    // Runs one pass now and watches what the daemon asks for next. A call
    // from inside a pass (a hook that spins a nested event loop) does nothing.
    void run();
    // Runs a pass from the event loop soon (after the current one, if any).
    void schedule();
    // Stops watching; the daemon is not run again.
    void detach();

    bool isRunning() const { return m_running; }

private:
    struct Watch
    {
        std::unique_ptr<QSocketNotifier> read;
        std::unique_ptr<QSocketNotifier> write;
    };

    void watch();
    void pauseWatching();

    MHD_Daemon* m_daemon;
    std::map<int, Watch> m_watches;
    QTimer m_timer;
    bool m_running = false;
    bool m_runAgain = false;
};

} // namespace platform
