/*
 * Turns quit signals into an ordinary event-loop quit. The handler only writes a byte into a
 * socket pair; a notifier on the other end wakes the main loop, where received() does the real
 * work outside signal context.
 */
#include "platform/app/QuitSignals.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <csignal>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace platform {

namespace {

constexpr int kQuitSignals[] = {SIGTERM, SIGINT, SIGHUP};
int g_writeEnd = -1;

// Only async-signal-safe work here: the main loop does the rest.
void onSignal(int number)
{
    // write() may change errno under the code that the signal interrupted.
    const int savedErrno = errno;
    const char byte = char(number);
    [[maybe_unused]] const ssize_t written = ::write(g_writeEnd, &byte, 1);
    errno = savedErrno;
}

void setHandler(void (*handler)(int))
{
    struct sigaction action = {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int number : kQuitSignals)
        sigaction(number, &action, nullptr);
}

} // namespace

QuitSignals::QuitSignals(int readEnd, QObject* parent)
    : QObject(parent)
    , m_readEnd(readEnd)
    , m_notifier(new QSocketNotifier(readEnd, QSocketNotifier::Read, this))
{
    connect(m_notifier, &QSocketNotifier::activated, this, &QuitSignals::received);
}

void QuitSignals::install()
{
    // The application object owns the QuitSignals object, so without one nothing is installed.
    if (!QCoreApplication::instance())
        return;
    // Already set up: a quit already handled has put the default action
    // back; arm the handler again.
    if (g_writeEnd >= 0) {
        setHandler(onSignal);
        return;
    }
    int ends[2];
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0) {
        qWarning("Quit signals: no socket pair, signals end the app uncleanly");
        return;
    }
    ::fcntl(ends[0], F_SETFL, O_NONBLOCK);
    ::fcntl(ends[1], F_SETFL, O_NONBLOCK);
    // Set before the handler is armed, which needs a valid descriptor from the first signal on.
    g_writeEnd = ends[1];
    new QuitSignals(ends[0], QCoreApplication::instance());
    setHandler(onSignal);
}

void QuitSignals::received()
{
    char bytes[16];
    // Empties the socket, or the notifier would fire again; being non-blocking, it ends the loop
    // once drained.
    while (::read(m_readEnd, bytes, sizeof bytes) > 0) {
    }
    // From here a further signal takes the default action and ends the process.
    setHandler(SIG_DFL);
    emit quitAsked();
    QCoreApplication::quit();
}

} // namespace platform
