#pragma once

#include <QLocalServer>
#include <QObject>
#include <QString>
#include <QUrl>

namespace platform {

// The local socket between processes of one data folder: the running one
// listens; a later one sends its URL (or nothing) and leaves. A message is a
// 32-bit big-endian length and the URL's encoded form; the listener answers
// one byte once it has read it.
class InstanceChannel : public QObject
{
    Q_OBJECT

public:
    // Messages longer than this are refused; a URL from the command line is
    // far shorter.
    static constexpr quint32 MaxMessageSize = 4 * 1024 * 1024;

    explicit InstanceChannel(const QString& serverName, QObject* parent = nullptr);

    // A name of its own for every data folder.
    static QString serverNameFor(const QString& dataFolder);

    // Starts listening, replacing a socket a crashed process left behind.
    // False when a live process already listens on the name.
    bool listen();
    bool isListening() const { return m_server.isListening(); }

    // Blocking, for a process that has not started its event loop. True when a
    // running process took the message.
    static bool send(const QString& serverName, const QUrl& url, int timeoutMs = 3000);

signals:
    // An empty URL: a second start without one.
    void received(const QUrl& url);

private:
    void serve(QLocalSocket* socket);

    QString m_name;
    QLocalServer m_server;
};

} // namespace platform
