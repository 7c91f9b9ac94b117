/*
 * Looks up request headers and tells whether a body is to be expected.
 */
#include "platform/http/HttpRequest.h"

namespace platform {

QByteArray HttpRequest::header(const QByteArray& name) const
{
    for (const auto& [key, value] : headers) {
        if (key.compare(name, Qt::CaseInsensitive) == 0)
            return value;
    }
    return {};
}

bool HttpRequest::hasBody() const
{
    // An unannounced length counts as 1, so chunked requests have a body.
    return contentLength.value_or(1) > 0;
}

} // namespace platform
