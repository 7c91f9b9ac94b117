// The first-launch wizard, driven through its window: swipes between the
// pages, the password and hint pages, and the start button.
#include "LaunchedDevice.h"
#include "PixelChecks.h"
#include "StoreFaults.h"
#include "WindowTaps.h"

#include "lock/FirstEnterScreen.h"
#include "lock/FirstIntroductController_ipad.h"
#include "lock/HintSetScreen.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/PageControl.h"
#include "platform/ui/ScrollView.h"
#include "sync/BackUpAndRestoreViewController.h"

// Launches an unseeded app on a phone or a tablet and drives the wizard's six pages, numbered 0 to
// 5, with mouse drags, taps and keys. The helpers move between pages and fill in the password and
// hint, and the tests then look at three places: what the window shows, what the session holds and
// what the store has kept. The clock is moved by hand, so after a gesture advance() has to run
// before the page or focus is checked.
class Wizard : public LaunchedDevice
{
protected:
    void SetUp() override
    {
        LaunchedDevice::SetUp();
        launch();
        ASSERT_TRUE(isUp(wizard()));
    }

    int page() { return wizard()->pageControl()->currentPage(); }
    FirstEnterScreen* passwordPage() { return wizard()->firstEnterContor(); }
    HintSetScreen* hintPage() { return wizard()->hintContor(); }

    // A finger drag across most of the page, then the strip settling.
    void swipe(bool forward)
    {
        platform::ScrollView* strip = wizard()->scrollView();
        const int y = strip->height() / 2;
        // The drag runs between one fifth and four fifths of the width. On a strip 320 wide,
        // forward goes from 256 to 64, a move of 192, which is past the half page of 160 where the
        // page flips.
        const QPoint from(forward ? strip->width() * 4 / 5 : strip->width() / 5, y);
        const QPoint to(forward ? strip->width() / 5 : strip->width() * 4 / 5, y);
        QTest::mousePress(strip, Qt::LeftButton, {}, from);
        QTest::mouseMove(strip, (from + to) / 2);
        QTest::mouseMove(strip, to);
        QTest::mouseRelease(strip, Qt::LeftButton, {}, to);
        advance(1);
    }

    // Turns one page per swipe and rereads the page each time. The loops have no other end, so
    // target must be a page the strip can reach, 0 to 5.
    void swipeTo(int target)
    {
        while (page() < target)
            swipe(true);
        while (page() > target)
            swipe(false);
    }

    // Everything that can be done on pages 3 to 5, as a person does it.
    void fillIn(const QString& first, const QString& second, const QString& hintText)
    {
        swipeTo(3);
        type(passwordPage()->firstField(), first);
        pressReturn(passwordPage()->firstField());
        type(passwordPage()->secondField(), second);
        pressReturn(passwordPage()->secondField());
        advance(1);
        // Entries that are refused leave the wizard on page 3, where there is no hint to type.
        // Callers assert page 5 afterwards to know that the whole form went through.
        if (page() != 4)
            return;
        // A null or empty hint sends no keys, so the page is left with Return alone.
        QTest::keyClicks(hintPage()->hintField(), hintText);
        pressReturn(hintPage()->hintField());
        advance(1);
    }
};

