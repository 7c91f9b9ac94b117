#pragma once

#include <functional>
#include <memory>

namespace platform {

class HttpResponse;

// The handle to a request whose answer comes later (see HttpDeferredResponse).
// Copies share one request. Main thread only.
class HttpResponder
{
public:
    struct State
    {
        std::unique_ptr<HttpResponse> response;
        bool answered = false;
        bool closed = false;
        // Set by the server while the request waits.
        std::function<void()> wake;
    };

    HttpResponder() = default;
    explicit HttpResponder(std::shared_ptr<State> state);

    // Answers the waiting request; no response or an empty one answers 404.
    // Does nothing after the first answer or once the connection has closed.
    void respond(std::unique_ptr<HttpResponse> response) const;
    // Whether the request still waits for an answer.
    bool isWaiting() const;

private:
    std::shared_ptr<State> m_state;
};

} // namespace platform
