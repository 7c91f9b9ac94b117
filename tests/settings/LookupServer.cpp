/*
 * Serves the set reply over plain HTTP, on a loopback port picked by the system. Each connection
 * gathers bytes in a buffer of its own until the blank line that ends the headers; then its
 * request line is recorded and the reply goes out. The reply's headers are sent at once and its
 * body in timed slices, the last of which closes the connection.
 */
#include "LookupServer.h"

#include <QTcpSocket>
#include <QTimer>

#include <memory>

LookupServer::LookupServer()
{
    m_server.listen(QHostAddress::LocalHost);
    connect(&m_server, &QTcpServer::newConnection, this, [this] {
        while (QTcpSocket* socket = m_server.nextPendingConnection()) {
            auto request = std::make_shared<QByteArray>();
            connect(socket, &QTcpSocket::readyRead, this, [this, socket, request] {
                request->append(socket->readAll());
                if (!request->contains("\r\n\r\n"))
                    return;
                m_requests.append(request->left(request->indexOf("\r\n")));
                answer(socket);
            });
            connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        }
    });
}

QUrl LookupServer::url() const
{
    return QUrl(QStringLiteral("http://127.0.0.1:%1/lookup").arg(m_server.serverPort()));
}

void LookupServer::answer(QTcpSocket* socket)
{
    socket->write("HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nConnection: close\r\nContent-Length: "
                  + QByteArray::number(m_body.size()) + "\r\n\r\n");
    socket->flush();
    // Rounded up so that the slices cover the whole body: 12 bytes in 5 pieces give (12 + 4) / 5 =
    // 3, so four slices of 3 and an empty last one.
    const qsizetype step = (m_body.size() + m_pieces - 1) / qMax(1, m_pieces);
    for (int piece = 0; piece < m_pieces; ++piece) {
        const QByteArray part = m_body.mid(piece * step, step);
        // With the socket as context, slices still due are dropped once it is deleted.
        QTimer::singleShot(40 * piece, socket, [socket, part, last = piece == m_pieces - 1] {
            socket->write(part);
            socket->flush();
            if (last)
                socket->disconnectFromHost();
        });
    }
}
