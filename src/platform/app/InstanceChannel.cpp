/*
 * Carries one URL per connection over a local socket, with a length prefix that tells the reader
 * when the message is complete. send blocks through connecting, writing and waiting for the ack.
 * On the listening side each new connection goes to serve, which collects bytes event by event and
 * then emits received.
 */
#include "platform/app/InstanceChannel.h"

#include <QCryptographicHash>
#include <QDir>
#include <QLocalSocket>
#include <QtEndian>

namespace platform {

namespace {

constexpr char Ack = 'k';

bool serverAnswers(const QString& name)
{
    QLocalSocket probe;
    probe.connectToServer(name);
    return probe.waitForConnected(500);
}

} // namespace

InstanceChannel::InstanceChannel(const QString& serverName, QObject* parent)
    : QObject(parent)
    , m_name(serverName)
{
    // Only this user's processes may hand URLs to the app.
    m_server.setSocketOptions(QLocalServer::UserAccessOption);
    connect(&m_server, &QLocalServer::newConnection, this, [this] {
        // One signal may stand for several waiting connections, so the queue is drained.
        while (QLocalSocket* socket = m_server.nextPendingConnection())
            serve(socket);
    });
}

QString InstanceChannel::serverNameFor(const QString& dataFolder)
{
    // canonicalPath is empty for a folder that does not exist, so the absolute path is used then;
    // otherwise different links to one folder give the same name.
    const QString folder = QDir(dataFolder).canonicalPath().isEmpty() ? QDir(dataFolder).absolutePath()
                                                                       : QDir(dataFolder).canonicalPath();
    const QByteArray digest = QCryptographicHash::hash(folder.toUtf8(), QCryptographicHash::Sha256);
    return "velkin-" + QString::fromLatin1(digest.toHex().left(24));
}

bool InstanceChannel::listen()
{
    // Listening with access options puts the new socket in place of any file
    // of that name (one a crashed process left behind, or a live listener's),
    // so look for a live listener first.
    if (serverAnswers(m_name))
        return false;
    return m_server.listen(m_name);
}

bool InstanceChannel::send(const QString& serverName, const QUrl& url, int timeoutMs)
{
    QLocalSocket socket;
    socket.connectToServer(serverName);
    // The timeout applies to each wait separately, so the whole call can last longer than
    // timeoutMs.
    if (!socket.waitForConnected(timeoutMs))
        return false;
    const QByteArray payload = url.toEncoded();
    quint32 size = qToBigEndian<quint32>(payload.size());
    socket.write(reinterpret_cast<const char*>(&size), sizeof size);
    socket.write(payload);
    while (socket.bytesToWrite() > 0) {
        if (!socket.waitForBytesWritten(timeoutMs))
            return false;
    }
    if (!socket.waitForReadyRead(timeoutMs))
        return false;
    char answer = 0;
    return socket.read(&answer, 1) == 1 && answer == Ack;
}

void InstanceChannel::serve(QLocalSocket* socket)
{
    connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
    connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
        quint32 size = 0;
        if (socket->bytesAvailable() < qint64(sizeof size))
            return;
        socket->peek(reinterpret_cast<char*>(&size), sizeof size);
        size = qFromBigEndian(size);
        if (size > MaxMessageSize) {
            qWarning("A message from another process was too long and was dropped");
            socket->abort();
            socket->deleteLater();
            return;
        }
        // A 300-byte URL needs 304 bytes here; until then the length, only peeked at, stays in the
        // buffer and the next readyRead starts over.
        if (socket->bytesAvailable() < qint64(sizeof size) + size)
            return;
        socket->skip(sizeof size);
        const QByteArray payload = socket->read(size);
        // The ack confirms that the message was read, not that its URL is valid, which is checked
        // only afterwards.
        socket->write(&Ack, 1);
        socket->flush();
        socket->disconnectFromServer();
        const QUrl url = QUrl::fromEncoded(payload, QUrl::StrictMode);
        // An empty payload also gives an invalid QUrl, but it is a legal message and goes on as an
        // empty URL.
        if (!payload.isEmpty() && !url.isValid()) {
            qWarning("Another process handed over a malformed URL; it was dropped");
            return;
        }
        emit received(url);
    });
}

} // namespace platform
