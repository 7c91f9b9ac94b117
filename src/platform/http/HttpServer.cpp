/*
 * Holds the server's settings and ties the lifetimes of the daemon and its publication together.
 * start() copies the settings into a new daemon, so later changes count from the next start.
 */
#include "platform/http/HttpServer.h"

#include "platform/http/MhdDaemon.h"
#include "platform/http/ServicePublisher.h"

namespace platform {

HttpServer::HttpServer(QObject* parent)
    : QObject(parent)
{
}

HttpServer::~HttpServer()
{
    stop();
}

quint16 HttpServer::port() const
{
    return m_daemon ? m_daemon->port() : m_port;
}

bool HttpServer::start(QString* error)
{
    stop();
    MhdDaemon::Settings settings;
    settings.address = m_address;
    settings.port = m_port;
    settings.maxBodySize = m_maxBodySize;
    settings.root = DocumentRoot(m_documentRoot);
    settings.connectionFactory = m_factory;
    QString reason;
    m_daemon = MhdDaemon::start(std::move(settings), &reason);
    if (!m_daemon) {
        if (error)
            *error = reason;
        return false;
    }
    if (!m_type.isEmpty()) {
        m_publisher = std::make_unique<ServicePublisher>();
        // Publishes port(), not m_port: with m_port 0 only the daemon knows the real one.
        m_publisher->publish(m_type, port());
    }
    return true;
}

void HttpServer::stop()
{
    // The publication is withdrawn first, while the port still listens.
    m_publisher.reset();
    MhdDaemon::stop(std::move(m_daemon));
}

bool HttpServer::isPublished() const
{
    return m_publisher && m_publisher->isPublished();
}

} // namespace platform
