/*
 * Opens a file, checks it through its descriptor and hands that descriptor to libmicrohttpd, whole
 * or from an offset. The descriptor belongs to this object until createMhdResponse() has made a
 * response that reads from it.
 */
#include "platform/http/HttpFileResponse.h"

#include "platform/http/DocumentRoot.h"
#include "platform/http/HttpByteRange.h"
#include "platform/http/HttpRequest.h"

#include <QFile>
#include <QMimeDatabase>

#include <fcntl.h>
#include <microhttpd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

std::unique_ptr<HttpFileResponse> HttpFileResponse::open(const QString& path, const DocumentRoot* within)
{
    // Non-blocking so a FIFO cannot hold the main thread; only regular files are sent.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return nullptr;
    struct stat info {};
    // Both checks go through the descriptor, so they judge the file that was opened even if `path`
    // names another one by now.
    const bool sendable = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode)
        && (!within || within->contains(QStringLiteral("/proc/self/fd/%1").arg(fd)));
    if (!sendable) {
        ::close(fd);
        return nullptr;
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    std::unique_ptr<HttpFileResponse> response(new HttpFileResponse(fd, quint64(info.st_size)));
    // The type comes from the file name alone; the content is not read.
    const QMimeType type = QMimeDatabase().mimeTypeForFile(path, QMimeDatabase::MatchExtension);
    response->setHeader("Content-Type", type.name().toUtf8());
    response->setHeader("Accept-Ranges", "bytes");
    return response;
}

HttpFileResponse::HttpFileResponse(int fd, quint64 size)
    : m_fd(fd)
    , m_size(size)
{
}

HttpFileResponse::~HttpFileResponse()
{
    // Still set when no response was made or the answer was a 416.
    if (m_fd >= 0)
        ::close(m_fd);
}

// For a 1000-byte file, a range of bytes 200 to 299 has first() 200 and length() 100, sent as 206.
// Call it once: after success the descriptor is gone.
MHD_Response* HttpFileResponse::createMhdResponse(const HttpRequest& request, int* status)
{
    const HttpByteRange range = HttpByteRange::parse(request.header("Range"), m_size);
    MHD_Response* response = nullptr;
    switch (range.kind()) {
    case HttpByteRange::Kind::Whole:
        *status = this->status();
        response = MHD_create_response_from_fd64(m_size, m_fd);
        break;
    case HttpByteRange::Kind::Part:
        *status = MHD_HTTP_PARTIAL_CONTENT;
        response = MHD_create_response_from_fd_at_offset64(range.length(), m_fd, range.first());
        break;
    case HttpByteRange::Kind::Unsatisfiable:
        *status = MHD_HTTP_RANGE_NOT_SATISFIABLE;
        response = MHD_create_response_from_buffer(0, nullptr, MHD_RESPMEM_PERSISTENT);
        break;
    }
    // m_fd is untouched here, so the destructor closes it.
    if (!response)
        return nullptr;
    // The library closes the descriptor with its response; the empty 416 body has none.
    if (range.kind() != HttpByteRange::Kind::Unsatisfiable)
        m_fd = -1;
    applyHeaders(response);
    if (range.kind() != HttpByteRange::Kind::Whole)
        MHD_add_response_header(response, "Content-Range", range.contentRange(m_size).constData());
    return response;
}

} // namespace platform
