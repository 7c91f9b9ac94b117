/*
 * Runs SQLite checkpoints on one background thread, which the first request starts. A request only
 * sets a flag under the mutex and wakes the loop, so several made before the loop takes the flag
 * end in one checkpoint. The loop opens its connection on its first round, keeps it for later ones
 * and alone uses it.
 */
#include "platform/store/WalCheckpointer.h"

#include "platform/store/SqliteSetUp.h"

#include <sqlite3.h>

namespace platform {

WalCheckpointer::WalCheckpointer(const QByteArray& path)
    : m_path(path)
{
}

WalCheckpointer::~WalCheckpointer()
{
    {
        std::lock_guard lock(m_mutex);
        m_stop = true;
    }
    m_wake.notify_one();
    if (m_thread.joinable())
        m_thread.join();
}

void WalCheckpointer::request()
{
    {
        std::lock_guard lock(m_mutex);
        m_pending = true;
        if (!m_thread.joinable())
            m_thread = std::thread(&WalCheckpointer::run, this);
    }
    m_wake.notify_one();
}

void WalCheckpointer::waitIdle()
{
    std::unique_lock lock(m_mutex);
    m_idle.wait(lock, [this] { return !m_pending && !m_busy; });
}

void WalCheckpointer::run()
{
    sqlite3* db = nullptr;
    std::unique_lock lock(m_mutex);
    for (;;) {
        m_wake.wait(lock, [this] { return m_pending || m_stop; });
        if (m_stop)
            break;
        m_pending = false;
        m_busy = true;
        // Unlocked for the slow part, so request() does not wait on disk work; m_busy holds
        // waitIdle() back meanwhile.
        lock.unlock();
        // A read makes the connection find the log; until then it has none.
        if (!db
            && (sqlite3_open_v2(m_path.constData(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr)
                    != SQLITE_OK
                || sqlite3_exec(db, "PRAGMA schema_version", nullptr, nullptr, nullptr) != SQLITE_OK)) {
            // SQLite can hand out a handle even when opening fails, so it is closed here; the next
            // request opens afresh.
            sqlite3_close_v2(db);
            db = nullptr;
        }
        // Passive: writers go on meanwhile, and what they add waits for the
        // next request.
        if (db) {
            const PushedWrites pushing;
            sqlite3_wal_checkpoint_v2(db, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
        }
        lock.lock();
        m_busy = false;
        m_idle.notify_all();
    }
    // A request overtaken by the stop is dropped, so that waiters are released.
    m_pending = false;
    m_idle.notify_all();
    lock.unlock();
    sqlite3_close_v2(db);
}

} // namespace platform
