/*
 * Serves a byte array held in memory. The library gets its own copy of the bytes, so its response
 * may outlive this object.
 */
#include "platform/http/HttpDataResponse.h"

#include <microhttpd.h>

namespace platform {

HttpDataResponse::HttpDataResponse(QByteArray data, const QByteArray& contentType)
    : m_data(std::move(data))
{
    setHeader("Content-Type", contentType);
}

MHD_Response* HttpDataResponse::createMhdResponse(const HttpRequest&, int* status)
{
    MHD_Response* response = MHD_create_response_from_buffer(
        size_t(m_data.size()), const_cast<char*>(m_data.constData()), MHD_RESPMEM_MUST_COPY);
    // The status is set even when no response could be made.
    if (response)
        applyHeaders(response);
    *status = this->status();
    return response;
}

} // namespace platform
