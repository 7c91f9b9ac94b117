/*
 * Keeps response headers in a list and copies them to the library's response.
 */
#include "platform/http/HttpResponse.h"

#include <microhttpd.h>

namespace platform {

void HttpResponse::setHeader(const QByteArray& name, const QByteArray& value)
{
    // Replacing here keeps names unique; the library would add a second header of the same name.
    for (auto& header : m_headers) {
        if (header.first.compare(name, Qt::CaseInsensitive) == 0) {
            header.second = value;
            return;
        }
    }
    m_headers.append({name, value});
}

void HttpResponse::applyHeaders(MHD_Response* response) const
{
    for (const auto& [name, value] : m_headers)
        MHD_add_response_header(response, name.constData(), value.constData());
}

} // namespace platform
