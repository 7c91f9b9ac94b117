#pragma once

#include "platform/http/HttpResponse.h"

#include <QString>

#include <memory>

namespace platform {

class DocumentRoot;

// A response that sends a file from an open descriptor, honouring a single
// byte range when the request asks for one.
class HttpFileResponse : public HttpResponse
{
public:
    // The response for the regular file at `path`, or null when it cannot be
    // opened. With `within`, a file whose opened location lies outside that
    // folder (a symlink swapped in meanwhile) gives null too.
    static std::unique_ptr<HttpFileResponse> open(const QString& path,
                                                  const DocumentRoot* within = nullptr);
    ~HttpFileResponse() override;

    quint64 contentLength() const override { return m_size; }
    MHD_Response* createMhdResponse(const HttpRequest& request, int* status) override;

private:
    HttpFileResponse(int fd, quint64 size);

    int m_fd;
    quint64 m_size;
};

} // namespace platform