TEST_P(Wizard, CompletesIntoTheUnlockScreenWhereTheNewPasswordUnlocks)
{
    EXPECT_EQ(page(), 0);
    // No settings row exists until the start button is used; its presence is how the tests tell a
    // finished first run.
    EXPECT_FALSE(storedSetting());

    fillIn(password, password, hint);
    ASSERT_EQ(page(), 5);
    tap(wizard()->startBtn());
    settle();

    EXPECT_FALSE(isUp(wizard()));
    ASSERT_TRUE(isUp(masterScreen()));
    EXPECT_TRUE(showsEntryPanel());
    // Finishing the wizard does not count as unlocking: the new password must still be entered,
    // and until then the idle timer is not running.
    EXPECT_FALSE(delegate->lock().state().haveEntered());
    EXPECT_TRUE(delegate->core().session().havePassView());
    EXPECT_FALSE(delegate->lock().idle().lockTimer().isValid());
    auto setting = storedSetting();
    ASSERT_TRUE(setting);
    EXPECT_EQ(setting->hint(), hint);

    // A wrong password keeps the lock view up and brings out the stored hint.
    enterPassword("not it");
    EXPECT_TRUE(isUp(masterScreen()));
    EXPECT_TRUE(masterScreen()->hinitLbel()->isVisible());
    EXPECT_EQ(masterScreen()->hinitLbel()->text(), hint);

    enterPassword(password);
    EXPECT_FALSE(isUp(masterScreen()));
    EXPECT_TRUE(delegate->lock().state().haveEntered());
    EXPECT_EQ(delegate->core().session().Tarnel(), password);
}

// Keys go where the window's keyboard is, as a person's do.
TEST_P(Wizard, TheKeyboardAloneWalksThroughToTheUnlockScreen)
{
    // Looks up the focus for each key, so a key follows wherever the previous one moved it. The
    // assertion returns from this lambda only, not from the test. Advancing the clock lets a page
    // turn finish before the next key.
    auto press = [this](Qt::Key key) {
        QWidget* focus = window()->focusWidget();
        ASSERT_TRUE(focus) << "nothing has the keyboard";
        QTest::keyClick(focus, key);
        advance(1);
    };
    press(Qt::Key_Right);
    press(Qt::Key_Right);
    EXPECT_EQ(page(), 2);
    press(Qt::Key_Left);
    EXPECT_EQ(page(), 1);
    press(Qt::Key_Right);
    press(Qt::Key_Right);
    ASSERT_EQ(page(), 3);
    // Arriving by arrow key has to focus the first field without a tap, or the typed password
    // would go elsewhere.
    ASSERT_EQ(window()->focusWidget(), passwordPage()->firstField());
    QTest::keyClicks(window()->focusWidget(), password);
    press(Qt::Key_Tab);
    QTest::keyClicks(window()->focusWidget(), password);
    press(Qt::Key_Return);
    ASSERT_EQ(page(), 4);
    QTest::keyClicks(window()->focusWidget(), hint);
    press(Qt::Key_Return);
    ASSERT_EQ(page(), 5);
    press(Qt::Key_Return);
    settle();
    EXPECT_TRUE(isUp(masterScreen()));
    ASSERT_TRUE(storedSetting());
    EXPECT_EQ(storedSetting()->hint(), hint);
}

