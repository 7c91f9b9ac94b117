#pragma once

#include "platform/http/HttpResponder.h"
#include "platform/http/HttpResponse.h"

namespace platform {

// Returned by a response hook whose answer must wait for the app (a question
// to the user, say). The connection is held while the rest of the server
// goes on; the answer goes out when `responder().respond(...)` is called.
// Stopping the server answers waiting requests with 503.
class HttpDeferredResponse : public HttpResponse
{
public:
    HttpDeferredResponse();

    HttpResponder responder() const { return HttpResponder(m_state); }
    const std::shared_ptr<HttpResponder::State>& state() const { return m_state; }

    // A deferred response is never empty; its answer is what counts.
    quint64 contentLength() const override { return 1; }
    MHD_Response* createMhdResponse(const HttpRequest&, int*) override { return nullptr; }

private:
    std::shared_ptr<HttpResponder::State> m_state;
};

} // namespace platform
