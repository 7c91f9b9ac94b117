/*
 * Declares the in-memory response, which owns its bytes and reports their count as its content
 * length.
 */
#pragma once

#include "platform/http/HttpResponse.h"

namespace platform {

// A response holding its bytes.
class HttpDataResponse : public HttpResponse
{
public:
    explicit HttpDataResponse(QByteArray data,
                              const QByteArray& contentType = "text/html; charset=utf-8");

    const QByteArray& data() const { return m_data; }
    // An empty array gives 0, which the server answers with 404.
    quint64 contentLength() const override { return quint64(m_data.size()); }
    MHD_Response* createMhdResponse(const HttpRequest& request, int* status) override;

private:
    QByteArray m_data;
};

} // namespace platform