// Tab goes round what the shown page offers a person and nothing else, a
// button marked while it has the keys; the arrows go on turning the pages
// from wherever Tab left the keys, a field's caret aside.
TEST_P(Wizard, TabGoesRoundWhatThePageShowsAndTheArrowsStillTurnThePages)
{
    // Keys go to the native window instead of a chosen widget, so Qt routes them by focus, and Tab
    // moves the focus as it does for a person.
    QWindow* keys = window()->windowHandle();
    const auto press = [&](Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
        QTest::keyClick(keys, key, modifiers);
        advance(1);
    };
    // Each character is sent as a single Latin-1 byte; a character outside Latin-1 would become 0,
    // so the text must stay within that set.
    const auto typeKeys = [&](const QString& text) {
        for (const QChar c : text)
            QTest::keyClick(keys, c.toLatin1());
    };
    // The rows must stay in page order, because each pass ends by turning to the page of the next
    // row. A page's button has to come first in its list, since only the first control is tested
    // for a focus mark.
    const struct
    {
        int page;
        QList<QWidget*> controls;
    } pages[] = {{0, {wizard()->oldUseBtn()}},
                 {1, {}},
                 {2, {wizard()->isScuritBtn()}},
                 {3, {passwordPage()->firstField(), passwordPage()->secondField()}},
                 {4, {hintPage()->hintField()}},
                 {5, {wizard()->startBtn()}}};
    for (const auto& shown : pages) {
        SCOPED_TRACE(shown.page);
        ASSERT_EQ(page(), shown.page);
        QWidget* before = window()->focusWidget();
        // An empty list gives a null control and a text field fails the cast, so both skip the
        // picture comparison.
        auto* button = qobject_cast<platform::Button*>(shown.controls.value(0));
        const QRect around = button ? PixelChecks::areaIn(button, window()).adjusted(-6, -6, 6, 6) : QRect();
        // Taken before the first Tab, while the button is still without the keys. The area is 6
        // pixels wider on each side to include a mark drawn around the button.
        const QImage unmarked = button ? PixelChecks::grab(window(), around) : QImage();
        QList<QWidget*> reached;
        // One press more than there are controls, alternating Tab and Shift+Tab. Page 3 has two
        // fields and gets three presses: from the first field to the second, back to the first,
        // and to the second again. A page with a single button gets two, so the second press must
        // come round to the same button.
        for (int tab = 0; tab <= shown.controls.size(); ++tab) {
            press(tab % 2 ? Qt::Key_Backtab : Qt::Key_Tab, tab % 2 ? Qt::ShiftModifier : Qt::NoModifier);
            QWidget* focus = window()->focusWidget();
            if (shown.controls.isEmpty()) {
                EXPECT_EQ(focus, before) << "nothing to go to: the keys stay";
                continue;
            }
            ASSERT_TRUE(shown.controls.contains(focus)) << WindowTaps::describe(focus) << " is not on the page";
            EXPECT_TRUE(WindowTaps::reachable(focus));
            reached << focus;
        }
        for (QWidget* control : shown.controls)
            EXPECT_TRUE(reached.contains(control)) << WindowTaps::describe(control) << " is never reached";
        if (button) {
            EXPECT_GT(PixelChecks::sharpChange(unmarked, PixelChecks::grab(window(), around)), 24)
                << "the button with the keys looks as it did without them";
        }

        // The loop leaves the focus on the second field, so one step back is needed before typing
        // the first entry. Return is used here because an arrow in a field moves the caret.
        if (shown.page == 3) {
            // Typed and confirmed: Return turns to the hint page.
            ASSERT_EQ(window()->focusWidget(), passwordPage()->secondField());
            press(Qt::Key_Backtab, Qt::ShiftModifier);
            typeKeys(password);
            press(Qt::Key_Tab);
            typeKeys(password);
            press(Qt::Key_Return);
        } else if (shown.page == 4) {
            press(Qt::Key_Return);
        } else if (shown.page == 5) {
            // The last page has no next one, so the arrow is tried backwards, and the check for a
            // following page is skipped.
            press(Qt::Key_Left);
            EXPECT_EQ(page(), 4) << "the arrow turns back from the start button";
        } else {
            press(Qt::Key_Right);
        }
        if (shown.page < 5) {
            EXPECT_EQ(page(), shown.page + 1) << "the keys turn on to the next page";
        }
    }
}

// A first run the store refuses (a full disk) is not taken for done: the
// wizard stays, the person is told once, and no password is kept.
TEST_P(Wizard, AFirstRunTheStoreRefusesLeavesTheWizardUpAndSaysSo)
{
    // Set after the launch, so the app has already opened its store and the refused insert is the
    // one the start button causes.
    StoreFaults::refuseWrites(delegate->storeFilePath(), "INSERT", "Setting");
    fillIn(password, password, hint);
    tap(wizard()->startBtn());
    settle();

    EXPECT_TRUE(isUp(wizard()));
    EXPECT_FALSE(isUp(masterScreen()));
    ASSERT_EQ(platform::AlertView::visibleAlerts().size(), 1);
    EXPECT_EQ(platform::AlertView::visibleAlerts().front()->title(), StoreStack::NotSavedTitle);
    // A refused save must leave no trace in memory either: a password left in the session would
    // not match anything in the store.
    EXPECT_TRUE(delegate->core().session().Tarnel().isEmpty());
    EXPECT_FALSE(delegate->core().session().appSetting());
    EXPECT_FALSE(storedSetting());
    stored.reset();
    closeAlerts();

    StoreFaults::allowWrites(delegate->storeFilePath());
    // The wizard still holds the confirmed password, so once writes are allowed a second tap
    // completes the run without retyping.
    tap(wizard()->startBtn());
    settle();
    EXPECT_TRUE(isUp(masterScreen()));
    EXPECT_TRUE(storedSetting());
}

