#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QTcpServer>
#include <QUrl>

class QTcpSocket;

// A small HTTP server on 127.0.0.1 for the pages the web tests load. Each
// path answers with a page set beforehand (200 unless told) or a redirect,
// "hold" paths never answer, and every other path is a 404 page. It notes
// how often each path was asked for and the body of the last request to it
// (a submitted form's fields).
class LoopbackHttpServer : public QObject
{
    Q_OBJECT

public:
    // address: one of the loopback addresses (127.0.0.0/8).
    explicit LoopbackHttpServer(const QHostAddress& address = QHostAddress::LocalHost, QObject* parent = nullptr);
    ~LoopbackHttpServer() override;

    void setPage(const QString& path, const QByteArray& html, int status = 200);
    // path answers with a redirect (302) to location.
    void setRedirect(const QString& path, const QUrl& location);
    // Requests for path are read and never answered.
    void hold(const QString& path);

    QUrl url(const QString& path) const;
    // How often path was asked for (query included in the path).
    int hits(const QString& path) const { return m_hits.value(path); }
    // The body of the last request for path (query included in the path).
    QByteArray lastBody(const QString& path) const { return m_bodies.value(path); }

    // An address on 127.0.0.1 where nothing listens.
    static QUrl closedPortUrl();

private:
    void accept();
    void read(QTcpSocket* socket);

    QTcpServer m_server;
    QHash<QString, std::pair<int, QByteArray>> m_pages;
    QHash<QString, QUrl> m_redirects;
    QList<QString> m_held;
    QHash<QString, int> m_hits;
    QHash<QString, QByteArray> m_bodies;
    QHash<QTcpSocket*, QByteArray> m_requests;
};
