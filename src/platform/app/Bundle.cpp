/*
 * Serves the build's version text unless a non-empty override has been set for the process.
 */
#include "platform/app/Bundle.h"

namespace platform {

namespace {
QString g_version;
}

QString Bundle::version()
{
    return g_version.isEmpty() ? QStringLiteral(VELKIN_BUNDLE_VERSION) : g_version;
}

void Bundle::setVersion(const QString& version)
{
    g_version = version;
}

} // namespace platform
