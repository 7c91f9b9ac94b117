#pragma once

#include "platform/web/URLError.h"

#include <QUrl>

#include <optional>
#include <vector>

namespace platform {

// Follows the loads of a page's main frame and turns what the web engine
// reports into what a web view's delegate hears: for every load one start,
// then one finish or one failure. The engine drops a load silently when a
// newer one replaces it and does not always say that the newer one started;
// the tracker tells the older one as cancelled and the newer one as started.
class LoadTracker
{
public:
    struct Event
    {
        enum class Kind { Started, Finished, Failed };
        Kind kind;
        URLError error; // for a failure

        bool operator==(const Event& other) const { return kind == other.kind && error.code == other.error.code; }
    };

    bool isLoading() const { return m_loading; }

    // A load of url begins (the delegate allowed it).
    std::vector<Event> begin(const QUrl& url);

    // The running load went on to url; with none running, a load begins.
    std::vector<Event> redirect(const QUrl& url);

    // The engine says it started loading url: true when that is the load
    // already begun, false when it is one nobody asked about yet.
    bool claimEngineStart(const QUrl& url);

    // The running load is stopped: told as cancelled at once, and the
    // engine's own word on it later is not told again.
    std::vector<Event> stop();

    // The engine ended a load of url: no error for a page shown.
    std::vector<Event> engineEnded(const QUrl& url, const std::optional<URLError>& error);

private:
    bool isCurrent(const QUrl& url) const;

    bool m_loading = false;
    bool m_awaitingEngineStart = false;
    QUrl m_current;
};

} // namespace platform
