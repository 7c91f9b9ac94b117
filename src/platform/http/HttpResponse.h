#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>

struct MHD_Response;

namespace platform {

struct HttpRequest;

// What a connection answers a request with. A response whose content length
// is 0 is answered with 404, as is no response at all.
class HttpResponse
{
public:
    virtual ~HttpResponse() = default;

    int status() const { return m_status; }
    void setStatus(int status) { m_status = status; }
    void setHeader(const QByteArray& name, const QByteArray& value);
    const QList<QPair<QByteArray, QByteArray>>& headers() const { return m_headers; }

    virtual quint64 contentLength() const = 0;

    // Used by the server: the library's response for `request`, with the
    // status to send in `status`; null when it cannot be made.
    virtual MHD_Response* createMhdResponse(const HttpRequest& request, int* status) = 0;

protected:
    // Adds the headers set on this response to `response`.
    void applyHeaders(MHD_Response* response) const;

private:
    int m_status = 200;
    QList<QPair<QByteArray, QByteArray>> m_headers;
};

} // namespace platform
