#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>

// A blocking HTTP client on a plain TCP socket to 127.0.0.1, for sending
// exactly the bytes a test wants (odd targets, split bodies, a connection
// dropped halfway). Use it off the main thread while the server runs there.
class RawHttpClient
{
public:
    struct Reply
    {
        int status = 0;
        QList<QPair<QByteArray, QByteArray>> headers;
        QByteArray body;
        // The connection closed before a whole reply came.
        bool broken = false;

        QByteArray header(const QByteArray& name) const;
    };

    explicit RawHttpClient(quint16 port);
    ~RawHttpClient();
    RawHttpClient(const RawHttpClient&) = delete;
    RawHttpClient& operator=(const RawHttpClient&) = delete;

    bool isConnected() const { return m_fd >= 0; }
    bool send(const QByteArray& bytes);
    // Reads one reply (headers, then a body of Content-Length bytes or up to
    // the close); gives up after `timeoutMs` without data.
    Reply readReply(int timeoutMs = 10000, bool headOnly = false);
    void close();

    // A request with a Content-Length body.
    static QByteArray request(const QByteArray& method, const QByteArray& target,
                              const QByteArray& body = {}, const QByteArray& extraHeaders = {});
    // A multipart/form-data body: a text field "note" first when `withField`,
    // then the file part "file" sent as `fileName`, then the closing line.
    static QByteArray multipart(const QByteArray& boundary, const QByteArray& fileName,
                                const QByteArray& content, bool withField = false);

private:
    int m_fd = -1;
    QByteArray m_pending;
};
