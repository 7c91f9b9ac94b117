#pragma once

#include "platform/cloud/RecordServiceConnection.h"

#include <QMetaObject>
#include <QObject>
#include <QThread>

#include <functional>
#include <memory>
#include <mutex>

namespace platform {

// A session with the record service on a thread of its own, so that no wait
// for the service holds up the event loop of the session's owner. Work runs
// in order on that thread with the session's one connection; each answer
// comes back through the owner's event loop, and none once the session has
// been closed or ended since the work was posted.
class RecordServiceSession : public QObject
{
    Q_OBJECT

public:
    // What a statement answered: its value, or absent with the error (and,
    // for a sign-in, why it failed).
    struct Reply
    {
        std::optional<QByteArray> value;
        QString error;
        RecordServiceFailure failure = RecordServiceFailure::None;
    };

    explicit RecordServiceSession(int readTimeoutSeconds, QObject* parent = nullptr);
    // Cuts short the work under way and leaves the thread to end after it,
    // without waiting: a name lookup, for one, cannot be cut short.
    ~RecordServiceSession() override;

    // The work must hold nothing of its poster's that may go before it ends.
    template <typename Result>
    void post(std::function<Result(RecordServiceConnection&)> work, std::function<void(Result)> done)
    {
        const quint64 generation = m_generation;
        RecordServiceConnection* connection = m_connection;
        QMetaObject::invokeMethod(m_connection, [owner = m_owner, connection, generation, work = std::move(work),
                                                 done = std::move(done)] {
            Result result = work(*connection);
            // Held while posting, so the session cannot end meanwhile.
            const std::lock_guard lock(owner->mutex);
            if (RecordServiceSession* session = owner->session)
                QMetaObject::invokeMethod(
                    session,
                    [session, generation, done, result = std::move(result)] {
                        if (generation == session->m_generation)
                            done(result);
                    },
                    Qt::QueuedConnection);
        });
    }

    // Runs one statement; the answer's value is the first column of the
    // first row.
    void query(const char* sql, QList<RecordServiceConnection::Parameter> parameters,
               std::function<void(Reply)> done);

    // Drops the connection and the answers of all work posted so far; work
    // under way is cut short.
    void close();

signals:
    void notified(const QByteArray& payload);
    void lost(const QString& error);

private:
    // The session, while it lasts, for the work on the thread.
    struct Owner
    {
        std::mutex mutex;
        RecordServiceSession* session = nullptr;
    };

    std::shared_ptr<Owner> m_owner;
    std::unique_ptr<QThread> m_thread;
    RecordServiceConnection* m_connection;
    quint64 m_generation = 0;
};

} // namespace platform