TEST_P(Wizard, ArrivingOnThePasswordPageFocusesItAndLeavingKeepsWhatWasTyped)
{
    swipeTo(3);
    EXPECT_TRUE(passwordPage()->firstField()->isFirstResponder());
    QTest::keyClicks(passwordPage()->firstField(), "abc");
    swipeTo(2);
    EXPECT_FALSE(passwordPage()->firstField()->isFirstResponder());
    // The text is handed to the wizard's logic on leaving the page, so it does not depend on the
    // field alone.
    EXPECT_EQ(wizard()->logic().firstStr(), "abc");

    swipeTo(3);
    EXPECT_EQ(passwordPage()->firstField()->text(), "abc");
    EXPECT_TRUE(passwordPage()->firstField()->isFirstResponder());
    EXPECT_FALSE(passwordPage()->firstImageV()->isVisible());
}

// The cases build on each other in one wizard, so their order matters: each starts from the text
// and focus the previous one left behind.
TEST_P(Wizard, ReturnOnThePasswordPageChecksTheTwoEntries)
{
    swipeTo(3);
    FirstEnterScreen* form = passwordPage();

    // Return on the first field always moves on to the second.
    pressReturn(form->firstField());
    EXPECT_TRUE(form->secondField()->isFirstResponder());

    // Nothing typed: back to the first field, still on page 3.
    pressReturn(form->secondField());
    advance(1);
    EXPECT_EQ(page(), 3);
    EXPECT_TRUE(form->firstField()->isFirstResponder());

    // Entries that differ only in letter case do not match: the
    // confirmation is emptied and keeps the focus, marked as wrong.
    QTest::keyClicks(form->firstField(), "Secret");
    pressReturn(form->firstField());
    QTest::keyClicks(form->secondField(), "secret");
    pressReturn(form->secondField());
    advance(1);
    EXPECT_EQ(page(), 3);
    EXPECT_TRUE(form->secondField()->isFirstResponder());
    EXPECT_EQ(form->secondField()->text(), "");
    EXPECT_TRUE(form->secondImageV()->isVisible());
    EXPECT_TRUE(form->secondImageV()->isHighlighted());

    // A single blank is a password.
    form->firstField()->becomeFirstResponder();
    // Replaces the "Secret" left from the mismatch. The second field was already emptied by it, so
    // typing one blank there gives an exact match.
    form->firstField()->setText(" ");
    pressReturn(form->firstField());
    QTest::keyClicks(form->secondField(), " ");
    pressReturn(form->secondField());
    advance(1);
    EXPECT_EQ(page(), 4);
    EXPECT_TRUE(hintPage()->hintField()->isFirstResponder());
    EXPECT_EQ(wizard()->logic().firstStr(), " ");
}

