#pragma once

#include <QObject>

class QSocketNotifier;

namespace platform {

// The signals with which a desktop ends a program (SIGTERM at log-out or
// shutdown) and a terminal does (SIGINT, SIGHUP) quit the app as a normal
// quit does: the event loop ends, so what runs at quit runs, the will-
// terminate step included, and the process exits cleanly. A second signal
// while the app is quitting ends it at once.
class QuitSignals : public QObject
{
    Q_OBJECT

public:
    // After the application object is made. Again after a handled quit, it
    // arms the handler that the quit took down.
    static void install();

signals:
    // A quit signal came: modal windows that run a loop of their own close.
    void quitAsked();

private:
    explicit QuitSignals(int readEnd, QObject* parent);
    void received();

    int m_readEnd;
    QSocketNotifier* m_notifier;
};

} // namespace platform
