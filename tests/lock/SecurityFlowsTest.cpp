// The passcode flows of the simple password settings and the steps of a
// master-password change, driven through the window on phone and tablet.
#include "KeypadTyping.h"
#include "SecurityScreenFixture.h"

#include "core/Sarvex.h"
#include "core/model/Logitem.h"
#include "lock/ChageSPssController_ipad.h"
#include "lock/PasscodeKeypadScreen.h"
#include "lock/security/ChageMPssController.h"
#include "lock/security/ChageMPssController_ipad.h"
#include "lock/security/SetSPssController.h"
#include "lock/security/SetSPssController_ipad.h"
#include "platform/ui/AlertView.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/TextField.h"

#include "WindowTaps.h"

#include <sqlite3.h>

namespace {

// Helpers that act on whichever screen is on top of the navigation stack. They look it up anew on
// each call, because finishing a passcode step puts another keypad there and a kept pointer would
// address the earlier one.
class SecurityFlows : public SecurityScreenFixture
{
protected:
    // The keypad is looked up once per call, so pass the digits of one step only: after the fourth
    // digit a different screen may be on top. That is why entry and re-entry are separate calls.
    void typeDigits(const QString& digits)
    {
        auto* keypad = top<PasscodeKeypadScreen>();
        ASSERT_TRUE(keypad);
        for (QChar digit : digits)
            WindowTaps::tap(keypad->keyForTag(digit.digitValue()));
    }

    // Sends keyboard input to the window instead of tapping keys. The leading :: is needed because
    // this member hides the free function of the same name.
    void typeKeys(const QString& keys, bool numberPad = false) { ::typeKeys(window.get(), keys, numberPad); }

    // Counts entered digits as the user sees them, by the highlighted dots. The four image views
    // are numbered from 1.
    int filledDots() const
    {
        int filled = 0;
        for (int number = 1; number <= 4; ++number)
            filled += top<PasscodeKeypadScreen>()->imageV(number)->isHighlighted() ? 1 : 0;
        return filled;
    }

    // The tablet keypad carries its own cancel button, while the phone one relies on the
    // navigation bar. The type of the screen on top decides, not the test parameter.
    void cancelKeypad()
    {
        if (auto* keypad = top<ChageSPssController_ipad>())
            WindowTaps::tap(keypad->cancelBtn());
        else
            WindowTaps::tap(nav->navigationBar()->leftButton());
    }

    // Returns null if the screen did not open, so callers assert on the result. ASSERT_TRUE cannot
    // be used here, as it needs a function returning void.
    SetSPssController* openSimplePassword()
    {
        tapRow(security->myTableView(), 0, 1);
        auto* settings = top<SetSPssController>();
        EXPECT_TRUE(settings);
        // Fails both ways: a tablet without the tablet subclass, or a phone that got it.
        EXPECT_EQ(tablet(), dynamic_cast<SetSPssController_ipad*>(settings) != nullptr);
        return settings;
    }

    ChageMPssController* step() const { return top<ChageMPssController>(); }

    // Types into the step's field and confirms with its Next / Done button.
    void enter(const QString& text)
    {
        ChageMPssController* current = step();
        ASSERT_TRUE(current);
        // Typed characters would join whatever the field already holds, so it is emptied first.
        current->inputField()->clear();
        QTest::keyClicks(current->inputField(), text);
        if (auto* tabletStep = dynamic_cast<ChageMPssController_ipad*>(current))
            WindowTaps::tap(tabletStep->rightBtn());
        else
            WindowTaps::tap(nav->navigationBar()->rightButton());
    }

