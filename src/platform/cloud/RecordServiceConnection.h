#pragma once

#include "platform/cloud/RecordServiceAddress.h"
#include "platform/cloud/RecordServiceFailure.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include <atomic>
#include <optional>

struct pg_conn;
class QDeadlineTimer;
class QSocketNotifier;

namespace platform {

// One session with the record service, signed in as an account. Calls block
// for at most the connect time-out (connecting) or the read time-out (each
// wait for the service during a query), or until `interrupt`. While open,
// the session's socket is watched by the event loop of the object's thread:
// notifications on the channels it listens to are reported by `notified`,
// always from that event loop, never from inside a call of this class.
class RecordServiceConnection : public QObject
{
    Q_OBJECT

public:
    struct Login
    {
        RecordServiceAddress address;
        QString account;
        QString password;
    };

    // A statement parameter: a text, or a one-dimensional array of texts in
    // the binary form, which the service takes without quoting or parsing.
    struct Parameter
    {
        Parameter(QByteArray text);
        Parameter(const char* text);
        static Parameter textArray(const QList<QByteArray>& elements);

        QByteArray value;
        unsigned int type = 0; // 0: the statement decides
        int format = 0;        // 0: text, 1: binary
    };

    explicit RecordServiceConnection(QObject* parent = nullptr);
    ~RecordServiceConnection() override;

    // The error text names no password; empty after success.
    bool open(const Login& login, int timeoutSeconds);
    // Why the last open failed; None after success.
    RecordServiceFailure lastFailure() const { return m_lastFailure; }
    bool isOpen() const { return m_connection != nullptr; }
    void close();
    QString lastError() const { return m_lastError; }
    // A query whose service stays silent this long fails and closes the
    // connection as lost.
    void setReadTimeout(int seconds) { m_readTimeoutSeconds = qMax(1, seconds); }
    // From any thread: the wait under way and every later call fail at once,
    // until `resume`.
    void interrupt();
    void resume();

    // Runs one statement and returns the first column
    // of its first row (empty when it has no row); absent on failure. A
    // connection found broken is closed and `lost` is emitted.
    std::optional<QByteArray> queryValue(const char* sql, const QList<Parameter>& parameters = {});
    // LISTEN on the given channel name.
    bool listen(const QString& channel);

signals:
    void notified(const QByteArray& payload);
    void lost(const QString& error);

private:
    // Waits until the socket is ready for the events; false with the reason
    // in lastError on time-out or interrupt.
    bool waitSocket(int socket, short events, const QDeadlineTimer& deadline);
    bool send(const QDeadlineTimer& deadline);
    bool receive(const QDeadlineTimer& deadline);
    void drainWake();
    void readSocket();
    void deliverNotifications();
    void postDelivery();
    void failed();

    pg_conn* m_connection = nullptr;
    QPointer<QSocketNotifier> m_notifier;
    QString m_lastError;
    RecordServiceFailure m_lastFailure = RecordServiceFailure::None;
    int m_readTimeoutSeconds = 35;
    int m_wake = -1; // an event counter that interrupt signals
    std::atomic<bool> m_interrupted = false;
};

} // namespace platform
