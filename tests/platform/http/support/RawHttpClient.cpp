/*
 * Speaks HTTP over a blocking socket with no checks on what it sends, so that a test decides each
 * byte and when it goes out. The static helpers build request text, send() writes it in as many
 * steps as the test likes, and readReply() parses one reply. Bytes that arrive beyond that reply
 * stay in m_pending for the next call. A failed connect or a close() leaves the descriptor at -1,
 * after which sending fails and no more data is read.
 */
#include "RawHttpClient.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

QByteArray RawHttpClient::Reply::header(const QByteArray& name) const
{
    for (const auto& [key, value] : headers) {
        if (key.compare(name, Qt::CaseInsensitive) == 0)
            return value;
    }
    return {};
}

RawHttpClient::RawHttpClient(quint16 port)
{
    m_fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address {};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::connect(m_fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        close();
        return;
    }
    // Without TCP_NODELAY the kernel may hold small pieces back and join them, which would undo a
    // test's deliberate splitting.
    const int on = 1;
    ::setsockopt(m_fd, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
}

RawHttpClient::~RawHttpClient()
{
    close();
}

bool RawHttpClient::send(const QByteArray& bytes)
{
    qsizetype sent = 0;
    while (m_fd >= 0 && sent < bytes.size()) {
        // The kernel may take only part of the data, hence the loop. MSG_NOSIGNAL turns a
        // connection closed by the server into an error return; otherwise SIGPIPE could end the
        // test process.
        const ssize_t n = ::send(m_fd, bytes.constData() + sent, size_t(bytes.size() - sent), MSG_NOSIGNAL);
        if (n <= 0)
            return false;
        sent += n;
    }
    return m_fd >= 0;
}

RawHttpClient::Reply RawHttpClient::readReply(int timeoutMs, bool headOnly)
{
    Reply reply;
    QByteArray& data = m_pending;
    qsizetype headerEnd = -1;
    qint64 bodyLength = -1;
    for (;;) {
        // The search runs over all the data gathered so far, so an end of headers split between
        // two reads is still found.
        if (headerEnd < 0 && (headerEnd = data.indexOf("\r\n\r\n")) >= 0) {
            const QList<QByteArray> lines = data.left(headerEnd).split('\n');
            // "HTTP/1.1 200 OK" gives 200 from its second word. value() returns an empty array
            // where a word is missing, so a malformed line ends up as status 0.
            const QList<QByteArray> statusLine = lines.value(0).trimmed().split(' ');
            reply.status = statusLine.value(1).toInt();
            for (qsizetype i = 1; i < lines.size(); ++i) {
                const qsizetype colon = lines[i].indexOf(':');
                if (colon > 0)
                    reply.headers.append({lines[i].left(colon).trimmed(), lines[i].mid(colon + 1).trimmed()});
            }
            const QByteArray length = reply.header("Content-Length");
            // -1 means the length is unknown and the body runs to the close. A reply to HEAD may
            // announce a length but carries no body, so it counts as 0.
            bodyLength = headOnly ? 0 : (length.isEmpty() ? -1 : length.toLongLong());
            data.remove(0, headerEnd + 4);
        }
        // Tested before waiting, so a reply that is already complete in m_pending returns without
        // touching the socket.
        if (headerEnd >= 0 && bodyLength >= 0 && data.size() >= bodyLength) {
            reply.body = data.left(bodyLength);
            data.remove(0, bodyLength);
            return reply;
        }
        // The timeout starts again with each wait, so it limits the silence between pieces and not
        // the total time.
        pollfd waiting { m_fd, POLLIN, 0 };
        if (m_fd < 0 || ::poll(&waiting, 1, timeoutMs) <= 0)
            break;
        char buffer[65536];
        const ssize_t n = ::recv(m_fd, buffer, sizeof buffer, 0);
        if (n <= 0)
            break;
        data.append(buffer, n);
    }
    // Without a length, whatever came before the close or the timeout is the body. In the other
    // cases the reply is broken, though status and headers may already be filled in.
    if (headerEnd >= 0 && bodyLength < 0) {
        reply.body = data;
        data.clear();
        return reply;
    }
    reply.broken = true;
    return reply;
}

void RawHttpClient::close()
{
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
}

QByteArray RawHttpClient::request(const QByteArray& method, const QByteArray& target,
                                  const QByteArray& body, const QByteArray& extraHeaders)
{
    QByteArray head = method + ' ' + target + " HTTP/1.1\r\nHost: 127.0.0.1\r\n" + extraHeaders;
    // A POST with an empty body still states "Content-Length: 0", while other methods get the
    // header only with a body.
    if (!body.isEmpty() || method == "POST")
        head += "Content-Length: " + QByteArray::number(body.size()) + "\r\n";
    return head + "\r\n" + body;
}

QByteArray RawHttpClient::multipart(const QByteArray& boundary, const QByteArray& fileName,
                                    const QByteArray& content, bool withField)
{
    QByteArray body;
    if (withField)
        body += "--" + boundary + "\r\nContent-Disposition: form-data; name=\"note\"\r\n\r\nhello\r\n";
    // The file name goes in unchanged, so tests can send paths or an empty name. The CRLF after
    // the content belongs to the closing delimiter and is not part of the file.
    body += "--" + boundary + "\r\nContent-Disposition: form-data; name=\"file\"; filename=\"" + fileName
        + "\"\r\nContent-Type: application/octet-stream\r\n\r\n" + content + "\r\n--" + boundary + "--\r\n";
    return body;
}
