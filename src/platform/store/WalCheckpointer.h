#pragma once

#include <QByteArray>

#include <condition_variable>
#include <mutex>
#include <thread>

struct sqlite3;

namespace platform {

// Folds a store's write-ahead log into its file on a thread and connection
// of its own, so that a save is done once its log is on disk. A fold that
// cannot finish leaves the log as it is; the next request tries again.
class WalCheckpointer
{
public:
    explicit WalCheckpointer(const QByteArray& path);
    // Waits for a fold under way, then closes the connection.
    ~WalCheckpointer();
    WalCheckpointer(const WalCheckpointer&) = delete;
    WalCheckpointer& operator=(const WalCheckpointer&) = delete;

    void request();
    // Returns once no fold is asked for or under way.
    void waitIdle();

private:
    void run();

    const QByteArray m_path;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_idle;
    bool m_pending = false;
    bool m_busy = false;
    bool m_stop = false;
    std::thread m_thread;
};

} // namespace platform
