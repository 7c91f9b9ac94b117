// The Security screen, the option pickers and Limit Attempts, on phone and
// tablet: what they show, and what a tap stores through the policy setters.
#include "SecurityScreenFixture.h"
#include "StoreFaults.h"

#include "lock/security/PassSelectController.h"
#include "lock/security/PassSelectController_ipad.h"
#include "lock/security/TryTimesController.h"
#include "platform/ui/NavigationItem.h"
#include "platform/ui/Switch.h"

#include "WindowTaps.h"

#include <functional>

namespace {

using SecurityScreen = SecurityScreenFixture;

TEST_P(SecurityScreen, FirstRunShowsTheDefaultPolicy)
{
    EXPECT_EQ(security->simpleTipLbel()->text(), "off");
    EXPECT_EQ(security->limitAtempsLbel()->text(), "off");
    EXPECT_EQ(security->autoLockLbel()->text(), "Never");
    EXPECT_EQ(security->clearClipLbel()->text(), "Never");
    // This switch shows the reverse of float2: it is on while 0 is stored, and
    // setLockWhenExit(true), which stores 1, turns it off.
    EXPECT_TRUE(security->lockEixtSith()->isOn());
    EXPECT_FALSE(security->eraseDataSith()->isOn());
    EXPECT_EQ(security->myTableView()->numberOfSections(), 3);
}

TEST_P(SecurityScreen, ValueTextsFollowTheStoredPolicy)
{
    struct Case
    {
        qint64 autoLock, clipboard;
        QString autoLockText, clipboardText;
    };
    // The number 30 reads differently in the two settings: 30 minutes for auto-lock, but 30
    // seconds for the clipboard, whose other values are minutes. 0 means never in both.
    const Case cases[] = {
        {1, 1, "1 min", "1 min"},
        {30, 30, "30 mins", "30 sec"},
        {5, 10, "5 mins", "10 mins"},
        {0, 0, "Never", "Never"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.autoLock);
        // Written straight to the setting in memory; the labels follow once initData reads it
        // again.
        app->core().session().appSetting()->setAutoLockTime(c.autoLock);
        app->core().session().appSetting()->setFloat1(c.clipboard);
        security->initData();
        EXPECT_EQ(security->autoLockLbel()->text(), c.autoLockText);
        EXPECT_EQ(security->clearClipLbel()->text(), c.clipboardText);
    }
    app->policy().setSimplePassword(true, "1234");
    app->policy().setDefaultTryLimit(true);
    app->policy().setLockWhenExit(true);
    app->policy().setEraseDateAttemp(true);
    security->initData();
    EXPECT_EQ(security->simpleTipLbel()->text(), "on");
    EXPECT_EQ(security->limitAtempsLbel()->text(), "on");
    EXPECT_FALSE(security->lockEixtSith()->isOn());
    EXPECT_TRUE(security->eraseDataSith()->isOn());
}

TEST_P(SecurityScreen, SwitchesStoreThroughTheSettersAndTheirRowsOpenNothing)
{
    const qsizetype before = events().size();
    WindowTaps::tap(security->lockEixtSith());
    EXPECT_EQ(saved()->setting()->float2(), 1);
    WindowTaps::tap(security->lockEixtSith());
    EXPECT_EQ(saved()->setting()->float2(), 0);
    WindowTaps::tap(security->eraseDataSith());
    EXPECT_EQ(saved()->setting()->float4(), 1);
    // Three taps, two events: the second tap on the first switch stores 0 again, and going back to
    // 0 logs nothing.
    EXPECT_EQ(eventsAfter(before), (QStringList{"5_SET_EXITLOCK", "5_SET_ERASEDATA"}));

    tapRow(security->myTableView(), 1, 3);
    tapRow(security->myTableView(), 2, 0);
    // A stack of one screen means that neither tap on the switch rows pushed anything.
    EXPECT_EQ(nav->viewControllers().size(), 1);
}

// The store refuses the write (a full disk): each switch goes back to what
// is stored, the person is told once per change, and no event is logged.
TEST_P(SecurityScreen, SwitchesTheStoreRefusesShowWhatIsStored)
{
    QStringList told;
    app->core().store().setFailureHandler([&](const QString& title, const QString&) { told << title; });
    const qsizetype before = events().size();
    // Refusal starts only after the screen is up and the events are counted, so the taps below are
    // what runs into it.
    StoreFaults::refuseWrites(app->core().store().storeFilePath(), "UPDATE", "Setting");

    for (platform::Switch* control : {security->lockEixtSith(), security->eraseDataSith()}) {
        // On a first run one switch is on and the other off, so the loop covers a refused change
        // in both directions.
        const bool shown = control->isOn();
        WindowTaps::tap(control);
        EXPECT_EQ(control->isOn(), shown);
    }
    EXPECT_EQ(told, (QStringList{StoreStack::NotSavedTitle, StoreStack::NotSavedTitle}));
    EXPECT_EQ(eventsAfter(before), QStringList());
    // The setting in memory must go back too, not just the switch. A value left changed there
    // would be written by the next save that succeeds.
    EXPECT_EQ(app->core().session().appSetting()->float2(), 0);
    EXPECT_EQ(app->core().session().appSetting()->float4(), 0);

    StoreFaults::allowWrites(app->core().store().storeFilePath());
    // Saves another attribute once writes are allowed again. Had a refused change stayed pending,
    // it would reach the store along with this one, and the two checks below would find a 1.
    app->policy().setAttempTimes(4); // an unrelated later save
    EXPECT_EQ(saved()->setting()->float2(), 0);
    EXPECT_EQ(saved()->setting()->float4(), 0);
}

// One picker visit: preset the policy, open the picker, compare its rows and mark, tap a row, then
// check what is stored and what the opening screen shows. An empty preset leaves the first-run
// policy in place.
struct PickerCase
{
    const char* name;
    std::function<void(LockServices&)> preset;
    // When true, the picker is opened from Limit Attempts, and row counts in section 1 of that
    // screen's table instead of the Security screen's.
    bool fromLimitAttempts;
    int row; // the row that opens the picker
    QString title;
    QStringList texts;
    int marked; // -1: none
    // The picker row to tap, counted from 0. For "clipboard", row 5 is "Never", which stores 0.
    int tapped;
    std::function<qint64(const Setting&)> stored;
    qint64 expected;
    QString shownAfter; // the value label on return
};

// The presets cover a marked row in different places and one case with none: 4 lock-out minutes
// can be stored but is not among the values offered, so no row may carry the mark.
const PickerCase pickerCases[] = {
    {"auto-lock", [](LockServices& a) { a.policy().resetAutoLockMinutes(30); }, false, 1, "Auto-Lock Interval",
     {"1 minute", "2 minutes", "5 minutes", "10 minutes", "30 minutes", "Never (Not Suggest)"}, 4, 0,
     [](const Setting& s) { return s.autoLockTime(); }, 1, "1 min"},
    {"clipboard", [](LockServices& a) { a.policy().setCLipboardMinutes(30); }, false, 2, "Clear Clipboard",
     {"30 seconds", "1 minute", "2 minutes", "5 minutes", "10 minutes", "Never (Not Suggest)"}, 0, 5,
     [](const Setting& s) { return s.float1(); }, 0, "Never"},
    {"clipboard first run", {}, false, 2, "Clear Clipboard",
     {"30 seconds", "1 minute", "2 minutes", "5 minutes", "10 minutes", "Never (Not Suggest)"}, 5, 0,
     [](const Setting& s) { return s.float1(); }, 30, "30 sec"},
    {"attempts", [](LockServices& a) { a.policy().setDefaultTryLimit(true); a.policy().setAttempTimes(6); }, true, 0, "Attempt Times",
     {"3 attempts", "4 attempts", "6 attempts", "8 attempts", "10 attempts"}, 2, 4,
     [](const Setting& s) { return s.setAttempt(); }, 10, "10"},
    {"lock-out minutes", [](LockServices& a) { a.policy().setDefaultTryLimit(true); a.policy().setAttempLockMins(4); }, true, 1,
     "Locked Minutes",
     {"1 minute", "2 minutes", "3 minutes", "5 minutes", "10 minutes", "15 minutes", "30 minutes"}, -1, 0,
     [](const Setting& s) { return s.setLockMins(); }, 1, "1"},
};

TEST_P(SecurityScreen, EachPickerListsItsValuesMarksTheStoredOneAndStoresTheChoice)
{
    for (const PickerCase& c : pickerCases) {
        SCOPED_TRACE(c.name);
        // Gives each case a fresh app and window, so that one choice doesn't become the next
        // case's starting state. Googletest's own SetUp before and TearDown after the test keep
        // the calls paired.
        TearDown();
        SetUp();
        if (c.preset)
            c.preset(*app);
        platform::TableView* opener = security->myTableView();
        if (c.fromLimitAttempts) {
            tapRow(opener, 1, 0);
            ASSERT_TRUE(top<TryTimesController>());
            opener = top<TryTimesController>()->myTableView();
        }
        // Remembered so that the return can be checked against this very screen, not just one of
        // the same class.
        platform::ViewController* openerScreen = nav->topViewController();
        tapRow(opener, 1, c.row);

        auto* picker = top<PassSelectController>();
        ASSERT_TRUE(picker);
        EXPECT_EQ(tablet(), dynamic_cast<PassSelectController_ipad*>(picker) != nullptr);
        // With the navigation bar hidden on tablets, the title is read from the picker's own label
        // there.
        const QString title = tablet() ? static_cast<PassSelectController_ipad*>(picker)->naviLbel()->text()
                                       : picker->navigationItem()->title();
        EXPECT_EQ(title, c.title);
        EXPECT_EQ(rowTexts(picker->myTableView(), 0), c.texts);
        EXPECT_EQ(markedRows(picker->myTableView()), c.marked < 0 ? QList<int>{} : QList<int>{c.marked});

        tapRow(picker->myTableView(), 0, c.tapped);
        EXPECT_EQ(nav->topViewController(), openerScreen);
        EXPECT_EQ(c.stored(*saved()->setting()), c.expected);
        // Finds the label that belongs to the opened row: on the Security screen row 1 is
        // auto-lock and row 2 the clipboard, on Limit Attempts row 0 is the attempts and row 1 the
        // minutes.
        const QLabel* shown = !c.fromLimitAttempts ? (c.row == 1 ? security->autoLockLbel() : security->clearClipLbel())
                              : c.row == 0       ? top<TryTimesController>()->tryAttempLbel()
                                                 : top<TryTimesController>()->lockMinLbel();
        EXPECT_EQ(shown->text(), c.shownAfter);
    }
}

TEST_P(SecurityScreen, TappingTheMarkedValueStoresAndLogsNothing)
{
    app->policy().setCLipboardMinutes(5);
    const qsizetype before = events().size();
    tapRow(security->myTableView(), 1, 2);
    ASSERT_TRUE(top<PassSelectController>());
    // Row 3 is "5 minutes", the value stored above. The setter logs an event when it goes from one
    // delay to another, so an empty log shows that choosing the same value again doesn't count as
    // a change.
    tapRow(top<PassSelectController>()->myTableView(), 0, 3);

    EXPECT_EQ(nav->topViewController(), security);
    EXPECT_EQ(saved()->setting()->float1(), 5);
    EXPECT_TRUE(eventsAfter(before).isEmpty());
}

TEST_P(SecurityScreen, LimitAttemptsTurnsOnWithThreeAndFiveAndKeepsChoicesWhenOff)
{
    tapRow(security->myTableView(), 1, 0);
    auto* limit = top<TryTimesController>();
    ASSERT_TRUE(limit);
    // While the limit is off, the table has just the section with the switch row; the section with
    // the two choices comes with turning it on.
    EXPECT_EQ(limit->myTableView()->numberOfSections(), 1);
    EXPECT_EQ(limit->swichLimitLbel()->text(), "Turn on Limit Attempts");

    const qsizetype before = events().size();
    tapRow(limit->myTableView(), 0, 0);
    EXPECT_EQ(limit->myTableView()->numberOfSections(), 2);
    EXPECT_EQ(limit->swichLimitLbel()->text(), "Turn off Limit Attempts");
    EXPECT_EQ(limit->tryAttempLbel()->text(), "3");
    EXPECT_EQ(limit->lockMinLbel()->text(), "5");
    EXPECT_EQ(saved()->setting()->isNeedLimit(), 1);
    EXPECT_EQ(eventsAfter(before), QStringList{"5_SET_LIMITON"});

    // Moves the attempts away from the default of 3, so that the steps below can tell a kept
    // choice from a reset one.
    tapRow(limit->myTableView(), 1, 0);
    tapRow(top<PassSelectController>()->myTableView(), 0, 3); // 8 attempts
    EXPECT_EQ(limit->tryAttempLbel()->text(), "8");

    tapRow(limit->myTableView(), 0, 0);
    EXPECT_EQ(limit->myTableView()->numberOfSections(), 1);
    EXPECT_EQ(saved()->setting()->isNeedLimit(), 0);
    // Turning the limit off hides the choice but leaves 8 in the store.
    EXPECT_EQ(saved()->setting()->setAttempt(), 8);

    tapRow(limit->myTableView(), 0, 0);
    // Turning it on again starts over from 3, although 8 was still stored a moment ago.
    EXPECT_EQ(limit->tryAttempLbel()->text(), "3");
    EXPECT_EQ(limit->lockMinLbel()->text(), "5");

    goBack();
    EXPECT_EQ(nav->topViewController(), security);
    // The label read "off" when the screen was first shown, so it has to be refreshed on return.
    EXPECT_EQ(security->limitAtempsLbel()->text(), "on");
}

INSTANTIATE_TEST_SUITE_P(Devices, SecurityScreen, ::testing::Bool(), deviceName);

} // namespace
