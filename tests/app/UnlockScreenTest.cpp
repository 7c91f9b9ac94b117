// The master-password unlock screen at launch: wrong entries with their
// texts and counts, the attempt limit's lock-out and its countdown across a
// relaunch and clock changes, and erase-all after repeated failures.
#include "LaunchedDevice.h"
#include "StoreFaults.h"

#include "AlertTaps.h"

#include "core/Sarvex.h"
#include "platform/app/Bundle.h"
#include "platform/app/UserDefaults.h"
#include "platform/ui/AlertView.h"
#include "platform/ui/Pasteboard.h"

class UnlockScreen : public LaunchedDevice
{
protected:
    // The limit on with three attempts and five-minute lock-outs.
    static void limitOn(Setting& setting)
    {
        setting.setIsNeedLimit(1);
        setting.setSetAttempt(3);
        setting.setSetLockMins(5);
    }
};

TEST_P(UnlockScreen, LaunchAsksTheMasterPasswordWithItsFieldFocused)
{
    launchWithStore();
    ASSERT_TRUE(isUp(masterScreen()));
    EXPECT_FALSE(isUp(wizard()));
    EXPECT_TRUE(showsEntryPanel());
    EXPECT_TRUE(masterScreen()->enterField()->isFirstResponder());
    EXPECT_EQ(masterScreen()->enterField()->placeholder(), "Enter your master password.");
    EXPECT_FALSE(masterScreen()->isEnterEnabled());
    EXPECT_FALSE(masterScreen()->hinitLbel()->isVisible());

    // Typing enables the enter button; deleting the one character disables it.
    QTest::keyClicks(masterScreen()->enterField(), "a");
    EXPECT_TRUE(masterScreen()->isEnterEnabled());
    QTest::keyClick(masterScreen()->enterField(), Qt::Key_Backspace);
    EXPECT_FALSE(masterScreen()->isEnterEnabled());

    // Return on an empty field does nothing; Return with text checks it a
    // moment later.
    pressReturn(masterScreen()->enterField());
    advance(1);
    EXPECT_FALSE(masterScreen()->hinitLbel()->isVisible());
    QTest::keyClicks(masterScreen()->enterField(), password);
    pressReturn(masterScreen()->enterField());
    EXPECT_TRUE(isUp(masterScreen()));
    advance(0.3);
    EXPECT_FALSE(isUp(masterScreen()));
    EXPECT_TRUE(delegate->lock().state().haveEntered());
}

TEST_P(UnlockScreen, WithoutALimitWrongEntriesOnlyShowTheHint)
{
    launchWithStore();
    for (int i = 0; i < 12; ++i)
        enterPassword("wrong");
    EXPECT_TRUE(isUp(masterScreen()));
    EXPECT_TRUE(masterScreen()->hinitLbel()->isVisible());
    EXPECT_EQ(masterScreen()->hinitLbel()->text(), hint);
    EXPECT_EQ(masterScreen()->enterField()->text(), "");
    EXPECT_FALSE(masterScreen()->isEnterEnabled());
    EXPECT_TRUE(alertMessages().isEmpty());
    EXPECT_TRUE(showsEntryPanel());
    EXPECT_EQ(storedSetting()->usedAttempt(), 0);
}

TEST_P(UnlockScreen, TheLimitWarnsCountsAndLocksOutWithACountdown)
{
    launchWithStore(limitOn);

    enterPassword("wrong");
    EXPECT_EQ(alertMessages(), QStringList{"There are 2 attempts left."});
    EXPECT_EQ(storedSetting()->usedAttempt(), 1);
    closeAlerts();

    enterPassword("wrong");
    EXPECT_EQ(alertMessages(), QStringList{"There is 1 attempt left."});
    closeAlerts();

    enterPassword("wrong");
    EXPECT_TRUE(alertMessages().isEmpty());
    EXPECT_TRUE(showsLockOutPanel());
    EXPECT_FALSE(masterScreen()->enterField()->isFirstResponder());
    EXPECT_EQ(storedSetting()->usedAttempt(), 3);
    EXPECT_EQ(storedSetting()->startLockDate(), platform::Clock::now());

    advance(1);
    EXPECT_EQ(masterScreen()->showTimeLbel()->text(), "04:59");
    advance(60);
    EXPECT_EQ(masterScreen()->showTimeLbel()->text(), "03:59");

    advance(239);
    EXPECT_TRUE(showsEntryPanel());
    EXPECT_TRUE(masterScreen()->enterField()->isFirstResponder());
    EXPECT_EQ(storedSetting()->usedAttempt(), 0);

    // A fresh count after the lock-out.
    enterPassword("wrong");
    EXPECT_EQ(alertMessages(), QStringList{"There are 2 attempts left."});
}

