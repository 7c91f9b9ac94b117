// The passcode keypad as the lock: after the first trip to the background a
// lock asks the passcode; three wrong ones hand over to the master password;
// erase-all leaves nothing of the lock state behind.
#include "KeypadTyping.h"
#include "LaunchedDevice.h"

#include "core/Sarvex.h"
#include "platform/ui/Pasteboard.h"
#include "platform/ui/ImageView.h"

// Each test starts from the state SetUp leaves: the master password has been entered once, and the
// keypad is up after a trip to the background. Digits reach the keypad either as taps on its keys
// or as keyboard input to the window, and both routes feed the same dots and the same count of
// wrong tries. The tests then read the result from which screen is up and from the lock state held
// by the delegate.
class PasscodeLock : public LaunchedDevice
{
protected:
    static constexpr const char* passcode = "2580";

    // A store with the passcode on, unlocked once, then sent to the background.
    void SetUp() override
    {
        LaunchedDevice::SetUp();
        launchWithStore([](Setting& setting) {
            setting.setFloat3Flag(true);
            // The passcode is stored encrypted with the master password, so the lock state can
            // only hold it in the clear once that password has been entered.
            setting.setString1(Sarvex::encrypt(passcode, password));
        });
        // The first unlock has to be by master password. Without it the two asserts below fail,
        // and the trip to the background would not lead to the keypad.
        enterPassword(password);
        ASSERT_TRUE(delegate->lock().state().haveEntered());
        ASSERT_EQ(delegate->lock().state().mySPass(), passcode);
        goToBackgroundAndBack();
        ASSERT_TRUE(isUp(keypad()));
    }

    void goToBackgroundAndBack()
    {
        delegate->didEnterBackground();
        delegate->willEnterForeground();
        settle();
    }

    void typeDigits(const QString& digits)
    {
        // A digit's key carries its own value as tag, so "2580" taps tags 2, 5, 8 and 0. No
        // confirming tap follows, as the fourth digit completes the try.
        for (const QChar digit : digits)
            tap(keypad()->keyForTag(digit.digitValue()));
        settle();
    }

    void typeKeys(const QString& keys, bool numberPad = false)
    {
        ::typeKeys(window(), keys, numberPad);
        settle();
    }

    int filledDots()
    {
        // Counts the highlighted images among numbers 1 to 4, one for each digit held.
        int filled = 0;
        for (int number = 1; number <= 4; ++number)
            filled += keypad()->imageV(number)->isHighlighted() ? 1 : 0;
        return filled;
    }
};

TEST_P(PasscodeLock, DotsFollowTheKeysAndTheRightPasscodeUnlocks)
{
    EXPECT_EQ(keypad()->nextLbel()->text(), "Enter your simple password");
    EXPECT_FALSE(isUp(masterScreen()));

    // Tag -1 is the delete key. On an empty entry it changes nothing; after "258" it leaves "25",
    // which "80" then completes to 2580.
    tap(keypad()->keyForTag(-1));
    EXPECT_EQ(filledDots(), 0);
    typeDigits("258");
    EXPECT_EQ(filledDots(), 3);
    tap(keypad()->keyForTag(-1));
    EXPECT_EQ(filledDots(), 2);
    typeDigits("80");
    EXPECT_FALSE(isUp(keypad()));
    EXPECT_EQ(delegate->lock().state().simpleCount(), 0);
    EXPECT_EQ(delegate->core().session().havePassView(), 0);
}

TEST_P(PasscodeLock, TheKeyboardTypesTheRightPasscode)
{
    EXPECT_EQ(window()->focusWidget(), keypad()->view()) << "the keypad has the keyboard";
    typeKeys("258");
    EXPECT_EQ(filledDots(), 3);
    typeKeys("0", true);
    EXPECT_FALSE(isUp(keypad()));
    EXPECT_EQ(delegate->lock().state().simpleCount(), 0);
    EXPECT_EQ(delegate->core().session().havePassView(), 0);
}

TEST_P(PasscodeLock, TheKeyboardTypesAWrongPasscodeAndBackspaceCorrects)
{
    typeKeys("1111", true);
    EXPECT_TRUE(isUp(keypad()));
    EXPECT_EQ(keypad()->tipLbel()->text(), "The simple password is wrong!");
    EXPECT_TRUE(keypad()->tipLbel()->isVisible());
    EXPECT_EQ(delegate->lock().state().simpleCount(), 1);

    // In these key strings "<" stands for Backspace. The wrong try has already emptied the entry,
    // so here it only takes the error away.
    typeKeys("<");
    EXPECT_EQ(filledDots(), 0);
    EXPECT_FALSE(keypad()->tipLbel()->isVisible());
    typeKeys("259");
    EXPECT_EQ(filledDots(), 3);
    // "259" loses two digits and keeps "2", so "580" makes 2580.
    typeKeys("<<");
    EXPECT_EQ(filledDots(), 1);
    typeKeys("580");
    EXPECT_FALSE(isUp(keypad()));
    EXPECT_EQ(delegate->lock().state().simpleCount(), 0);
}

