#pragma once

#include "platform/cloud/RecordServiceAddress.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include <optional>

struct pg_conn;
class QSocketNotifier;

namespace platform {

// One session with the record service, signed in as an account. Calls block
// for at most the connect timeout (connecting) or the statement timeout
// (queries). While open, the session's socket is watched by the event loop:
// notifications on the channels it listens to are reported by `notified`,
// always from the event loop, never from inside a call of this class.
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
    bool isOpen() const { return m_connection != nullptr; }
    void close();
    QString lastError() const { return m_lastError; }

    // Runs one statement and returns the first column
    // of its first row (empty when it has no row); absent on failure. A
    // connection found broken is closed and `lost` is emitted.
    std::optional<QByteArray> queryValue(const char* sql, const QList<Parameter>& parameters = {});
    // LISTEN on the given channel name.
    bool listen(const QString& channel);

signals:
    void notified(const QByteArray& payload);
    void lost();

private:
    void readSocket();
    void deliverNotifications();
    void postDelivery();
    void failed();

    pg_conn* m_connection = nullptr;
    QPointer<QSocketNotifier> m_notifier;
    QString m_lastError;
};

} // namespace platform
