/*
 * Supplies the default behaviour of a connection: files are served from the document root for GET
 * and HEAD, body data is dropped and uploads are refused. A subclass can change one hook and keep
 * the rest.
 */
#include "platform/http/HttpConnection.h"

#include "platform/http/HttpFileResponse.h"

namespace platform {

HttpConnection::~HttpConnection() = default;

bool HttpConnection::supportsMethod(const QByteArray& method, const QString&)
{
    return method == "GET" || method == "HEAD";
}

void HttpConnection::prepareForBody(std::optional<quint64>)
{
}

void HttpConnection::processBodyData(QByteArrayView)
{
}

QString HttpConnection::uploadPathForName(const QString&)
{
    return {};
}

QString HttpConnection::uploadStagingFolder()
{
    return {};
}

void HttpConnection::uploadCompleted(const QString&)
{
}

std::unique_ptr<HttpResponse> HttpConnection::responseForRequest(const HttpRequest& request)
{
    return fileResponseForPath(request.path);
}

std::unique_ptr<HttpResponse> HttpConnection::fileResponseForPath(const QString& path) const
{
    // The lookup comes first, so a path that names no file inside the root is never opened.
    const QString file = filePathForPath(path);
    if (file.isEmpty())
        return nullptr;
    return HttpFileResponse::open(file, &m_root);
}

} // namespace platform
