#include "platform/cloud/RecordServiceSession.h"

namespace platform {

RecordServiceSession::RecordServiceSession(int readTimeoutSeconds, QObject* parent)
    : QObject(parent)
    , m_connection(new RecordServiceConnection)
{
    m_connection->setReadTimeout(readTimeoutSeconds);
    m_connection->moveToThread(&m_thread);
    connect(&m_thread, &QThread::finished, m_connection, &QObject::deleteLater);
    connect(m_connection, &RecordServiceConnection::notified, this, &RecordServiceSession::notified);
    connect(m_connection, &RecordServiceConnection::lost, this, &RecordServiceSession::lost);
    m_thread.setObjectName(QStringLiteral("record service"));
    m_thread.start();
}

RecordServiceSession::~RecordServiceSession()
{
    m_connection->interrupt();
    m_thread.quit();
    m_thread.wait();
}

void RecordServiceSession::query(const char* sql, QList<RecordServiceConnection::Parameter> parameters,
                                 std::function<void(Reply)> done)
{
    post<Reply>(
        [sql, parameters = std::move(parameters)](RecordServiceConnection& connection) {
            auto value = connection.queryValue(sql, parameters);
            return Reply{value, value ? QString() : connection.lastError()};
        },
        std::move(done));
}

void RecordServiceSession::close()
{
    ++m_generation;
    m_connection->interrupt();
    QMetaObject::invokeMethod(m_connection, [connection = m_connection] {
        connection->close();
        connection->resume();
    });
}

} // namespace platform
