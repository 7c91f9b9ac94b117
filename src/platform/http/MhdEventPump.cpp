/*
 * Each pass lets the daemon work once and then rebuilds the watches from what it reports. run()
 * silences notifiers and timer, calls MHD_run, and watch() arms them for the next round. Both lead
 * back to run(), so the cycle sustains itself once a first run() or schedule() has started it. A
 * null m_daemon ends it.
 */
#include "platform/http/MhdEventPump.h"

#include <QSocketNotifier>

#include <microhttpd.h>
#include <sys/select.h>

#include <limits>
#include <utility>

namespace platform {

MhdEventPump::MhdEventPump(MHD_Daemon* daemon, QObject* parent)
    : QObject(parent)
    , m_daemon(daemon)
{
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, &MhdEventPump::run);
}

MhdEventPump::~MhdEventPump() = default;

void MhdEventPump::run()
{
    if (m_running || !m_daemon)
        return;
    m_running = true;
    // Quiet while the pass runs, so a nested event loop in a hook cannot
    // spin on descriptors that only this pass may serve.
    pauseWatching();
    MHD_run(m_daemon);
    m_running = false;
    watch();
}

void MhdEventPump::schedule()
{
    // A timer started during a pass would be overruled by watch(), so the wish is kept in
    // m_runAgain until then.
    if (m_running)
        m_runAgain = true;
    else if (m_daemon)
        m_timer.start(0);
}

void MhdEventPump::detach()
{
    // When called from inside MHD_run, the null pointer also keeps the watch() that follows from
    // arming anything again.
    m_daemon = nullptr;
    m_timer.stop();
    m_watches.clear();
}

void MhdEventPump::watch()
{
    if (!m_daemon)
        return;
    fd_set readSet;
    fd_set writeSet;
    fd_set exceptSet;
    FD_ZERO(&readSet);
    FD_ZERO(&writeSet);
    FD_ZERO(&exceptSet);
    MHD_socket maxFd = -1;
    if (MHD_get_fdset2(m_daemon, &readSet, &writeSet, &exceptSet, &maxFd, FD_SETSIZE) != MHD_YES) {
        qWarning("HTTP server: cannot watch the server's sockets");
        maxFd = -1;
    }

    for (auto it = m_watches.begin(); it != m_watches.end();) {
        const int fd = it->first;
        // With maxFd at -1 every descriptor fails this test, so a failed query drops all
        // notifiers.
        if (fd > maxFd || (!FD_ISSET(fd, &readSet) && !FD_ISSET(fd, &writeSet)))
            it = m_watches.erase(it);
        else
            ++it;
    }
    for (int fd = 0; fd <= maxFd; ++fd) {
        const bool wantsRead = FD_ISSET(fd, &readSet);
        const bool wantsWrite = FD_ISSET(fd, &writeSet);
        if (!wantsRead && !wantsWrite)
            continue;
        Watch& w = m_watches[fd];
        if (wantsRead && !w.read) {
            w.read = std::make_unique<QSocketNotifier>(fd, QSocketNotifier::Read);
            connect(w.read.get(), &QSocketNotifier::activated, this, &MhdEventPump::run);
        }
        if (wantsWrite && !w.write) {
            w.write = std::make_unique<QSocketNotifier>(fd, QSocketNotifier::Write);
            connect(w.write.get(), &QSocketNotifier::activated, this, &MhdEventPump::run);
        }
        // Kept notifiers were switched off by pauseWatching() and need enabling again; one whose
        // direction is no longer wanted stays, disabled.
        if (w.read)
            w.read->setEnabled(wantsRead);
        if (w.write)
            w.write->setEnabled(wantsWrite);
    }

    MHD_UNSIGNED_LONG_LONG timeout = 0;
    // A requested pass outranks the daemon's own timeout, and the exchange clears the request so
    // it causes one extra pass.
    if (std::exchange(m_runAgain, false))
        m_timer.start(0);
    else if (MHD_get_timeout(m_daemon, &timeout) == MHD_YES)
        m_timer.start(int(std::min<MHD_UNSIGNED_LONG_LONG>(timeout, std::numeric_limits<int>::max())));
    else
        m_timer.stop();
}

void MhdEventPump::pauseWatching()
{
    for (auto& [fd, w] : m_watches) {
        if (w.read)
            w.read->setEnabled(false);
        if (w.write)
            w.write->setEnabled(false);
    }
    m_timer.stop();
}

} // namespace platform
