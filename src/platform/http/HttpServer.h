#pragma once

#include "platform/http/HttpConnection.h"

#include <QHostAddress>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>

namespace platform {

class MhdDaemon;
class ServicePublisher;

// The embedded HTTP server. It runs on the thread that starts it, from that
// thread's event loop, so every connection hook runs there too. Once
// listening it publishes itself on the local network under the set service
// type; where no publication service runs it serves unpublished.
class HttpServer : public QObject
{
    Q_OBJECT

public:
    static constexpr quint16 DefaultPort = 50116;
    static constexpr quint64 DefaultMaxBodySize = quint64(1) << 30;

    using ConnectionFactory = std::function<std::unique_ptr<HttpConnection>()>;

    explicit HttpServer(QObject* parent = nullptr);
    ~HttpServer() override;

    // The service type to publish ("_http._tcp."); empty publishes nothing.
    void setType(const QString& type) { m_type = type; }
    QString type() const { return m_type; }

    // Makes the object that answers one TCP connection's requests.
    void setConnectionFactory(ConnectionFactory factory) { m_factory = std::move(factory); }
    template<class Connection>
    void setConnectionClass()
    {
        setConnectionFactory([] { return std::make_unique<Connection>(); });
    }

    // The folder request paths are mapped into.
    void setDocumentRoot(const QString& folder) { m_documentRoot = folder; }
    QString documentRoot() const { return m_documentRoot; }

    // Where to listen: any IPv4 address and DefaultPort unless set; port 0
    // takes a free one, which port() then tells.
    void setListenAddress(const QHostAddress& address) { m_address = address; }
    void setPort(quint16 port) { m_port = port; }
    quint16 port() const;

    // Request bodies above this size are refused with 413.
    void setMaxBodySize(quint64 bytes) { m_maxBodySize = bytes; }

    // Starts listening. On failure returns false with the reason in `error`
    // (the port being taken, say).
    bool start(QString* error = nullptr);
    // Stops publishing and listening and drops every connection. May be
    // called from a hook; the server then stops once the hook returns.
    void stop();
    bool isRunning() const { return m_daemon != nullptr; }
    bool isPublished() const;

private:
    QString m_type;
    ConnectionFactory m_factory;
    QString m_documentRoot;
    QHostAddress m_address = QHostAddress(QHostAddress::AnyIPv4);
    quint16 m_port = DefaultPort;
    quint64 m_maxBodySize = DefaultMaxBodySize;
    std::unique_ptr<MhdDaemon> m_daemon;
    std::unique_ptr<ServicePublisher> m_publisher;
};

} // namespace platform
