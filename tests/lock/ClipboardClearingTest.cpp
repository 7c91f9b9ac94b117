// Clipboard clearing: a copied value leaves the pasteboard after the chosen
// delay, unless something else has been copied since; a clear still pending
// when the app quits happens then.
#include "SecurityFixture.h"

#include "core/model/Setting.h"
#include "platform/app/Clock.h"
#include "platform/ui/Pasteboard.h"

#include <QCoreApplication>
#include <QTimer>
#include <gtest/gtest.h>

#include <memory>

using platform::Pasteboard;

// Starts with a known text on the pasteboard and steps the platform clock by hand, so delays of
// minutes take no real time.
class ClipboardClearing : public SecurityFixture
{
protected:
    void SetUp() override
    {
        SecurityFixture::SetUp();
        Pasteboard::setString("before");
    }

    // The value is not uniformly minutes: 30 means thirty seconds, 1, 2 and 10 mean minutes, and 0
    // means never.
    void clearAfter(int float1) { app->policy().setCLipboardMinutes(float1); }
    static void advance(double seconds) { platform::Clock::advance(seconds); }
};

TEST_F(ClipboardClearing, TheDelayFollowsTheSetting)
{
    const struct
    {
        int float1;
        int seconds;
    } cases[] = {{30, 30}, {1, 60}, {2, 120}, {10, 600}};
    for (const auto& c : cases) {
        clearAfter(c.float1);
        app->clipboard().copyToClipboard("secret");
        // date1 is valid only while a clear is pending, so the test checks it on both sides of the
        // deadline.
        EXPECT_TRUE(app->core().session().appSetting()->date1().isValid());
        // Stops one second short, then steps onto the deadline: for 2, the value is still there at
        // 119 seconds and gone at 120.
        advance(c.seconds - 1);
        EXPECT_EQ(Pasteboard::string(), "secret") << c.float1;
        advance(1);
        EXPECT_TRUE(Pasteboard::string().isEmpty()) << c.float1;
        EXPECT_FALSE(app->core().session().appSetting()->date1().isValid());
        EXPECT_FALSE(app->clipboard().clipboardTimer().isValid());
    }
}

TEST_F(ClipboardClearing, NeverLeavesTheValueAndStartsNoTimer)
{
    clearAfter(0);
    app->clipboard().copyToClipboard("secret");
    EXPECT_FALSE(app->clipboard().clipboardTimer().isValid());
    EXPECT_FALSE(app->core().session().appSetting()->date1().isValid());
    advance(3600);
    EXPECT_EQ(Pasteboard::string(), "secret");
}

TEST_F(ClipboardClearing, ASecondCopyCountsFromItself)
{
    clearAfter(30);
    app->clipboard().copyToClipboard("first");
    advance(20);
    app->clipboard().copyToClipboard("second");
    // Now 49 seconds after the first copy but 29 after the second. A first timer left running
    // would have cleared "second" ten seconds after it was copied.
    advance(29);
    EXPECT_EQ(Pasteboard::string(), "second");
    advance(1);
    EXPECT_TRUE(Pasteboard::string().isEmpty());
}

TEST_F(ClipboardClearing, WhatTheUserCopiedSinceIsLeftAlone)
{
    clearAfter(30);
    app->clipboard().copyToClipboard("secret");
    advance(10);
    Pasteboard::setString("a note from elsewhere");
    // Forty seconds after the copy the deadline has passed: the foreign text stays, yet the timer
    // and date1 must still be reset.
    advance(30);
    EXPECT_EQ(Pasteboard::string(), "a note from elsewhere");
    EXPECT_FALSE(app->clipboard().clipboardTimer().isValid());
    EXPECT_FALSE(app->core().session().appSetting()->date1().isValid());
}

TEST_F(ClipboardClearing, TurningClearingOffWhilePendingKeepsTheValue)
{
    clearAfter(30);
    app->clipboard().copyToClipboard("secret");
    advance(5);
    clearAfter(0);
    // The timer is checked only after the clock has moved, not straight after the setting changes.
    advance(1);
    EXPECT_FALSE(app->clipboard().clipboardTimer().isValid());
    advance(60);
    EXPECT_EQ(Pasteboard::string(), "secret");
}

TEST_F(ClipboardClearing, AClearStillPendingAtQuitHappensAtQuit)
{
    clearAfter(10);
    app->clipboard().copyToClipboard("secret");
    // Thirty seconds into a ten-minute delay, so only quitting can clear the value.
    advance(30);
    ASSERT_EQ(Pasteboard::string(), "secret");
    // The event loop runs and the app quits.
    QTimer::singleShot(0, qApp, &QCoreApplication::quit);
    // quit() has no effect before the loop runs, hence the zero timer that fires once exec() has
    // started.
    QCoreApplication::exec();
    EXPECT_TRUE(Pasteboard::string().isEmpty());
    EXPECT_FALSE(app->core().session().appSetting()->date1().isValid());
}
