/*
 * Passes a late answer to the server through the shared state.
 */
#include "platform/http/HttpResponder.h"

#include "platform/http/HttpResponse.h"

namespace platform {

HttpResponder::HttpResponder(std::shared_ptr<State> state)
    : m_state(std::move(state))
{
}

void HttpResponder::respond(std::unique_ptr<HttpResponse> response) const
{
    if (!isWaiting())
        return;
    // State is filled before the wake call, which may be unset if the answer comes before the
    // request is suspended.
    m_state->answered = true;
    m_state->response = std::move(response);
    if (m_state->wake)
        m_state->wake();
}

bool HttpResponder::isWaiting() const
{
    return m_state && !m_state->answered && !m_state->closed;
}

} // namespace platform
