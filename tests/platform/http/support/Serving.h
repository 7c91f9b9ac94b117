#pragma once

#include <QByteArray>
#include <QStringList>

#include <functional>
#include <future>

// Helpers for tests that talk to a server running on the main thread: the
// main thread's event loop keeps serving while a client works elsewhere.

// Serves until `done()` holds or `timeoutMs` passes; returns `done()`.
bool serveUntil(const std::function<bool()>& done, int timeoutMs = 20000);

// Runs `work` on another thread while serving, and returns its result.
template<class Work>
auto whileServing(Work work) -> decltype(work())
{
    auto result = std::async(std::launch::async, std::move(work));
    serveUntil([&] { return result.wait_for(std::chrono::seconds(0)) == std::future_status::ready; });
    return result.get();
}

struct CurlResult
{
    int exitCode = -1;
    int status = 0;
    QByteArray body;
};

// Runs curl against the server while serving. The status comes from curl's
// "-w %{http_code}", written after the body, which the result leaves out.
CurlResult curl(const QStringList& arguments);