TEST_P(PasscodeLock, ThreeWrongPasscodesOnTheKeyboardHandOverToTheMasterPassword)
{
    typeKeys("0000");
    typeKeys("0000", true);
    EXPECT_TRUE(isUp(keypad()));
    typeKeys("0000");
    EXPECT_FALSE(isUp(keypad()));
    EXPECT_TRUE(isUp(masterScreen()));
    // The count stays at 3 after the handover and goes back to 0 only with an unlock.
    EXPECT_EQ(delegate->lock().state().simpleCount(), 3);

    // The next lock's keypad has the keyboard again.
    enterPassword(password);
    goToBackgroundAndBack();
    ASSERT_TRUE(isUp(keypad()));
    typeKeys(passcode);
    EXPECT_FALSE(isUp(keypad()));
}

TEST_P(PasscodeLock, ThreeWrongPasscodesHandOverToTheMasterPasswordUntilItUnlocks)
{
    typeDigits("1111");
    EXPECT_TRUE(isUp(keypad()));
    EXPECT_TRUE(keypad()->tipLbel()->isVisible());
    EXPECT_EQ(keypad()->tipLbel()->text(), "The simple password is wrong!");
    EXPECT_EQ(filledDots(), 0);

    // The error goes at the next key.
    typeDigits("1");
    EXPECT_FALSE(keypad()->tipLbel()->isVisible());
    // Together with the "1" above this is the second wrong try, and the next line is the third.
    typeDigits("111");
    typeDigits("1111");
    EXPECT_FALSE(isUp(keypad()));
    ASSERT_TRUE(isUp(masterScreen()));
    EXPECT_EQ(delegate->lock().state().simpleCount(), 3);

    // A trip to the background keeps asking the master password.
    goToBackgroundAndBack();
    // With the count still at 3, coming back must not offer the keypad and three new tries.
    EXPECT_TRUE(isUp(masterScreen()));
    EXPECT_FALSE(isUp(keypad()));

    enterPassword(password);
    EXPECT_FALSE(isUp(masterScreen()));
    EXPECT_EQ(delegate->lock().state().simpleCount(), 0);

    // Unlocked again, the next lock asks the passcode again.
    goToBackgroundAndBack();
    EXPECT_TRUE(isUp(keypad()));
}

TEST_P(PasscodeLock, ARightPasscodeAfterTwoWrongOnesStartsTheCountAgain)
{
    // Two wrong tries are one short of the handover, so the keypad is still there to take the
    // right one.
    typeDigits("0000");
    typeDigits("0000");
    EXPECT_EQ(delegate->lock().state().simpleCount(), 2);
    typeDigits(passcode);
    EXPECT_FALSE(isUp(keypad()));
    EXPECT_EQ(delegate->lock().state().simpleCount(), 0);
}

TEST_P(PasscodeLock, EraseAllForgetsThePasscodeItsFlagTheCountsAndTheTimers)
{
    delegate->lock().policy().setCLipboardMinutes(30);
    delegate->lock().policy().resetAutoLockMinutes(5);
    typeDigits(passcode);
    // Both timers are shown to run before the erase; otherwise the checks that they are invalid
    // afterwards would prove nothing.
    ASSERT_TRUE(delegate->lock().idle().lockTimer().isValid());
    delegate->lock().clipboard().copyToClipboard("account 12345");
    ASSERT_TRUE(delegate->lock().clipboard().clipboardTimer().isValid());

    // Wrong passcodes hand over to the master password, where erase is on.
    delegate->lock().policy().setEraseDateAttemp(true);
    goToBackgroundAndBack();
    for (int i = 0; i < 3; ++i)
        typeDigits("9999");
    ASSERT_TRUE(isUp(masterScreen()));
    // The alerts are closed after each wrong password, so none is left open when the next one is
    // typed. The wizard must be up once all ten are in.
    for (int i = 0; i < 10; ++i) {
        enterPassword("wrong");
        closeAlerts();
    }

    ASSERT_TRUE(isUp(wizard()));
    EXPECT_FALSE(storedSetting());
    EXPECT_TRUE(delegate->core().session().Tarnel().isEmpty());
    EXPECT_TRUE(delegate->lock().state().mySPass().isEmpty());
    EXPECT_FALSE(delegate->lock().state().haveSimplePass());
    EXPECT_EQ(delegate->lock().state().simpleCount(), 0);
    EXPECT_FALSE(delegate->lock().idle().lockTimer().isValid());
    EXPECT_FALSE(delegate->lock().clipboard().clipboardTimer().isValid());
    EXPECT_TRUE(platform::Pasteboard::string().isEmpty());

    // Going to the background with the wizard up keeps the wizard.
    goToBackgroundAndBack();
    EXPECT_TRUE(isUp(wizard()));
    EXPECT_FALSE(isUp(masterScreen()));
    EXPECT_FALSE(isUp(keypad()));
}

// Runs every test twice, once as a phone and once as a tablet.
INSTANTIATE_TEST_SUITE_P(Devices, PasscodeLock, ::testing::Values(platform::DeviceFamily::Phone, platform::DeviceFamily::Tablet), deviceName);
