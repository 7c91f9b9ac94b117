#include "platform/app/LaunchArguments.h"

#include "platform/app/Device.h"
#include "platform/app/Paths.h"

#include <QCommandLineParser>
#include <QDir>

namespace platform {

LaunchArguments LaunchArguments::parse(const QStringList& arguments)
{
    QCommandLineParser parser;
    const QCommandLineOption deviceOption("device", "The device to show: phone or tablet.", "device", "phone");
    const QCommandLineOption dataDirOption("data-dir", "A folder for all of the app's data.", "folder");
    parser.addOption(deviceOption);
    parser.addOption(dataDirOption);
    parser.addPositionalArgument("url", "A URL for the app to open.", "[url]");

    LaunchArguments result;
    if (!parser.parse(arguments) && parser.unknownOptionNames().isEmpty()) {
        result.error = parser.errorText();
        return result;
    }

    const QString device = parser.value(deviceOption);
    if (device == "tablet") {
        result.device = DeviceFamily::Tablet;
    } else if (device != "phone") {
        result.error = "--device must be phone or tablet, not \"" + device + '"';
        return result;
    }

    if (parser.isSet(dataDirOption)) {
        const QString folder = parser.value(dataDirOption);
        if (folder.isEmpty()) {
            result.error = "--data-dir needs a folder";
            return result;
        }
        result.dataDir = QDir(folder).absolutePath();
    }

    const QStringList positional = parser.positionalArguments();
    if (positional.size() > 1) {
        result.error = "only one URL may be given";
        return result;
    }
    if (!positional.isEmpty()) {
        const QUrl url(positional.first(), QUrl::StrictMode);
        if (!url.isValid() || url.scheme().isEmpty()) {
            result.error = '"' + positional.first() + "\" is not a URL";
            return result;
        }
        result.url = url;
    }
    return result;
}

void LaunchArguments::apply() const
{
    Device::setFamily(device);
    Paths::setDataFolder(dataDir);
}

} // namespace platform
