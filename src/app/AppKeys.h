#pragma once

#include <QString>

namespace platform {
class UserDefaults;
}

// Keys the app is built with. A user-defaults setting of the same name, when
// present, takes the place of the built-in value.
class AppKeys
{
public:
    // Identifies the app to the crash-report service (40 hexadecimal digits).
    static const QString CrashReporterAPIKey;
    // Every value written to the cloud records is encrypted under it; all
    // devices of one account must use the same one.
    static const QString CloudCopyPassPhraseSetting;
    static QString cloudCopyPassPhrase(const platform::UserDefaults& defaults);
};
