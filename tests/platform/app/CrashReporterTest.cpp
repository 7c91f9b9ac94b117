/*
 * Checks when the crash reporter starts and what a session leaves behind when it ends badly. The
 * death tests start the reporter in a child process and let it die there; the parent then reads
 * the reports from the shared folder and starts the reporter itself, to see how it judges the
 * session before. Data folder, setting and running reporter are global state, which TearDown()
 * clears.
 */
#include "platform/app/CrashReporter.h"
#include "platform/app/Paths.h"
#include "platform/app/UserDefaults.h"

#include "TempDocuments.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include <cstdlib>

using platform::CrashReporter;
using platform::Paths;
using platform::UserDefaults;

namespace {

const QString BuiltInKey = "0123456789abcdef0123456789abcdef01234567";

class CrashReporterTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Death tests fork this process, so the child shares the folder below.
        GTEST_FLAG_SET(death_test_style, "fast");
        Paths::setDataFolder(folder.path());
    }
    void TearDown() override
    {
        // Stopped first, while the data folder is still the temporary one.
        CrashReporter::stop();
        UserDefaults::standard().removeObjectForKey("CrashReporterAPIKey");
        Paths::setDataFolder({});
    }

    // Matches on the kind at the end of the name, as in report-*-fatal.txt, and leaves the middle
    // open. A folder that does not exist gives an empty list.
    QStringList reports(const QString& kind) const
    {
        return QDir(CrashReporter::reportFolder()).entryList({"report-*-" + kind + ".txt"}, QDir::Files);
    }
    QString readReport(const QString& name) const
    {
        QFile file(CrashReporter::reportFolder() + '/' + name);
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

    TempDocuments folder;
};

TEST_F(CrashReporterTest, KeyComesFromTheSettingWithTheBuiltInOneAsDefault)
{
    struct Case
    {
        const char* name;
        // No value means the setting is absent and the built-in key counts; an empty string is a
        // setting that is present and turns the reporter off.
        std::optional<QString> setting;
        QString builtIn;
        bool starts;
    };
    const std::vector<Case> cases = {
        {"built-in only", std::nullopt, BuiltInKey, true},
        {"no key at all", std::nullopt, "", false},
        {"setting replaces a missing built-in", "feedfacefeedfacefeedfacefeedfacefeedface", "", true},
        {"empty setting turns it off", "", BuiltInKey, false},
    };
    for (const Case& c : cases) {
        // Written or removed for each case, because the value of the case before would otherwise
        // still be there.
        if (c.setting)
            UserDefaults::standard().setObject(*c.setting, "CrashReporterAPIKey");
        else
            UserDefaults::standard().removeObjectForKey("CrashReporterAPIKey");
        EXPECT_EQ(CrashReporter::start(c.builtIn), c.starts) << c.name;
        CrashReporter::stop();
    }
}

TEST_F(CrashReporterTest, FatalMessageLeavesAReport)
{
    // The block runs in the child, so the parent's own reporter has not been started; only the
    // files and the child's error output, matched against the last argument, come back.
    EXPECT_DEATH(
        {
            CrashReporter::start(BuiltInKey);
            qFatal("store file vanished");
        },
        "store file vanished");

    const QStringList fatal = reports("fatal");
    ASSERT_EQ(fatal.size(), 1);
    const QString report = readReport(fatal.first());
    EXPECT_TRUE(report.contains("Message: store file vanished")) << report.toStdString();
    EXPECT_TRUE(report.contains("Version: " VELKIN_BUNDLE_VERSION));
    EXPECT_FALSE(report.contains(BuiltInKey)) << "the key is no business of a report";

    EXPECT_TRUE(CrashReporter::start(BuiltInKey));
    EXPECT_FALSE(CrashReporter::didCrashInLastSession()) << "the fatal report already covers that session";
    EXPECT_TRUE(reports("unclean-exit").isEmpty());
}

TEST_F(CrashReporterTest, SessionThatNeverEndedCleanlyIsReportedAtTheNextStart)
{
    // _Exit() ends the child without exit handlers or destructors, so nothing gets to stop the
    // reporter. The code 3 shows that the child got as far as that line.
    EXPECT_EXIT(
        {
            CrashReporter::start(BuiltInKey);
            std::_Exit(3);
        },
        ::testing::ExitedWithCode(3), "");

    EXPECT_TRUE(CrashReporter::start(BuiltInKey));
    EXPECT_TRUE(CrashReporter::didCrashInLastSession());
    ASSERT_EQ(reports("unclean-exit").size(), 1);
    EXPECT_TRUE(readReport(reports("unclean-exit").first()).contains("started "));

    // After a proper stop the next start finds nothing to report, and the count stays at the one
    // report from before.
    CrashReporter::stop();
    EXPECT_TRUE(CrashReporter::start(BuiltInKey));
    EXPECT_FALSE(CrashReporter::didCrashInLastSession());
    EXPECT_EQ(reports("unclean-exit").size(), 1);
}

} // namespace
