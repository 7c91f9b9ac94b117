#pragma once

#include <QString>

namespace platform {

// How the cloud client reaches the record service and where it keeps its
// local copies.
struct CloudClientOptions
{
    // One SQLite copy per account lives here; by default a folder beside the
    // user defaults in the config folder, never inside Documents.
    QString localFolder;
    int connectTimeoutSeconds = 5;
    // A query whose service stays silent this long ends the session, which
    // is then connected again; a bit over the service's statement time-out.
    int readTimeoutSeconds = 35;
    // Wait before trying again after the service could not be reached.
    int retryIntervalMs = 5000;
    // Scheme of the link callback URL, one the app answers to.
    QString callbackScheme = QStringLiteral("velkin");
};

} // namespace platform
