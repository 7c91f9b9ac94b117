/*
 * Keeps the state of one main-frame load and returns the events to be told, in order, leaving
 * their delivery to the caller. A load runs from begin() until stop() or engineEnded(); reports of
 * an end outside that span yield nothing.
 */
#include "platform/web/LoadTracker.h"

namespace platform {

namespace {

// Lets addresses differ in form only: the path /a/../b/ compares equal to /b.
QUrl comparable(const QUrl& url)
{
    return url.adjusted(QUrl::StripTrailingSlash | QUrl::NormalizePathSegments);
}

} // namespace

std::vector<LoadTracker::Event> LoadTracker::begin(const QUrl& url)
{
    std::vector<Event> events;
    // Built before m_current is overwritten, so that the cancellation names the older load.
    if (m_loading)
        events.push_back({Event::Kind::Failed, URLError::withCode(URLError::Cancelled, m_current)});
    events.push_back({Event::Kind::Started, {}});
    m_loading = true;
    m_awaitingEngineStart = true;
    m_current = url;
    return events;
}

std::vector<LoadTracker::Event> LoadTracker::redirect(const QUrl& url)
{
    if (!m_loading)
        return begin(url);
    m_current = url;
    return {};
}

bool LoadTracker::claimEngineStart(const QUrl& url)
{
    // The first engine start after begin() is accepted whatever its address; later ones must match
    // the current address.
    if (!m_loading || !(m_awaitingEngineStart || isCurrent(url)))
        return false;
    m_awaitingEngineStart = false;
    m_current = url;
    return true;
}

std::vector<LoadTracker::Event> LoadTracker::stop()
{
    if (!m_loading)
        return {};
    m_loading = false;
    m_awaitingEngineStart = false;
    return {{Event::Kind::Failed, URLError::withCode(URLError::Cancelled, m_current)}};
}

std::vector<LoadTracker::Event> LoadTracker::engineEnded(const QUrl& url, const std::optional<URLError>& error)
{
    if (!m_loading)
        return {};
    // The late end of a load that a newer one replaced: told already.
    if (error && error->code == URLError::Cancelled && !isCurrent(url))
        return {};
    m_loading = false;
    m_awaitingEngineStart = false;
    if (!error)
        return {{Event::Kind::Finished, {}}};
    return {{Event::Kind::Failed, *error}};
}

bool LoadTracker::isCurrent(const QUrl& url) const
{
    return comparable(url) == comparable(m_current);
}

} // namespace platform
