/*
 * Checks that logged events end up as timestamped lines, in order and appended to what is there.
 * The fixture sends the log to a temporary folder and freezes the clock so whole lines can be
 * compared. Both settings are global, so TearDown() puts them back.
 */
#include "platform/app/Analytics.h"
#include "platform/app/Clock.h"
#include "platform/app/Paths.h"

#include "TempDocuments.h"

#include <QFile>
#include <gtest/gtest.h>

using platform::Analytics;
using platform::Clock;
using platform::Paths;

namespace {

class AnalyticsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Paths::setDataFolder(folder.path());
        Clock::setManual(true);
        // Just before midnight on a leap day: three seconds later it is 00:00:01.120 on 1 March.
        Clock::setNow(QDateTime(QDate(2024, 2, 29), QTime(23, 59, 58, 120)));
    }
    void TearDown() override
    {
        Clock::setManual(false);
        Paths::setDataFolder({});
    }

    // Flushes first, so that events still held back are in the file. A log that cannot be opened
    // counts as no lines.
    QStringList loggedLines()
    {
        Analytics::flush();
        QFile log(Analytics::logFile());
        if (!log.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(log.readAll()).split('\n', Qt::SkipEmptyParts);
    }

    TempDocuments folder;
};

TEST_F(AnalyticsTest, EventsBecomeTimedLinesInTheConfigFolderInOrder)
{
    Analytics::startSession("");
    Analytics::logEvent("5_SET_LIMITON");
    Clock::advance(3);
    for (int i = 0; i < 200; ++i)
        Analytics::logEvent(QString("2_CAT_SEARCH_%1").arg(i));

    const QStringList lines = loggedLines();
    ASSERT_EQ(lines.size(), 202);
    EXPECT_EQ(lines[0], "2024-02-29T23:59:58.120 session-start");
    EXPECT_EQ(lines[1], "2024-02-29T23:59:58.120 5_SET_LIMITON");
    EXPECT_EQ(lines[2], "2024-03-01T00:00:01.120 2_CAT_SEARCH_0");
    EXPECT_EQ(lines[201], "2024-03-01T00:00:01.120 2_CAT_SEARCH_199");
    EXPECT_TRUE(Analytics::logFile().startsWith(Paths::configFolder() + '/'));
}

TEST_F(AnalyticsTest, LogGrowsAcrossSessions)
{
    Analytics::logEvent("first");
    ASSERT_EQ(loggedLines().size(), 1);
    Analytics::startSession("");
    Analytics::logEvent("second");
    // "first", the session start and "second" make three.
    EXPECT_EQ(loggedLines().size(), 3);
}

} // namespace
