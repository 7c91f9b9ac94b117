/*
 * Moves a blocking connection to a private thread and passes work to it through that thread's
 * event loop, which keeps the order of posting. Only interrupt is called on the connection
 * directly from the owner's side once the thread runs. Answers return under the lock of the shared
 * Owner, and a generation number discards those from before a close.
 */
#include "platform/cloud/RecordServiceSession.h"

#include <vector>

namespace platform {

namespace {

// Session threads ended by their sessions and not yet finished; at exit
// the last of them are waited for.
struct EndingThreads
{
    ~EndingThreads()
    {
        for (const auto& thread : threads)
            thread->wait();
    }
    std::mutex mutex;
    std::vector<std::unique_ptr<QThread>> threads;
};

// Keeps the thread object until its thread has finished, since destroying a running QThread aborts
// the program. Finished ones are dropped at each call.
void letEnd(std::unique_ptr<QThread> thread)
{
    static EndingThreads ending;
    const std::lock_guard lock(ending.mutex);
    std::erase_if(ending.threads, [](const std::unique_ptr<QThread>& t) { return t->isFinished(); });
    ending.threads.push_back(std::move(thread));
}

} // namespace

RecordServiceSession::RecordServiceSession(int readTimeoutSeconds, QObject* parent)
    : QObject(parent)
    , m_owner(std::make_shared<Owner>())
    , m_thread(std::make_unique<QThread>())
    , m_connection(new RecordServiceConnection)
{
    m_owner->session = this;
    m_connection->setReadTimeout(readTimeoutSeconds);
    m_connection->moveToThread(m_thread.get());
    // Deleted on its thread as the thread ends, which may be after the
    // application object is gone, when deferred deletes no longer run.
    connect(m_thread.get(), &QThread::finished, [connection = m_connection] { delete connection; });
    connect(m_connection, &RecordServiceConnection::notified, this, &RecordServiceSession::notified);
    connect(m_connection, &RecordServiceConnection::lost, this, &RecordServiceSession::lost);
    m_thread->setObjectName(QStringLiteral("record service"));
    m_thread->start();
}

RecordServiceSession::~RecordServiceSession()
{
    {
        const std::lock_guard lock(m_owner->mutex);
        // Work that ends later finds no session and drops its answer.
        m_owner->session = nullptr;
    }
    // Comes before quit, which takes effect only once the work under way returns to the event
    // loop. It is not taken back, so later waits fail too.
    m_connection->interrupt();
    m_thread->quit();
    letEnd(std::move(m_thread));
}

void RecordServiceSession::query(const char* sql, QList<RecordServiceConnection::Parameter> parameters,
                                 std::function<void(Reply)> done)
{
    post<Reply>(
        [sql, parameters = std::move(parameters)](RecordServiceConnection& connection) {
            // The error is read in the same job, before later work can replace it.
            auto value = connection.queryValue(sql, parameters);
            return Reply{value, value ? QString() : connection.lastError()};
        },
        std::move(done));
}

void RecordServiceSession::close()
{
    // Answers already queued carry the old number and are dropped on arrival.
    ++m_generation;
    m_connection->interrupt();
    // Queued behind the work posted earlier, whose waits fail while the interrupt holds; resuming
    // last lets work posted after this close run normally.
    QMetaObject::invokeMethod(m_connection, [connection = m_connection] {
        connection->close();
        connection->resume();
    });
}

} // namespace platform
