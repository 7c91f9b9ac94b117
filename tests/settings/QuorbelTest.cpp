// The rating prompt: use counting, when it shows, and what its answers store.
#include "settings/Quorbel.h"

#include "core/AppCore.h"
#include "shared/AlertRegistry.h"
#include "platform/app/Bundle.h"
#include "platform/app/Paths.h"
#include "platform/app/UserDefaults.h"
#include "platform/ui/AlertView.h"
#include "platform/ui/Window.h"

#include "WindowTaps.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// GoogleTest makes a new fixture for each test, so every one has its own temporary folder and
// begins with no stored count or answer.
class QuorbelTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        platform::Paths::setDataFolder(data.path());
        platform::Bundle::setVersion("2.3");
        window.makeKeyAndVisible();
        // Reads the member at each check, so a test can go offline or online between two uses.
        Quorbel::setNetworkCheck([this] { return online; });
    }

    void TearDown() override
    {
        // The list of visible alerts is shared by the whole process, so one left open would be
        // taken for the next test's prompt.
        for (platform::AlertView* alert : platform::AlertView::visibleAlerts())
            alert->dismissWithClickedButtonIndex(0, false);
        // The check set in SetUp() holds this fixture's address and would outlive it.
        Quorbel::setNetworkCheck({});
        platform::Bundle::setVersion({});
        platform::Paths::setDataFolder({});
    }

    // One launch's count and decision, as the worker thread runs them.
    void countUse()
    {
        rating.incrementAndRate(true);
        // Runs whatever the count has queued for the main thread, so a test can look for the
        // prompt right after.
        QCoreApplication::processEvents();
    }

    platform::AlertView* shownAlert() const
    {
        const auto alerts = platform::AlertView::visibleAlerts();
        return alerts.isEmpty() ? nullptr : alerts.last();
    }

    // Finds the button by its title and taps it in the window, so the answer takes the same way as
    // a user's. A missing alert or button fails the test but ends only this helper.
    void tap(const QString& title)
    {
        platform::AlertView* alert = shownAlert();
        ASSERT_NE(alert, nullptr);
        for (int i = 0; i < alert->numberOfButtons(); ++i) {
            if (alert->buttonTitleAtIndex(i) == title) {
                WindowTaps::tap(alert->buttonAt(i));
                return;
            }
        }
        FAIL() << "no button " << title.toStdString();
    }

    platform::UserDefaults& defaults() { return core.defaults(); }

    // The order matters: core needs the folder's path, and rating is given parts of core and the
    // registry. Members are destroyed in reverse, so rating goes before what it refers to.
    QTemporaryDir data;
    AppCore core{DataFolder::below(data.path())};
    AlertRegistry alerts;
    Quorbel rating{core.session(), alerts, core.defaults()};
    platform::Window window;
    bool online = true;
};

TEST_F(QuorbelTest, RatingIsAskedFromTheSixthUseOnUntilAnswered)
{
    // Uses 1 to 5 stay silent; the one after the loop is the sixth.
    for (int use = 1; use <= 5; ++use) {
        countUse();
        EXPECT_EQ(shownAlert(), nullptr) << "use " << use;
    }
    countUse();
    platform::AlertView* alert = shownAlert();
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->title(), "Rate Velkin");
    EXPECT_EQ(alert->message(), "If you enjoy using Velkin, would you mind taking a moment to rate it? It won't take "
                                "more than a minute. Thanks for your support!");
    EXPECT_EQ(alert->numberOfButtons(), 3);
    EXPECT_EQ(alerts.close_PopView(), alert) << "a lock must be able to dismiss it";

    tap("No, Thanks");
    // The answer is stored together with the version it was given for. The seventh use below then
    // shows nothing.
    EXPECT_TRUE(defaults().objectForKey(Quorbel::DeclinedToRateKey).toBool());
    EXPECT_EQ(defaults().stringForKey(Quorbel::CurrentVersionKey), "2.3");
    countUse();
    EXPECT_EQ(shownAlert(), nullptr);
}

