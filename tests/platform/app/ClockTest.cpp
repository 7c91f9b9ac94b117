/*
 * Pins down how timers follow the clock in its two modes. Under the manual clock they run only
 * when advance() moves time; under the real one they run on the event loop. The mode is global, so
 * the fixture switches to manual with a fixed start before a test and back to the real clock after
 * it, even where the test has changed modes itself.
 */
#include "platform/app/Clock.h"
#include "platform/app/Timer.h"

#include <QTest>
#include <gtest/gtest.h>

using platform::Clock;
using platform::Timer;

namespace {

const QDateTime Start(QDate(2024, 3, 1), QTime(9, 0, 0));

class ClockTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Clock::setManual(true);
        Clock::setNow(Start);
    }
    void TearDown() override { Clock::setManual(false); }
};

TEST_F(ClockTest, ManualTimeStandsStillUntilMoved)
{
    QTest::qWait(20);
    EXPECT_EQ(Clock::now(), Start);
    Clock::advance(1.5);
    EXPECT_EQ(Clock::now(), Start.addMSecs(1500));
    // A negative step is ignored, so the time stays at 1.5 seconds past the start.
    Clock::advance(-5);
    EXPECT_EQ(Clock::now(), Start.addMSecs(1500));
}

TEST_F(ClockTest, AdvanceFiresDueTimersInDueOrderAtTheirDueTime)
{
    QStringList fired;
    QList<QDateTime> firedAt;
    auto record = [&](const QString& name) {
        return [&fired, &firedAt, name] {
            fired << name;
            // Shows where the clock stands during the callback: at the timer's own due time, not
            // at the end of the advance.
            firedAt << Clock::now();
        };
    };
    Timer late = Timer::scheduled(3, false, record("late"));
    Timer early = Timer::scheduled(1, false, record("early"));
    Timer tieFirst = Timer::scheduled(2, false, record("tie-first"));
    // Due at the same moment as the one before, so the order of scheduling decides.
    Timer tieSecond = Timer::scheduled(2, false, record("tie-second"));
    Timer beyond = Timer::scheduled(10, false, record("beyond"));

    Clock::advance(5);

    EXPECT_EQ(fired, QStringList({"early", "tie-first", "tie-second", "late"}));
    EXPECT_EQ(firedAt, QList<QDateTime>({Start.addSecs(1), Start.addSecs(2), Start.addSecs(2), Start.addSecs(3)}));
    EXPECT_EQ(Clock::now(), Start.addSecs(5));
    // Due at 10 seconds, so an advance of 5 leaves it pending.
    EXPECT_TRUE(beyond.isValid());
}

TEST_F(ClockTest, SettingTheWallTimeNeitherFiresNorShortensTimers)
{
    int fired = 0;
    Timer timer = Timer::scheduled(10, false, [&] { ++fired; });

    // The wall time jumps an hour, but the timer has still run for 0 of its 10 seconds. The 9 that
    // follow leave it one short, and the wall time reads 3600 + 9 = 3609 seconds past the start.
    Clock::setNow(Start.addSecs(3600));
    Clock::advance(9);
    EXPECT_EQ(fired, 0);
    EXPECT_EQ(Clock::now(), Start.addSecs(3609));

    // Setting the clock back does not stretch them either.
    Clock::setNow(Start);
    Clock::advance(1);
    EXPECT_EQ(fired, 1);
}

TEST_F(ClockTest, TimersOfTheRealClockRunOnTheEventLoop)
{
    Clock::setManual(false);
    int fired = 0;
    Timer timer = Timer::scheduled(0.01, true, [&] { ++fired; });
    EXPECT_TRUE(QTest::qWaitFor([&] { return fired >= 3; }, 2000));
    timer.invalidate();
    // More than three firings may have happened by now, so the count is taken after invalidating.
    const int afterInvalidate = fired;
    QTest::qWait(50);
    EXPECT_EQ(fired, afterInvalidate);
}

TEST_F(ClockTest, SwitchingModesRearmsPendingTimers)
{
    int fired = 0;
    Timer timer = Timer::scheduled(0.02, false, [&] { ++fired; });
    Clock::setManual(false);
    EXPECT_TRUE(QTest::qWaitFor([&] { return fired == 1; }, 2000));

    Timer realTimer = Timer::scheduled(0.05, false, [&] { ++fired; });
    Clock::setManual(true);
    // Twice the timer's 50 ms, so a timer still running on real time would have fired.
    QTest::qWait(100);
    EXPECT_EQ(fired, 1) << "a manual clock holds timers until it is moved";
    Clock::advance(0.05);
    EXPECT_EQ(fired, 2);
}

} // namespace