    // Reads the store file through a fresh context, so a change that was made in memory but not
    // saved does not show. With the passcode on, the result is its clear text, such as "1234".
    // With it off, the raw string1 follows "off:", so a bare "off:" also shows that no old
    // passcode was left behind.
    QString storedPasscode() const
    {
        const auto store = saved();
        const auto setting = store->setting();
        return setting->float3() == 1 ? Sarvex::decrypt(setting->string1(), app->core().session().Tarnel()).value_or("undecryptable")
                                      : "off:" + setting->string1();
    }
};

TEST_P(SecurityFlows, PasscodeTurnsOnChangesAndTurnsOff)
{
    SetSPssController* settings = openSimplePassword();
    ASSERT_TRUE(settings);
    EXPECT_EQ(rowTexts(settings->myTableview(), 0), QStringList{"Turn on simple password"});

    // Add, cancelled: nothing changes.
    tapRow(settings->myTableview(), 0, 0);
    typeDigits("1234");
    cancelKeypad();
    EXPECT_EQ(nav->topViewController(), settings);
    // The table has one row while the passcode is off and two once it is on, so the count shows
    // that cancelling left it off.
    EXPECT_EQ(settings->myTableview()->numberOfRowsInSection(0), 1);
    EXPECT_EQ(storedPasscode(), "off:");

    // Add, with a re-entry that differs first.
    const qsizetype before = events().size();
    tapRow(settings->myTableview(), 0, 0);
    typeDigits("1234");
    typeDigits("1235");
    EXPECT_EQ(top<PasscodeKeypadScreen>()->tipLbel()->text(), "Simple password doesn't match!");
    EXPECT_EQ(storedPasscode(), "off:");
    // After a mismatch only the re-entry is repeated: this 1234 is compared with the one typed
    // before 1235.
    typeDigits("1234");
    EXPECT_EQ(nav->topViewController(), settings);
    EXPECT_EQ(settings->myTableview()->numberOfRowsInSection(0), 2);
    EXPECT_EQ(settings->firstLbel()->text(), "Turn off simple password");
    EXPECT_EQ(storedPasscode(), "1234");
    // Exactly one event, although the passcode was typed three times: the mismatch logs nothing.
    EXPECT_EQ(eventsAfter(before), QStringList{"5_SET_SIMPLEON"});

    // Change: the old passcode first.
    tapRow(settings->myTableview(), 0, 1);
    // A wrong old passcode keeps the flow at its first step, so 1234 is then taken as the old one,
    // followed by 5678 as the new one and 5678 as its re-entry.
    typeDigits("9999");
    EXPECT_EQ(top<PasscodeKeypadScreen>()->tipLbel()->text(), "The old simple password is wrong!");
    typeDigits("1234");
    typeDigits("5678");
    typeDigits("5678");
    EXPECT_EQ(nav->topViewController(), settings);
    EXPECT_EQ(storedPasscode(), "5678");
    // The copy held in memory must follow the stored one.
    EXPECT_EQ(app->state().mySPass(), "5678");

    // Off, at once.
    tapRow(settings->myTableview(), 0, 0);
    EXPECT_EQ(rowTexts(settings->myTableview(), 0), QStringList{"Turn on simple password"});
    EXPECT_EQ(storedPasscode(), "off:");
    EXPECT_EQ(app->state().mySPass(), "");
    EXPECT_FALSE(app->state().haveSimplePass());

    // Going back must also refresh the label on the screen underneath.
    goBack();
    EXPECT_EQ(nav->topViewController(), security);
    EXPECT_EQ(security->simpleTipLbel()->text(), "off");
}

TEST_P(SecurityFlows, TheKeyboardTypesAndCorrectsTheNewPasscodeAndItsReEntry)
{
    SetSPssController* settings = openSimplePassword();
    ASSERT_TRUE(settings);
    tapRow(settings->myTableview(), 0, 0);
    PasscodeKeypadScreen* entry = top<PasscodeKeypadScreen>();
    ASSERT_TRUE(entry);
    ASSERT_EQ(entry->nextLbel()->text(), "Enter your new simple password");
    EXPECT_EQ(window->focusWidget(), entry->view()) << "the keypad has the keyboard";

    // "<" takes back the last digit: 1 and 9 are typed, 9 is removed, and one dot stays filled.
    typeKeys("19<");
    EXPECT_EQ(filledDots(), 1);
    EXPECT_EQ(entry->inputStr(), "1");
    // Keys that stand for no key of the keypad change nothing.
    QTest::keyClick(window->focusWidget(), Qt::Key_2, Qt::ControlModifier);
    QTest::keyClick(window->focusWidget(), Qt::Key_A);
    QTest::keyClick(window->focusWidget(), Qt::Key_Space);
    EXPECT_EQ(entry->inputStr(), "1");
    // Completes 1234 from the digit already entered, this time with number pad keys.
    typeKeys("234", true);

    PasscodeKeypadScreen* reEntry = top<PasscodeKeypadScreen>();
    // The re-entry is a separate screen, not the first one reset, so keyboard focus has to move to
    // it.
    ASSERT_NE(reEntry, entry);
    EXPECT_EQ(reEntry->nextLbel()->text(), "Re-enter your new simple password");
    EXPECT_EQ(window->focusWidget(), reEntry->view()) << "the next step has the keyboard";
    typeKeys("1235", true);
    EXPECT_EQ(reEntry->tipLbel()->text(), "Simple password doesn't match!");
    EXPECT_EQ(storedPasscode(), "off:");
    // Two digits followed by four deletions: the two surplus ones hit an empty entry and must do
    // no harm before 1234 is typed.
    typeKeys("12<<<<1234");
    EXPECT_EQ(nav->topViewController(), settings);
    EXPECT_EQ(storedPasscode(), "1234");
}

TEST_P(SecurityFlows, MasterPasswordStepsCheckEachEntryAndTheLastOneSavesTheChange)
{
    // An item encrypted under the old password, so that the end of the test can show that stored
    // secrets moved along with the password.
    auto item = app->core().store().managedObjectContext()->insert<Logitem>();
    item->setItemValue(Sarvex::encrypt("Bank", password));
    app->core().store().managedObjectContext()->save();

    tapRow(security->myTableView(), 0, 0);
    ASSERT_TRUE(step());
    EXPECT_EQ(tablet(), dynamic_cast<ChageMPssController_ipad*>(step()) != nullptr);
    EXPECT_EQ(step()->nextLbel()->text(), "Enter your old password");
    EXPECT_FALSE(step()->tipLbel()->isVisible());

    enter("wrong");
    // selIndex counts the steps: 0 is the old password, 1 the new one, 2 its re-entry and 3 the
    // hint. A refused entry leaves it unchanged, empties the field and shows the tip.
    EXPECT_EQ(step()->selIndex(), 0);
    EXPECT_TRUE(step()->tipLbel()->isVisible());
    EXPECT_EQ(step()->tipLbel()->text(), "The old password is wrong!");
    EXPECT_EQ(step()->inputField()->text(), "");

    enter(password);
    EXPECT_EQ(step()->selIndex(), 1);
    EXPECT_EQ(step()->nextLbel()->text(), "Enter your new password");
    enter("");
    EXPECT_EQ(step()->selIndex(), 1);
    EXPECT_EQ(step()->tipLbel()->text(), "Password can't be empty!");
    EXPECT_TRUE(step()->tipLbel()->isVisible());

    enter("new secret");
    EXPECT_EQ(step()->nextLbel()->text(), "Re-enter your new password");
    // The return key confirms too, a moment later.
    QTest::keyClicks(step()->inputField(), "nope");
    QTest::keyClick(step()->inputField(), Qt::Key_Return);
    // The return key confirms after a short delay, so the clock is moved past it before the
    // outcome is checked.
    platform::Clock::advance(0.3);
    EXPECT_EQ(step()->selIndex(), 2);
    EXPECT_EQ(step()->tipLbel()->text(), "Password doesn't match!");
    EXPECT_TRUE(step()->tipLbel()->isVisible());
    EXPECT_EQ(step()->inputField()->text(), "");

    // The password accepted at step 1 survives the failed re-entry, so typing it once more is
    // enough to go on.
    enter("new secret");
    EXPECT_EQ(step()->selIndex(), 3);
    EXPECT_EQ(step()->nextLbel()->text(), "Input your password Hint");
    enter("my hint");

    EXPECT_EQ(nav->topViewController(), security);
    EXPECT_EQ(app->core().session().Tarnel(), "new secret");
    const auto store = saved();
    // The master password is stored encrypted under itself. Comparing with a fresh encryption
    // works because equal inputs give equal cipher text.
    EXPECT_EQ(store->setting()->Tarnelword(), Sarvex::encrypt("new secret", "new secret"));
    EXPECT_EQ(store->setting()->hint(), "my hint");
    EXPECT_EQ(Sarvex::decrypt(store->context.fetch<Logitem>().front()->itemValue(), "new secret"), QString("Bank"));
}

TEST_P(SecurityFlows, CancellingAMasterPasswordChangeStoresNothing)
{
    tapRow(security->myTableView(), 0, 0);
    enter(password);
    enter("new secret");
    // The new password has been typed by now but not confirmed, so there is something for the
    // cancel to discard.
    ASSERT_EQ(step()->selIndex(), 2);
    if (tablet())
        goBack();
    else
        WindowTaps::tap(nav->navigationBar()->leftButton());

    EXPECT_EQ(nav->topViewController(), security);
    EXPECT_EQ(app->core().session().Tarnel(), password);
    // Checks the file as well as the session, since either could have taken the new password on
    // its own.
    const auto store = saved();
    EXPECT_EQ(store->setting()->Tarnelword(), Sarvex::encrypt(password, password));
    EXPECT_EQ(store->setting()->hint(), "old hint");
}

// The save is made to fail by a trigger installed through a second
// connection: the tests run as root, so a read-only file would not stop it.
TEST_P(SecurityFlows, AChangeTheStoreRefusesIsReportedAndTheOldPasswordStays)
{
    sqlite3* db = nullptr;
    // A trigger belongs to the database file's schema, so it stays in force for the app's own
    // connection after this one is closed.
    ASSERT_EQ(sqlite3_open(app->core().store().storeFilePath().toUtf8().constData(), &db), SQLITE_OK);
    ASSERT_EQ(
        sqlite3_exec(db, "CREATE TRIGGER refuse BEFORE UPDATE ON Setting BEGIN SELECT RAISE(ABORT, 'disk full'); END",
            nullptr, nullptr, nullptr),
        SQLITE_OK);
    sqlite3_close(db);

    tapRow(security->myTableView(), 0, 0);
    enter(password);
    enter("new secret");
    enter("new secret");
    enter("my hint");

    // An assertion that ends the test, because front() on an empty list would be undefined.
    ASSERT_EQ(platform::AlertView::visibleAlerts().size(), 1);
    EXPECT_EQ(platform::AlertView::visibleAlerts().front()->title(), "Password Not Changed");
    // The text given to RAISE travels through the failed save into the alert, which shows that the
    // engine's reason reaches the user.
    EXPECT_TRUE(platform::AlertView::visibleAlerts().front()->message().contains("disk full"))
        << platform::AlertView::visibleAlerts().front()->message().toStdString();
    EXPECT_EQ(parts->alerts.close_PopView(), platform::AlertView::visibleAlerts().front());
    // The flow stays at the hint step instead of closing as it does after a successful change.
    EXPECT_EQ(step()->selIndex(), 3);
    EXPECT_EQ(app->core().session().Tarnel(), password);
    // The setting object in memory must be back at its old value too, or a later save could write
    // the refused password.
    EXPECT_EQ(app->core().session().appSetting()->Tarnelword(), Sarvex::encrypt(password, password));
    EXPECT_EQ(saved()->setting()->hint(), "old hint");
    // The visible alerts are reached through a static call, not through the fixture, so this one
    // is closed before the test ends.
    parts->alerts.closeModalView();
}

// Bool() supplies false and true, so each flow runs twice, once as a phone and once as a tablet,
// with deviceName labelling the runs.
INSTANTIATE_TEST_SUITE_P(Devices, SecurityFlows, ::testing::Bool(), deviceName);

} // namespace
