#pragma once

#include <QByteArray>
#include <QList>
#include <QTcpServer>
#include <QUrl>

// A store lookup service on 127.0.0.1: every GET is answered with the set
// JSON body, written in the given number of pieces with a pause between
// them, so the client sees the reply arrive in several reads.
class LookupServer : public QObject
{
    Q_OBJECT

public:
    LookupServer();

    void setReply(const QByteArray& body, int pieces = 1) { m_body = body, m_pieces = pieces; }
    // The service's address, path "/lookup".
    QUrl url() const;
    // The request lines received, e.g. "GET /lookup?id=42 HTTP/1.1".
    const QList<QByteArray>& requests() const { return m_requests; }

private:
    void answer(QTcpSocket* socket);

    QTcpServer m_server;
    QByteArray m_body;
    int m_pieces = 1;
    QList<QByteArray> m_requests;
};