TEST_P(UnlockScreen, ALockOutSurvivesARelaunchAndEndsWhenItsTimeHasPassed)
{
    launchWithStore(limitOn);
    for (int i = 0; i < 3; ++i) {
        enterPassword("wrong");
        closeAlerts();
    }
    ASSERT_TRUE(showsLockOutPanel());

    advance(100);
    launch();
    ASSERT_TRUE(isUp(masterScreen()));
    EXPECT_TRUE(showsLockOutPanel());
    advance(1);
    EXPECT_EQ(masterScreen()->showTimeLbel()->text(), "03:19");
    // Even the right password cannot be typed during a lock-out.
    EXPECT_FALSE(masterScreen()->enterField()->isFirstResponder());

    // Quit, and come back after the lock-out's end.
    quit();
    advance(600);
    launch();
    EXPECT_TRUE(showsEntryPanel());
    EXPECT_EQ(storedSetting()->usedAttempt(), 0);
    enterPassword(password);
    EXPECT_FALSE(isUp(masterScreen()));
}

TEST_P(UnlockScreen, SettingTheClockBackDoesNotEndALockOut)
{
    launchWithStore(limitOn);
    for (int i = 0; i < 3; ++i) {
        enterPassword("wrong");
        closeAlerts();
    }
    advance(10);
    platform::Clock::setNow(t0().addDays(-2));
    advance(1);
    EXPECT_TRUE(showsLockOutPanel());
    EXPECT_EQ(masterScreen()->showTimeLbel()->text(), "05:00");

    // A relaunch while the clock stays back still finds the lock-out.
    advance(60);
    launch();
    EXPECT_TRUE(showsLockOutPanel());

    advance(300);
    EXPECT_TRUE(showsEntryPanel());
}

TEST_P(UnlockScreen, AReachedLimitWithoutAStartTimeLocksOutFromNow)
{
    launchWithStore([](Setting& setting) {
        limitOn(setting);
        setting.setUsedAttempt(3);
    });
    EXPECT_TRUE(showsLockOutPanel());
    EXPECT_EQ(storedSetting()->startLockDate(), platform::Clock::now());
    advance(1);
    EXPECT_EQ(masterScreen()->showTimeLbel()->text(), "04:59");
}

TEST_P(UnlockScreen, ARightPasswordResetsBothCounters)
{
    launchWithStore([](Setting& setting) {
        limitOn(setting);
        setting.setFloat4(1);
    });
    enterPassword("wrong");
    closeAlerts();
    enterPassword("wrong");
    closeAlerts();
    EXPECT_EQ(storedSetting()->usedAttempt(), 2);
    EXPECT_EQ(storedSetting()->string2(), "2");

    enterPassword(password);
    EXPECT_FALSE(isUp(masterScreen()));
    EXPECT_EQ(storedSetting()->usedAttempt(), 0);
    EXPECT_EQ(storedSetting()->string2(), "0");
}

TEST_P(UnlockScreen, TheEraseLimitWarnsThreeTimesThenErasesEverything)
{
    launchWithStore([](Setting& setting) { setting.setFloat4(1); });
    const QStringList expected[10] = {{}, {}, {}, {}, {}, {},
                                      {"There have 3 times after data erase"},
                                      {"There have 2 times after data erase"},
                                      {"There have 1 time after data erase"},
                                      {}};
    for (int entry = 0; entry < 9; ++entry) {
        enterPassword("wrong");
        EXPECT_EQ(alertMessages(), expected[entry]) << "entry " << entry + 1;
        closeAlerts();
    }
    ASSERT_TRUE(storedSetting());

    enterPassword("wrong");
    EXPECT_TRUE(alertMessages().isEmpty());
    EXPECT_FALSE(storedSetting());
    EXPECT_FALSE(isUp(masterScreen()));
    ASSERT_TRUE(isUp(wizard()));
    EXPECT_EQ(wizard()->pageControl()->currentPage(), 0);
    EXPECT_TRUE(delegate->core().session().Tarnel().isEmpty());
    EXPECT_FALSE(delegate->core().session().appSetting());

    // The new wizard makes a new store, and the new password unlocks.
    delegate->core().session().setAppSetting(delegate->core().seeding().App_FirstEnter_init("fresh start", ""));
    delegate->core().session().setTarnel("fresh start");
    delegate->simpPassToPlinvo();
    settle();
    enterPassword("fresh start");
    EXPECT_FALSE(isUp(masterScreen()));
}

