#pragma once

#include <QString>

namespace platform {

// Usage analytics kept on this machine: each event becomes a line
// "<time> <name>" in an event log in the config folder. Logging hands the
// line to a writer thread and never blocks the caller.
class Analytics
{
public:
    // Marks the start of a session in the log. The app key names the app to
    // an analytics service; the local log has no use for it.
    static void startSession(const QString& appKey);
    static void logEvent(const QString& name);

    static QString logFile();
    // Waits until every line logged so far is written.
    static void flush();
};

} // namespace platform
