#pragma once

#include "platform/http/DocumentRoot.h"
#include "platform/http/HttpRequest.h"

#include <QByteArrayView>

#include <memory>
#include <optional>

namespace platform {

class HttpResponse;

// One TCP connection of an HttpServer; the server makes one per connection
// through its connection factory and drops it when the connection closes.
// Subclasses override the hooks; every hook runs on the main thread, one
// request at a time.
//
// For a request the server asks supportsMethod (405 when refused), then for
// a body calls prepareForBody and processBodyData with each piece. A
// multipart/form-data body's first file part is streamed to the file that
// uploadPathForName names; uploadCompleted follows once the whole body is in
// and the file is in place. Last, responseForRequest gives the answer.
class HttpConnection
{
public:
    virtual ~HttpConnection();

    // GET and HEAD by default.
    virtual bool supportsMethod(const QByteArray& method, const QString& path);
    // Before the first piece of each request body; no length for a chunked body.
    virtual void prepareForBody(std::optional<quint64> length);
    // Each piece of a request body, raw, in order.
    virtual void processBodyData(QByteArrayView piece);
    // Where to store an uploaded file sent as `name`, already reduced to a
    // plain file name; empty refuses it. Refuses every upload by default.
    virtual QString uploadPathForName(const QString& name);
    // Where an upload is written until it is complete; on the same disk as
    // its destination. Empty (the default) means the destination's folder.
    virtual QString uploadStagingFolder();
    // The uploaded file is complete and stored at `path`. Not called for an
    // upload that broke off, was refused or failed.
    virtual void uploadCompleted(const QString& path);
    // The answer once the request and its body are in. By default the file
    // the path names below the document root, or none (404).
    virtual std::unique_ptr<HttpResponse> responseForRequest(const HttpRequest& request);

    const DocumentRoot& documentRoot() const { return m_root; }
    // The file below the document root that a request path names, or empty.
    QString filePathForPath(const QString& path) const { return m_root.filePathForPath(path); }
    // A response sending that file, or null when the path names none.
    std::unique_ptr<HttpResponse> fileResponseForPath(const QString& path) const;

    void setDocumentRoot(const DocumentRoot& root) { m_root = root; }

private:
    DocumentRoot m_root;
};

} // namespace platform
