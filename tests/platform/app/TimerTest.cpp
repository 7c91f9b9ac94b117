/*
 * Exercises Timer against a Clock that the fixture switches to manual, so a case moves time itself
 * and counts firings without waiting. Manual mode is static state of Clock, which is why
 * TearDown() switches it off again. A Timer handle owns its timer: dropping the handle cancels,
 * moving it carries the timer along. The last case returns to the real clock and checks delivery
 * through the event loop.
 */
#include "platform/app/Clock.h"
#include "platform/app/Timer.h"

#include <QObject>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>
#include <optional>

using platform::Clock;
using platform::Timer;

namespace {

class TimerTest : public ::testing::Test
{
protected:
    void SetUp() override { Clock::setManual(true); }
    void TearDown() override { Clock::setManual(false); }
};

// One row of the table below: the timer's interval in seconds, the advances made in order, and the
// total of firings after the last of them.
struct RepeatCase
{
    double interval;
    std::vector<double> steps;
    int expectedFirings;
};

TEST_F(TimerTest, RepeatingTimerFiresOncePerElapsedInterval)
{
    // Elapsed time carries over between steps: at interval 2.5, steps of 5 and 2.4 reach 7.4 and
    // give 2 firings, while 5 and 2.5 reach 7.5 and give a third. One large step makes up for
    // every interval it crosses, so 10 at interval 1 fires 10 times.
    const std::vector<RepeatCase> cases = {
        {1.0, {10}, 10},
        {1.0, {0.5, 0.5}, 1},
        {1.0, {0.999}, 0},
        {2.5, {5, 2.4}, 2},
        {2.5, {5, 2.5}, 3},
        {0.3, {1}, 3},
        {60, {59, 1, 60}, 2},
    };
    for (const RepeatCase& c : cases) {
        int fired = 0;
        // The handle ends with each round, so a timer of an earlier row cannot fire into a counter
        // that is gone.
        Timer timer = Timer::scheduled(c.interval, true, [&] { ++fired; });
        for (double step : c.steps)
            Clock::advance(step);
        EXPECT_EQ(fired, c.expectedFirings) << "interval " << c.interval;
        EXPECT_TRUE(timer.isValid());
    }
}

TEST_F(TimerTest, OneShotFiresOnceAndEndsInvalid)
{
    int fired = 0;
    Timer timer = Timer::scheduled(2, false, [&] { ++fired; });
    Clock::advance(1);
    EXPECT_TRUE(timer.isValid());
    // The jump goes from 1 to 11 and crosses the due time 2; a repeating timer would have fired at
    // 2, 4, 6, 8 and 10.
    Clock::advance(10);
    EXPECT_EQ(fired, 1);
    EXPECT_FALSE(timer.isValid());
}

TEST_F(TimerTest, CallbackMayInvalidateItsOwnTimer)
{
    int fired = 0;
    // Declared ahead of the assignment so that the callback can capture it by reference.
    Timer timer;
    timer = Timer::scheduled(1, true, [&] {
        if (++fired == 3)
            timer.invalidate();
    });
    // Firings come at 1, 2 and 3. The third invalidates the timer, so the seven intervals left in
    // the same advance bring nothing.
    Clock::advance(10);
    EXPECT_EQ(fired, 3);
    EXPECT_FALSE(timer.isValid());
    timer.invalidate(); // a second time does nothing
}

TEST_F(TimerTest, CallbackMayDropItsOwnHandle)
{
    // Like a lock that stops the idle timer from inside its tick.
    int fired = 0;
    auto holder = std::make_unique<std::optional<Timer>>();
    *holder = Timer::scheduled(1, true, [&, captured = std::make_shared<int>(7)] {
        ++fired;
        holder->reset();
        EXPECT_EQ(*captured, 7) << "the callback's captures live until it returns";
    });
    Clock::advance(5);
    EXPECT_EQ(fired, 1);
}

TEST_F(TimerTest, CallbackMayReplaceItsTimerAndScheduleNewOnes)
{
    QStringList fired;
    Timer timer;
    Timer followUp;
    timer = Timer::scheduled(1, true, [&] {
        fired << "tick " + Clock::now().toString("s");
        // Restart as a slower timer, and add a one-shot due within this move.
        timer = Timer::scheduled(3, true, [&] { fired << "slow " + Clock::now().toString("s"); });
        followUp = Timer::scheduled(0.5, false, [&] { fired << "follow-up"; });
    });
    Clock::setNow(QDateTime(QDate(2024, 1, 1), QTime(0, 0, 0)));
    // The tick at 1 replaces the timer, so the slow one is due at 1 + 3 = 4 and again at 7, and
    // the follow-up at 1.5. New timers count from the moment their callback runs, not from the end
    // of the advance, and fire in order of due time.
    Clock::advance(7);
    EXPECT_EQ(fired, QStringList({"tick 1", "follow-up", "slow 4", "slow 7"}));
}

TEST_F(TimerTest, DroppingTheHandleCancelsTheTimer)
{
    int fired = 0;
    {
        Timer timer = Timer::scheduled(1, true, [&] { ++fired; });
        Clock::advance(2);
    }
    Clock::advance(5);
    EXPECT_EQ(fired, 2);

    Timer moved = Timer::scheduled(1, false, [&] { ++fired; });
    Timer target = std::move(moved);
    EXPECT_FALSE(moved.isValid());
    Clock::advance(1);
    EXPECT_EQ(fired, 3) << "a moved handle keeps the timer running";
}

TEST_F(TimerTest, DelayedPerformRunsOnceWhileItsContextLives)
{
    int plain = 0;
    int bound = 0;
    int orphaned = 0;
    QObject context;
    auto* shortLived = new QObject;
    // No handle is kept here, so the context object is what ends a pending call; with nullptr
    // there is no such tie.
    Timer::performAfterDelay(1, nullptr, [&] { ++plain; });
    Timer::performAfterDelay(1, &context, [&] { ++bound; });
    Timer::performAfterDelay(1, shortLived, [&] { ++orphaned; });
    delete shortLived;

    Clock::advance(0.9);
    EXPECT_EQ(plain + bound, 0);
    Clock::advance(5);
    EXPECT_EQ(plain, 1);
    EXPECT_EQ(bound, 1);
    EXPECT_EQ(orphaned, 0);
}

TEST_F(TimerTest, ZeroDelayPerformWaitsForTheClockToMove)
{
    int fired = 0;
    Timer::performAfterDelay(0, nullptr, [&] { ++fired; });
    EXPECT_EQ(fired, 0);
    // A move by zero is enough to run what is due now, but the scheduling call itself must not run
    // it.
    Clock::advance(0);
    EXPECT_EQ(fired, 1);
}

TEST_F(TimerTest, DelayedPerformRunsOnTheRealEventLoop)
{
    Clock::setManual(false);
    bool fired = false;
    QObject context;
    // On the real clock the callback comes from the Qt event loop, so it cannot run before
    // qWaitFor() processes events.
    Timer::performAfterDelay(0, &context, [&] { fired = true; });
    EXPECT_FALSE(fired);
    EXPECT_TRUE(QTest::qWaitFor([&] { return fired; }, 2000));
}

} // namespace
