#pragma once

#include <QString>

namespace platform {

// Crash reports kept on this machine, in a folder of the config folder.
// A fatal message is written to a report before the process aborts. A marker
// file stands while the reporter runs; when a start finds one left behind,
// the last session ended without a clean exit (a crash of any kind) and a
// report says so.
class CrashReporter
{
public:
    // The key identifying the app to a crash-report service: the setting
    // "CrashReporterAPIKey" when present, else the given built-in one.
    // Returns false, starting nothing, when the key is empty.
    static bool start(const QString& apiKey);
    // A clean end of the session: removes the marker and the handler.
    // Runs by itself when the application object goes.
    static void stop();

    static bool didCrashInLastSession();
    static QString reportFolder();
};

} // namespace platform
