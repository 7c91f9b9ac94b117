#pragma once

#include <QString>

namespace platform {

// What the app knows about its own build.
class Bundle
{
public:
    // The bundle version set by the build; tests may stand in another one.
    static QString version();
    // An empty text restores the built version.
    static void setVersion(const QString& version);
};

} // namespace platform
