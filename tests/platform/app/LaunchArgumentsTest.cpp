/*
 * Checks how a command line becomes a device, a data folder, a URL or an error, and how apply()
 * then carries the result into the global Device and Paths. Two tests run tables of lines through
 * parse() and look only at the returned value; the last one applies two lines in turn and checks
 * the global state after each.
 */
#include "platform/app/Device.h"
#include "platform/app/LaunchArguments.h"
#include "platform/app/Paths.h"

#include "ScopedEnvironment.h"
#include "TempDocuments.h"

#include <QDir>
#include <gtest/gtest.h>

using platform::Device;
using platform::DeviceFamily;
using platform::LaunchArguments;
using platform::Paths;

namespace {

// The first argument is the program's name. For a line that must fail only the error is checked,
// so the device and the texts of such a row do not count.
struct ArgumentsCase
{
    QStringList arguments;
    DeviceFamily device;
    QString dataDir;
    QString url;
    bool ok;
};

TEST(LaunchArgumentsTest, ParsesDeviceDataFolderAndUrl)
{
    // A relative data folder is resolved against the current directory: rel/dir becomes cwd +
    // "/rel/dir".
    const QString cwd = QDir::currentPath();
    // A value may follow its option after a space or an equals sign, and "--" ends the options.
    // Refused are unknown options, an unknown device, a missing or empty value, words that are no
    // URL, and a second URL.
    const std::vector<ArgumentsCase> cases = {
        {{"velkin"}, DeviceFamily::Phone, "", "", true},
        {{"velkin", "--device", "tablet"}, DeviceFamily::Tablet, "", "", true},
        {{"velkin", "--device=phone", "--data-dir", "/tmp/two"}, DeviceFamily::Phone, "/tmp/two", "", true},
        {{"velkin", "--data-dir=rel/dir"}, DeviceFamily::Phone, cwd + "/rel/dir", "", true},
        {{"velkin", "velkin://localhost/importDatabase?UEs-_"}, DeviceFamily::Phone, "",
         "velkin://localhost/importDatabase?UEs-_", true},
        {{"velkin", "--device", "tablet", "--", "velkin://x"}, DeviceFamily::Tablet, "", "velkin://x", true},
        {{"velkin", "--no-sandbox", "velkin://x"}, DeviceFamily::Phone, "", "", false},
        {{"velkin", "-platform", "offscreen"}, DeviceFamily::Phone, "", "", false},
        {{"velkin", "--device", "watch"}, DeviceFamily::Phone, "", "", false},
        {{"velkin", "--device"}, DeviceFamily::Phone, "", "", false},
        {{"velkin", "--data-dir="}, DeviceFamily::Phone, "", "", false},
        {{"velkin", "just words"}, DeviceFamily::Phone, "", "", false},
        {{"velkin", "velkin://a", "velkin://b"}, DeviceFamily::Phone, "", "", false},
    };
    for (const ArgumentsCase& c : cases) {
        const LaunchArguments parsed = LaunchArguments::parse(c.arguments);
        const std::string line = c.arguments.join(' ').toStdString();
        EXPECT_EQ(parsed.error.isEmpty(), c.ok) << line << ": " << parsed.error.toStdString();
        if (!c.ok)
            continue;
        EXPECT_EQ(parsed.device, c.device) << line;
        EXPECT_EQ(parsed.dataDir, c.dataDir) << line;
        EXPECT_EQ(parsed.url, QUrl(c.url)) << line;
    }
}

// Help and the version are answered whatever else the line holds; an
// unknown option is an error even beside them.
TEST(LaunchArgumentsTest, HelpAndVersionComeBeforeTheOtherOptions)
{
    struct Case
    {
        QStringList arguments;
        bool help;
        bool version;
        bool ok;
    };
    // "--device watch" and two URLs are errors by themselves, yet pass beside help or version.
    // With an unknown option the line fails and the help flag stays unset too.
    const std::vector<Case> cases = {
        {{"velkin", "--help"}, true, false, true},
        {{"velkin", "-h", "--device", "watch"}, true, false, true},
        {{"velkin", "--version", "velkin://a", "velkin://b"}, false, true, true},
        {{"velkin", "-v"}, false, true, true},
        {{"velkin", "--help", "--no-such-option"}, false, false, false},
    };
    for (const Case& c : cases) {
        const LaunchArguments parsed = LaunchArguments::parse(c.arguments);
        const std::string line = c.arguments.join(' ').toStdString();
        // Compared for failing lines as well, unlike in the test above.
        EXPECT_EQ(parsed.helpAsked, c.help) << line;
        EXPECT_EQ(parsed.versionAsked, c.version) << line;
        EXPECT_EQ(parsed.error.isEmpty(), c.ok) << line;
    }
}

TEST(LaunchArgumentsTest, ApplyingSetsTheDeviceAndTheFolders)
{
    TempDocuments folder;
    ScopedEnvironment environment;
    // Moves the default config location into the temporary folder, so the second part can check it
    // without depending on the user's own.
    environment.set("XDG_CONFIG_HOME", folder.file("home-config").toUtf8());
    LaunchArguments::parse({"velkin", "--device", "tablet", "--data-dir", folder.path()}).apply();
    EXPECT_TRUE(Device::isTablet());
    EXPECT_EQ(Paths::documentsFolder(), folder.path() + "/Documents");
    EXPECT_EQ(Paths::configFolder(), folder.path() + "/config");

    // A line without options has to undo the one before: the device returns to phone and the
    // folders leave the data folder for the default place.
    LaunchArguments::parse({"velkin"}).apply();
    EXPECT_TRUE(Device::isPhone());
    // Only the beginning is checked, as the folder below the config home is not fixed here.
    EXPECT_TRUE(Paths::configFolder().startsWith(folder.file("home-config") + '/'));
}

} // namespace