// A store that cannot take the deletions (a full disk) is removed instead:
// the erase still leaves nothing readable and the new wizard starts afresh.
TEST_P(UnlockScreen, AnEraseTheStoreRefusesRemovesTheStoreFiles)
{
    launchWithStore([](Setting& setting) {
        setting.setFloat4(1);
        setting.setString2("9");
        setting.setHint("UNIQUE-SECRET-HINT");
    });
    StoreFaults::refuseWrites(delegate->storeFilePath(), "DELETE", "Setting");

    enterPassword("wrong");
    EXPECT_TRUE(alertMessages().isEmpty());
    ASSERT_TRUE(isUp(wizard()));
    EXPECT_FALSE(storedSetting());
    stored.reset();
    for (const QString name : {"Tarnel.sqlite", "Tarnel.sqlite-wal"}) {
        QFile file(QDir(platform::Paths::documentsFolder()).filePath(name));
        if (file.open(QIODevice::ReadOnly)) {
            EXPECT_FALSE(file.readAll().contains("UNIQUE-SECRET")) << name.toStdString();
        }
    }
}

TEST_P(UnlockScreen, AnEntryThatWarnsOfErasureAndReachesTheLimitLeavesNoAlert)
{
    launchWithStore([](Setting& setting) {
        limitOn(setting);
        setting.setFloat4(1);
        setting.setString2("6");
        setting.setUsedAttempt(2);
    });
    enterPassword("wrong");
    EXPECT_TRUE(alertMessages().isEmpty());
    EXPECT_TRUE(showsLockOutPanel());
    EXPECT_EQ(storedSetting()->string2(), "7");
}

// On a full disk an entry is checked only once its count is written: the
// store says "Not Saved", the entry is refused, even the right password, and
// no relaunch gives a guess back. Once writes go through, the count goes on
// from where the file had it.
TEST_P(UnlockScreen, AnEntryWhoseCountCannotBeWrittenIsRefusedAcrossARelaunch)
{
    launchWithStore([](Setting& setting) {
        limitOn(setting);
        setting.setFloat4(1);
        setting.setString2("7");
    });
    const QString store = delegate->storeFilePath();
    StoreFaults::refuseWrites(store, "UPDATE", "Setting");
    const auto alertTitles = [] {
        QStringList titles;
        for (platform::AlertView* alert : platform::AlertView::visibleAlerts())
            titles << alert->title();
        return titles;
    };
    for (const char* entry : {"wrong", "wrong", "wrong", "wrong", "wrong", "wrong", password}) {
        enterPassword(entry);
        EXPECT_EQ(alertTitles(), QStringList{"Not Saved"}) << entry;
        closeAlerts();
        EXPECT_TRUE(isUp(masterScreen())) << entry;
        EXPECT_TRUE(showsEntryPanel()) << entry;
    }
    EXPECT_EQ(delegate->appSetting()->string2(), "7");
    EXPECT_EQ(storedSetting()->string2(), "7");
    EXPECT_EQ(storedSetting()->usedAttempt(), 0);
    stored.reset();

    launch();
    enterPassword("wrong");
    closeAlerts();
    EXPECT_EQ(storedSetting()->string2(), "7");
    stored.reset();

    StoreFaults::allowWrites(store);
    launch();
    enterPassword("wrong");
    EXPECT_EQ(alertMessages(), QStringList{"There have 2 times after data erase"});
    EXPECT_EQ(storedSetting()->string2(), "8");
    EXPECT_EQ(storedSetting()->usedAttempt(), 1);
}

// The sixth counted use of the version: the unlock asks for a rating over
// the screen it opens, and the answer ends the prompts.
TEST_P(UnlockScreen, TheRatingPromptComesAtTheUnlockWhenItIsDue)
{
    launchWithSettings([](AppDelegate& app) {
        platform::UserDefaults& defaults = app.core().defaults();
        defaults.setObject(platform::Bundle::version(), Quorbel::CurrentVersionKey);
        defaults.setInteger(5, Quorbel::UseCountKey);
        defaults.synchronize();
    });
    Quorbel::setNetworkCheck([] { return true; });
    EXPECT_TRUE(platform::AlertView::visibleAlerts().isEmpty()) << "nothing is asked over the lock";

    enterPassword(password);
    ASSERT_EQ(shown(), "none");
    ASSERT_TRUE(QTest::qWaitFor([] { return AlertTaps::shown("Rate Velkin") != nullptr; }, 5000));
    platform::AlertView* prompt = AlertTaps::shown("Rate Velkin");
    EXPECT_EQ(delegate->alerts().close_PopView(), prompt) << "a lock can take it away";
    AlertTaps::tap(prompt, "No, Thanks");
    EXPECT_TRUE(platform::AlertView::visibleAlerts().isEmpty());
    EXPECT_TRUE(delegate->core().defaults().objectForKey(Quorbel::DeclinedToRateKey).toBool());
    EXPECT_EQ(delegate->core().defaults().integerForKey(Quorbel::UseCountKey), 6);
}

INSTANTIATE_TEST_SUITE_P(Devices, UnlockScreen, ::testing::Values(platform::DeviceFamily::Phone, platform::DeviceFamily::Tablet), deviceName);
