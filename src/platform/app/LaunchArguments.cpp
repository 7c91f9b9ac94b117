/*
 * Reads the command line into a LaunchArguments value and, in a separate step, puts its choices
 * into effect. parse takes the options in a fixed order and returns at the first error, help or
 * version request, so fields not yet reached keep their defaults. parse and helpText each build a
 * fresh Parser, so both work from the same option definitions.
 */
#include "platform/app/LaunchArguments.h"

#include "platform/app/Device.h"
#include "platform/app/Paths.h"

#include <QCommandLineParser>
#include <QDir>

namespace platform {

namespace {

struct Parser
{
    // The option members below are already built when this body runs, so they can be registered
    // here.
    Parser()
    {
        parser.setApplicationDescription("Keeps logins, cards and notes behind a master password.");
        parser.addOption(help);
        parser.addOption(version);
        parser.addOption(device);
        parser.addOption(dataDir);
        parser.addPositionalArgument("url", "A velkin:// address for the app to open.", "[url]");
    }

    QCommandLineParser parser;
    const QCommandLineOption help{{"h", "help"}, "Shows this help."};
    const QCommandLineOption version{{"v", "version"}, "Shows the version."};
    const QCommandLineOption device{"device", "The screens to show: phone (the default) or tablet.", "phone|tablet",
                                    "phone"};
    const QCommandLineOption dataDir{"data-dir", "A folder of its own for all of the app's data.", "folder"};
};

} // namespace

LaunchArguments LaunchArguments::parse(const QStringList& arguments)
{
    Parser p;
    QCommandLineParser& parser = p.parser;
    LaunchArguments result;
    // parse, unlike QCommandLineParser's process, reports a bad line instead of ending the
    // program.
    if (!parser.parse(arguments)) {
        result.error = parser.errorText();
        return result;
    }
    // Checked before the values, so --help --device=watch still asks for help; an unknown option
    // has already failed above.
    if (parser.isSet(p.help)) {
        result.helpAsked = true;
        return result;
    }
    if (parser.isSet(p.version)) {
        result.versionAsked = true;
        return result;
    }

    const QString device = parser.value(p.device);
    if (device == "tablet") {
        result.device = DeviceFamily::Tablet;
    } else if (device != "phone") {
        result.error = "--device must be phone or tablet, not \"" + device + '"';
        return result;
    }

    if (parser.isSet(p.dataDir)) {
        const QString folder = parser.value(p.dataDir);
        // QDir would take an empty path as the current directory.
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
        // A bare word such as notes parses as a relative URL without a scheme, so it is refused
        // here.
        if (!url.isValid() || url.scheme().isEmpty()) {
            result.error = '"' + positional.first() + "\" is not a URL";
            return result;
        }
        result.url = url;
    }
    return result;
}

QStringList LaunchArguments::fromArgv(int argc, char* argv[])
{
    QStringList arguments;
    // The program name at index 0 stays in, because QCommandLineParser skips the first entry.
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

QString LaunchArguments::helpText()
{
    // Qt names the program only once an application object exists, and the
    // line is read before one is made.
    return Parser().parser.helpText().replace("<executable_name>", "velkin");
}

void LaunchArguments::apply() const
{
    Device::setFamily(device);
    Paths::setDataFolder(dataDir);
}

} // namespace platform