TEST_P(Wizard, StartWithoutAConfirmedPasswordGoesBackToThePasswordPage)
{
    // Swiping past an unfilled password page is allowed; the check comes when start is tapped.
    swipeTo(5);
    tap(wizard()->startBtn());
    settle();
    EXPECT_EQ(page(), 3);
    EXPECT_TRUE(passwordPage()->firstField()->isFirstResponder());
    EXPECT_TRUE(isUp(wizard()));
    EXPECT_FALSE(storedSetting());

    // A first entry without its confirmation: the confirmation is asked.
    type(passwordPage()->firstField(), "alpha");
    swipeTo(5);
    tap(wizard()->startBtn());
    settle();
    EXPECT_EQ(page(), 3);
    EXPECT_TRUE(passwordPage()->secondField()->isFirstResponder());
    EXPECT_EQ(passwordPage()->firstField()->text(), "alpha");
    EXPECT_FALSE(storedSetting());
}

TEST_P(Wizard, AHintPageLeftEmptyStoresAnEmptyHint)
{
    fillIn(password, password, QString());
    ASSERT_EQ(page(), 5);
    tap(wizard()->startBtn());
    settle();
    auto setting = storedSetting();
    ASSERT_TRUE(setting);
    EXPECT_EQ(setting->hint(), "");
    // A null QString also compares equal to "", so the line above cannot tell the two apart. The
    // stored hint must be empty but not null.
    EXPECT_FALSE(setting->hint().isNull());
}

TEST_P(Wizard, TheSecurityPanelOpensFromTheThirdPageAndCloses)
{
    swipeTo(2);
    tap(wizard()->isScuritBtn());
    advance(1);
    const QRect screen = wizard()->view()->rect();
    EXPECT_TRUE(screen.intersects(wizard()->scuriteIntrView()->geometry()));
    EXPECT_TRUE(wizard()->scuriteIntrView()->isVisible());
    EXPECT_EQ(platform::ViewAnimation::alpha(wizard()->scuriteIntrView()), 1);

    // The close button is reached through the concrete wizard class, which differs between tablet
    // and phone.
    if (isTablet())
        tap(static_cast<FirstIntroductController_ipad*>(wizard())->scuriteCloseBtn());
    else
        tap(static_cast<FirstIntroductController*>(wizard())->scuriteCloseBtn());
    advance(1);
    // The panel counts as closed when it is hidden or when it lies outside the screen, so either
    // way of dismissing it passes.
    EXPECT_FALSE(wizard()->scuriteIntrView()->isVisible() &&
                 screen.intersects(wizard()->scuriteIntrView()->geometry()));
}

// Needs no window, as the page comes from the offset and width alone. With a width of 320, 159 is
// still page 0 and 160 is page 1; 480 is one and a half pages and gives 2, and 1600 gives 5.
TEST(WizardPages, ThePageFlipsOnceTheStripHasMovedHalfAPage)
{
    const struct
    {
        double offset;
        int page;
    } cases[] = {{0, 0}, {159, 0}, {160, 1}, {320, 1}, {479, 1}, {480, 2}, {1600, 5}};
    for (const auto& c : cases)
        EXPECT_EQ(FirstIntroductLogic::pageForOffset(c.offset, 320), c.page) << c.offset;
}

TEST_P(Wizard, EachRestoreScreenIsFreedWhenItSlidesAway)
{
    if (isTablet())
        GTEST_SKIP() << "the tablet wizard keeps its one restore screen";
    // The second press shows that a new screen is made after the first has gone; a leftover would
    // make the count below 2.
    for (int press = 0; press < 2; ++press) {
        tap(wizard()->oldUseBtn());
        advance(1);
        const auto screens = wizard()->findChildren<BackUpAndRestoreViewController*>();
        ASSERT_EQ(screens.size(), 1);
        QPointer<BackUpAndRestoreViewController> screen = screens.first();
        tap(screen->cancelBtn());
        advance(1);
        // Objects given to deleteLater() wait for a deferred-delete event. The test body is not
        // inside a running event loop, so those events are delivered by hand before the pointer is
        // checked.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(screen.isNull()) << "press " << press;
    }
}

INSTANTIATE_TEST_SUITE_P(Devices, Wizard, ::testing::Values(platform::DeviceFamily::Phone, platform::DeviceFamily::Tablet), deviceName);
