/*
 * Creates the state that responder handles and the server share.
 */
#include "platform/http/HttpDeferredResponse.h"

namespace platform {

HttpDeferredResponse::HttpDeferredResponse()
    : m_state(std::make_shared<HttpResponder::State>())
{
}

} // namespace platform
