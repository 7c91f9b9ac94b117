// The idle auto-lock: every unlock starts the timer while an auto-lock time
// is set, any input restarts the idle time, and an idle app locks itself.
#include "LaunchedDevice.h"

class IdleAutoLock : public LaunchedDevice
{
protected:
    void unlockWithAutoLock(int minutes)
    {
        launchWithStore([minutes](Setting& setting) { setting.setAutoLockTime(minutes); });
        enterPassword(password);
        ASSERT_FALSE(isUp(masterScreen()));
    }

    // A tap on the screen below the lock, on no control in particular.
    void touchScreen() { WindowTaps::tapAt(window(), QPoint(5, 5)); }
};

TEST_P(IdleAutoLock, AnIdleAppLocksOnceTheAutoLockTimeHasPassedSinceTheLastTouch)
{
    unlockWithAutoLock(1);
    ASSERT_TRUE(delegate->lock().idle().lockTimer().isValid());

    advance(40);
    touchScreen();
    advance(59);
    EXPECT_FALSE(isUp(masterScreen()));
    advance(1);
    EXPECT_TRUE(isUp(masterScreen()));
    EXPECT_FALSE(delegate->lock().idle().lockTimer().isValid());

    // The next unlock starts it again.
    enterPassword(password);
    advance(59);
    EXPECT_FALSE(isUp(masterScreen()));
    advance(1);
    EXPECT_TRUE(isUp(masterScreen()));
}

TEST_P(IdleAutoLock, KeysCountAsActivityToo)
{
    unlockWithAutoLock(2);
    advance(100);
    QTest::keyClick(window(), Qt::Key_Space);
    advance(119);
    EXPECT_FALSE(isUp(masterScreen()));
    advance(1);
    EXPECT_TRUE(isUp(masterScreen()));
}

TEST_P(IdleAutoLock, NeverMeansNoTimerAndTurningItOnWhileUnlockedStartsOne)
{
    unlockWithAutoLock(0);
    EXPECT_FALSE(delegate->lock().idle().lockTimer().isValid());
    advance(3600);
    EXPECT_FALSE(isUp(masterScreen()));

    delegate->lock().policy().resetAutoLockMinutes(1);
    advance(60);
    EXPECT_TRUE(isUp(masterScreen()));
}

TEST_P(IdleAutoLock, TurningAutoLockOffStopsTheTimer)
{
    unlockWithAutoLock(1);
    delegate->lock().policy().resetAutoLockMinutes(0);
    advance(600);
    EXPECT_FALSE(isUp(masterScreen()));
    EXPECT_FALSE(delegate->lock().idle().lockTimer().isValid());
}

TEST_P(IdleAutoLock, ALongerIntervalChosenWhileRunningCountsAtTheNextTick)
{
    unlockWithAutoLock(1);
    advance(30);
    delegate->lock().policy().resetAutoLockMinutes(5);
    advance(60);
    EXPECT_FALSE(isUp(masterScreen()));
    advance(210);
    EXPECT_TRUE(isUp(masterScreen()));
}

INSTANTIATE_TEST_SUITE_P(Devices, IdleAutoLock, ::testing::Values(platform::DeviceFamily::Phone, platform::DeviceFamily::Tablet), deviceName);
