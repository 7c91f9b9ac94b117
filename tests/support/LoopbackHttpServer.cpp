/*
 * Answers HTTP requests on a loopback port from tables the test fills, driven by Qt's event loop.
 * Bytes gather per socket until a whole request is in; its body and a hit are then noted under the
 * path. The path decides the answer: silence if held, else a redirect, a page or a 404. Answered
 * connections are closed.
 */
#include "LoopbackHttpServer.h"

#include <QTcpSocket>

LoopbackHttpServer::LoopbackHttpServer(const QHostAddress& address, QObject* parent)
    : QObject(parent)
{
    // No port is given, so the system picks a free one, which url() reads back.
    m_server.listen(address);
    connect(&m_server, &QTcpServer::newConnection, this, &LoopbackHttpServer::accept);
}

LoopbackHttpServer::~LoopbackHttpServer()
{
    // The connections go while the requests they are noted in still exist.
    qDeleteAll(m_server.findChildren<QTcpSocket*>());
}

void LoopbackHttpServer::setPage(const QString& path, const QByteArray& html, int status)
{
    m_pages.insert(path, {status, html});
}

void LoopbackHttpServer::setRedirect(const QString& path, const QUrl& location)
{
    m_redirects.insert(path, location);
}

void LoopbackHttpServer::hold(const QString& path)
{
    m_held.append(path);
}

QUrl LoopbackHttpServer::url(const QString& path) const
{
    return QUrl(QStringLiteral("http://%1:%2%3")
                    .arg(m_server.serverAddress().toString())
                    .arg(m_server.serverPort())
                    .arg(path));
}

QUrl LoopbackHttpServer::closedPortUrl()
{
    // Listening briefly makes the system name a free port; after the close, connections there are
    // refused unless something else takes it.
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost);
    const quint16 port = probe.serverPort();
    probe.close();
    return QUrl(QStringLiteral("http://127.0.0.1:%1/").arg(port));
}

void LoopbackHttpServer::accept()
{
    while (QTcpSocket* socket = m_server.nextPendingConnection()) {
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { read(socket); });
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        // The pointer is only a key here; without the removal, a later socket at the same address
        // would inherit leftover bytes.
        connect(socket, &QObject::destroyed, this, [this, socket] { m_requests.remove(socket); });
    }
}

void LoopbackHttpServer::read(QTcpSocket* socket)
{
    QByteArray& request = m_requests[socket];
    request += socket->readAll();
    const qsizetype headerEnd = request.indexOf("\r\n\r\n");
    if (headerEnd < 0)
        return;
    qsizetype bodyLength = 0;
    for (const QByteArray& line : request.left(headerEnd).split('\n')) {
        if (line.trimmed().toLower().startsWith("content-length:"))
            bodyLength = line.mid(line.indexOf(':') + 1).trimmed().toLongLong();
    }
    // With the blank line at offset 40 and a Content-Length of 6, the request waits for 40 + 4 + 6
    // = 50 bytes; the next readyRead checks again.
    if (request.size() < headerEnd + 4 + bodyLength)
        return;
    // The request line: GET <path> HTTP/1.1
    const QString path = QString::fromLatin1(request.left(request.indexOf("\r\n")).split(' ').value(1));
    m_bodies.insert(path, request.mid(headerEnd + 4, bodyLength));
    request.clear();
    ++m_hits[path];
    // The hit is already counted, so a test can wait on hits() for a held request.
    if (m_held.contains(path))
        return;
    if (m_redirects.contains(path)) {
        socket->write("HTTP/1.1 302 Found\r\nLocation: " + m_redirects.value(path).toEncoded() +
                      "\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
        socket->disconnectFromHost();
        return;
    }
    const auto [status, body] = m_pages.value(path, {404, QByteArray("<html><title>Not here</title></html>")});
    const QByteArray reason = status == 200 ? "OK" : "Error";
    socket->write("HTTP/1.1 " + QByteArray::number(status) + " " + reason + "\r\n"
                  "Content-Type: text/html; charset=utf-8\r\n"
                  "Content-Length: " + QByteArray::number(body.size()) + "\r\n"
                  "Connection: close\r\n\r\n" + body);
    socket->disconnectFromHost();
}
