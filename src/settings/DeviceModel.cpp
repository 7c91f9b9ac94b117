/*
 * Collects the machine and system names from uname() and QSysInfo. Machine identifiers pass
 * through a table of display names, while the system's name and version are split so that each can
 * be shown separately. Where a source gives no usable value, another one or the unsplit text takes
 * its place.
 */
#include "settings/DeviceModel.h"

#include <QHash>
#include <QSysInfo>

#include <sys/utsname.h>

QString DeviceModel::platform()
{
    utsname names{};
    // The machine name comes from the running kernel; if the call fails, Qt's name for the CPU
    // architecture is used instead.
    if (uname(&names) == 0)
        return QString::fromUtf8(names.machine);
    return QSysInfo::currentCpuArchitecture();
}

QString DeviceModel::platformString()
{
    return platformString(platform());
}

QString DeviceModel::platformString(const QString& identifier)
{
    // Built once, on the first lookup. Keys must match exactly, including case and comma.
    static const QHash<QString, QString> displayNames{
        {QStringLiteral("iPhone1,1"), QStringLiteral("iPhone 1G")},
        {QStringLiteral("iPhone1,2"), QStringLiteral("iPhone 3G")},
        {QStringLiteral("iPhone2,1"), QStringLiteral("iPhone 3GS")},
        {QStringLiteral("iPhone3,1"), QStringLiteral("iPhone 4")},
        {QStringLiteral("iPhone3,2"), QStringLiteral("Verizon iPhone 4")},
        {QStringLiteral("iPod1,1"), QStringLiteral("iPod Touch 1G")},
        {QStringLiteral("iPod2,1"), QStringLiteral("iPod Touch 2G")},
        {QStringLiteral("iPod3,1"), QStringLiteral("iPod Touch 3G")},
        {QStringLiteral("iPod4,1"), QStringLiteral("iPod Touch 4G")},
        {QStringLiteral("iPad1,1"), QStringLiteral("iPad")},
        {QStringLiteral("iPad2,1"), QStringLiteral("iPad 2 (WiFi)")},
        {QStringLiteral("iPad2,2"), QStringLiteral("iPad 2 (GSM)")},
        {QStringLiteral("iPad2,3"), QStringLiteral("iPad 2 (CDMA)")},
        {QStringLiteral("i386"), QStringLiteral("Simulator")},
    };
    // The identifier doubles as the default value: "iPad2,1" gives "iPad 2 (WiFi)", while "x86_64"
    // comes back as it is.
    return displayNames.value(identifier, identifier);
}

QString DeviceModel::systemName()
{
    const QString product = QSysInfo::prettyProductName();
    const QString version = QSysInfo::productVersion();
    // "Debian GNU/Linux 12 (bookworm)" names the system without its version.
    const qsizetype at = version.isEmpty() || version == QLatin1String("unknown") ? -1 : product.indexOf(version);
    // For the name above with version "12", the match is at 17, and the 17 characters before it
    // trim to "Debian GNU/Linux"; the code name goes too. A match at 0 would leave nothing, so the
    // full name is kept then.
    return at > 0 ? product.left(at).trimmed() : product;
}

QString DeviceModel::systemVersion()
{
    const QString version = QSysInfo::productVersion();
    // Qt answers "unknown" when it cannot tell the version; the kernel's version says more in a
    // mail.
    return version == QLatin1String("unknown") ? QSysInfo::kernelVersion() : version;
}