TEST_F(QuorbelTest, RemindMeLaterRestartsTheCountOnceThenEndsThePrompts)
{
    for (int use = 0; use < 6; ++use)
        countUse();
    tap("Remind me later");
    // The count restarts at 1 and not at 0, so the loop goes from use 2 to 5 and the next one is
    // the sixth again.
    EXPECT_EQ(defaults().integerForKey(Quorbel::UseCountKey), 1);
    for (int use = 2; use <= 5; ++use) {
        countUse();
        EXPECT_EQ(shownAlert(), nullptr) << "use " << use;
    }
    countUse();
    ASSERT_NE(shownAlert(), nullptr);
    tap("Remind me later");
    // A second reminder is stored just like a refusal.
    EXPECT_TRUE(defaults().objectForKey(Quorbel::DeclinedToRateKey).toBool());
    countUse();
    EXPECT_EQ(shownAlert(), nullptr);
}

TEST_F(QuorbelTest, AnUpdateShowsWhatIsNewEvenAfterDeclining)
{
    // A stored version other than the installed 2.3 marks an update. It goes before both the
    // count, which at 3 is too low for a prompt, and the earlier refusal.
    defaults().setObject("2.2", Quorbel::CurrentVersionKey);
    defaults().setInteger(3, Quorbel::UseCountKey);
    defaults().setObject(true, Quorbel::DeclinedToRateKey);
    countUse();
    platform::AlertView* alert = shownAlert();
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->title(), "What's New in 2.3");
    EXPECT_TRUE(alert->message().startsWith("Velkin 2.3 refines user interface"));
    EXPECT_EQ(defaults().integerForKey(Quorbel::UseCountKey), 3) << "uses of another version are not counted";

    tap("No, Thanks");
    // The answer stores the new version, so the next launch no longer looks like an update.
    EXPECT_EQ(defaults().stringForKey(Quorbel::CurrentVersionKey), "2.3");
    EXPECT_FALSE(defaults().objectForKey(Quorbel::OldUserRateKey).toBool());
}

TEST_F(QuorbelTest, NothingShowsOfflineOrOnceWhileAnImportAlertIsFlagged)
{
    // Five uses, so that the next would prompt if nothing held it back.
    for (int use = 0; use < 5; ++use)
        countUse();
    online = false;
    countUse();
    EXPECT_EQ(shownAlert(), nullptr);

    online = true;
    // The flag holds back a single prompt and is reset to 0 by doing so. As prompts are due from
    // the sixth use on, the following use shows it: the prompt is put off, not lost.
    core.session().setIsPopAlert(1);
    countUse();
    EXPECT_EQ(shownAlert(), nullptr);
    EXPECT_EQ(core.session().isPopAlert(), 0);
    countUse();
    EXPECT_NE(shownAlert(), nullptr);
}

TEST_F(QuorbelTest, AppLaunchedCountsOnAThreadOfItsOwnAndShowsOnTheMainThread)
{
    // Five uses are already stored, so a single launch reaches the sixth.
    defaults().setInteger(5, Quorbel::UseCountKey);
    defaults().setObject("2.3", Quorbel::CurrentVersionKey);
    defaults().synchronize();
    rating.appLaunched();
    QDeadlineTimer deadline(5000);
    // Events have to be processed here, since the prompt is handed from the counting thread to
    // this one.
    while (!shownAlert() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_NE(shownAlert(), nullptr);
    EXPECT_EQ(defaults().integerForKey(Quorbel::UseCountKey), 6);
}

TEST_F(QuorbelTest, QuickSuccessiveLaunchesEachCountAndFinishBeforeExit)
{
    defaults().setObject("2.3", Quorbel::CurrentVersionKey);
    // 100 stored uses, 2 launches and 30 more make 132. Two counts that read the same old value
    // would lose one and end lower.
    defaults().setInteger(100, Quorbel::UseCountKey);
    // With a refusal stored, no prompt gets in the way of the counting.
    defaults().setObject(true, Quorbel::DeclinedToRateKey);
    {
        // The inner block makes the destructor run before the count is read: it has to wait for
        // the threads still at work.
        Quorbel quick(core.session(), alerts, core.defaults());
        for (int unlock = 0; unlock < 2; ++unlock)
            quick.appLaunched();
        for (int unlock = 0; unlock < 30; ++unlock)
            quick.appLaunched(false);
    } // gone only once every count asked for has run
    EXPECT_EQ(defaults().integerForKey(Quorbel::UseCountKey), 132);
    QCoreApplication::processEvents();
    EXPECT_EQ(shownAlert(), nullptr) << "declined: no prompt";
}

} // namespace
