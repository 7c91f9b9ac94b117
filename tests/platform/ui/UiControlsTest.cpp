/*
 * Drives a text field, a button, a switch and an image view with synthetic key and mouse events,
 * or with direct calls, then reads back their state, signals and delegate calls. A recording
 * delegate is attached to the text field and logs the edits it is asked about, so a test can check
 * both the outcome and the moment of asking. Solid-colour pictures let one pixel tell which image
 * a control currently shows. Tests that depend on window focus or on a tap inside a window show
 * one first; the rest work on widgets that are not shown.
 */
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Switch.h"
#include "platform/ui/TextField.h"
#include "platform/ui/Window.h"

#include "WindowTaps.h"

#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

using namespace platform;

namespace {

// One solid colour means the pixel at (0, 0) identifies the picture. The 4x4 size is also what the
// image view test expects the view to take over.
QPixmap filled(const QColor& color)
{
    QPixmap pixmap(4, 4);
    pixmap.fill(color);
    return pixmap;
}

// Accepts digits only, and records what it was asked and what the field
// showed at that moment.
class DigitsOnly : public TextFieldDelegate
{
public:
    // The text is stored at the time of the question, so later edits of the field do not change
    // what an earlier entry says.
    struct Ask
    {
        QString textThen;
        TextRange range;
        QString replacement;
    };
    QList<Ask> asks;
    int returns = 0;
    int began = 0;
    int ended = 0;

    bool textField_shouldChangeCharactersInRange_replacementString(TextField* field, TextRange range,
                                                                  const QString& replacement) override
    {
        // Logged before the digits are checked, so a refused edit leaves an entry too. An empty
        // replacement skips the loop and is accepted, which is what lets deletions through.
        asks << Ask{field->text(), range, replacement};
        for (QChar c : replacement) {
            if (!c.isDigit())
                return false;
        }
        return true;
    }
    bool textFieldShouldReturn(TextField*) override
    {
        ++returns;
        return true;
    }
    // Plain counters: the tests use them to see that a repeated call does not report the same
    // change twice.
    void textFieldDidBeginEditing(TextField*) override { ++began; }
    void textFieldDidEndEditing(TextField*) override { ++ended; }
};

} // namespace

TEST(UiTextFieldTest, DelegateSeesEachEditBeforeItHappensAndCanRefuseIt)
{
    TextField field;
    DigitsOnly delegate;
    field.setDelegate(&delegate);
    QSignalSpy edited(&field, &TextField::textEdited);

    // Three keys give three questions: "4" is accepted, "a" is refused, and "2" is then asked
    // about while the field shows "4".
    QTest::keyClicks(&field, "4a2");
    EXPECT_EQ(field.text(), "42");
    // An assertion that stops the test, because the indexed reads below need three entries.
    ASSERT_EQ(delegate.asks.size(), 3);
    EXPECT_EQ(delegate.asks[0].textThen, "");
    EXPECT_EQ(delegate.asks[1].replacement, "a");
    EXPECT_EQ(delegate.asks[2].textThen, "4");
    // A range is a start and a length: {1, 0} inserts after the first character and replaces
    // nothing.
    EXPECT_EQ(delegate.asks[2].range, (TextRange{1, 0}));
    // Two, not three: the refused "a" must not be announced as an edit.
    EXPECT_EQ(edited.count(), 2);

    // Deleting the last character: range over it, empty replacement, asked
    // while the field still holds it.
    QTest::keyClick(&field, Qt::Key_Backspace);
    EXPECT_EQ(field.text(), "4");
    EXPECT_EQ(delegate.asks.last().textThen, "42");
    EXPECT_EQ(delegate.asks.last().range, (TextRange{1, 1}));
    EXPECT_EQ(delegate.asks.last().replacement, "");

    // Moving the cursor is no edit.
    const int asked = int(delegate.asks.size());
    QTest::keyClick(&field, Qt::Key_Left);
    EXPECT_EQ(delegate.asks.size(), asked);

    // Text set by code is not asked about.
    field.setText("abc");
    EXPECT_EQ(delegate.asks.size(), asked);
}

TEST(UiTextFieldTest, ReturnKeyAsksTheDelegate)
{
    TextField field;
    DigitsOnly delegate;
    field.setDelegate(&delegate);
    QSignalSpy returned(&field, &TextField::returnPressed);
    // Qt has separate key codes for the main Return key and the keypad's Enter. Both have to reach
    // the delegate and the signal, and neither may add text.
    QTest::keyClick(&field, Qt::Key_Return);
    QTest::keyClick(&field, Qt::Key_Enter);
    EXPECT_EQ(delegate.returns, 2);
    EXPECT_EQ(returned.count(), 2);
    EXPECT_EQ(field.text(), "");
}

TEST(UiTextFieldTest, FirstResponderFlagAndEditingCalls)
{
    TextField field;
    DigitsOnly delegate;
    field.setDelegate(&delegate);
    EXPECT_FALSE(field.isFirstResponder());
    // The field is never shown here, so the flag has to follow the calls themselves and not wait
    // for real keyboard focus.
    EXPECT_TRUE(field.becomeFirstResponder());
    EXPECT_TRUE(field.isFirstResponder());
    // Asking again while already editing must not start a second editing session: the count stays
    // at 1.
    field.becomeFirstResponder();
    EXPECT_EQ(delegate.began, 1);
    field.resignFirstResponder();
    EXPECT_FALSE(field.isFirstResponder());
    EXPECT_EQ(delegate.ended, 1);
    // Likewise, a field that has already resigned has no editing left to end.
    field.resignFirstResponder();
    EXPECT_EQ(delegate.ended, 1);

    field.setSecureTextEntry(true);
    EXPECT_EQ(field.echoMode(), QLineEdit::Password);
}

TEST(UiTextFieldTest, EditBetweenTwoTexts)
{
    struct Case
    {
        QString before;
        QString after;
        TextRange range;
        QString replacement;
    };
    // Some pairs have more than one possible answer, and the table fixes which one is expected.
    // For "aaa" to "aa" the shared start is matched first, so the deletion is {2, 1} and not {0,
    // 1}. For "hello" to "help" the shared start is "hel", leaving "lo" at {3, 2} to become "p".
    // Equal texts give an empty range at the end.
    const Case cases[] = {
        {"", "a", {0, 0}, "a"},         {"abc", "abxc", {2, 0}, "x"}, {"abc", "ac", {1, 1}, ""},
        {"aaa", "aa", {2, 1}, ""},      {"abc", "xyz", {0, 3}, "xyz"}, {"abc", "abc", {3, 0}, ""},
        {"hello", "help", {3, 2}, "p"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE((c.before + " -> " + c.after).toStdString());
        const auto [range, replacement] = TextField::editBetween(c.before, c.after);
        EXPECT_EQ(range, c.range);
        EXPECT_EQ(replacement, c.replacement);
    }
}

TEST(UiButtonTest, StatesFallBackToTheNormalLook)
{
    Button button;
    button.setTag(3);
    button.resize(40, 40);
    // Without a state argument the picture belongs to the normal state, which is the one the
    // others fall back to.
    button.setImage(filled(Qt::red));
    button.setImage(filled(Qt::green), Button::State::Selected);
    button.setTitle("Go");
    EXPECT_EQ(button.tag(), 3);
    EXPECT_EQ(button.state(), Button::State::Normal);
    EXPECT_EQ(button.currentImage().pixmap().toImage().pixelColor(0, 0), QColor(Qt::red));

    button.setSelected(true);
    EXPECT_EQ(button.currentImage().pixmap().toImage().pixelColor(0, 0), QColor(Qt::green));
    // Pressed while selected, without a highlighted look: still the selected one.
    button.setDown(true);
    // Being pressed outranks being selected in the reported state, although the picture still
    // comes from the selected state.
    EXPECT_EQ(button.state(), Button::State::Highlighted);
    EXPECT_EQ(button.currentImage().pixmap().toImage().pixelColor(0, 0), QColor(Qt::green));
    EXPECT_EQ(button.currentTitle(), "Go");
    button.setDown(false);

    // The button is still selected, but the disabled state has no picture of its own and goes back
    // to the normal red one, not to the selected green one.
    button.setEnabled(false);
    EXPECT_EQ(button.state(), Button::State::Disabled);
    EXPECT_EQ(button.currentImage().pixmap().toImage().pixelColor(0, 0), QColor(Qt::red));
}

TEST(UiButtonTest, PressAndTapSignals)
{
    Button button("+");
    button.resize(40, 40);
    QSignalSpy pressed(&button, &Button::pressed);
    QSignalSpy clicked(&button, &Button::clicked);
    // Pressing alone emits only pressed; clicked has to wait for the release.
    QTest::mousePress(&button, Qt::LeftButton);
    EXPECT_EQ(pressed.count(), 1);
    EXPECT_EQ(clicked.count(), 0);
    QTest::mouseRelease(&button, Qt::LeftButton);
    EXPECT_EQ(clicked.count(), 1);
    // Letting go outside is no tap.
    QTest::mousePress(&button, Qt::LeftButton);
    // The point (200, 200) lies outside the 40x40 button, so the release does not complete the
    // click and the count stays at 1.
    QTest::mouseRelease(&button, Qt::LeftButton, {}, QPoint(200, 200));
    EXPECT_EQ(clicked.count(), 1);
}

TEST(UiSwitchTest, UserTogglesReportCodeChangesDoNot)
{
    Window window;
    // The window is the parent and deletes the switch, so a reference is enough here.
    auto& toggle = *new Switch(&window);
    window.show();
    QSignalSpy changed(&toggle, &Switch::valueChanged);
    toggle.setOn(true);
    EXPECT_TRUE(toggle.isOn());
    EXPECT_EQ(changed.count(), 0);
    // The switch was turned on by code, so the tap turns it off, and the one signal carries false.
    WindowTaps::tap(&toggle);
    EXPECT_FALSE(toggle.isOn());
    ASSERT_EQ(changed.count(), 1);
    EXPECT_FALSE(changed.first().first().toBool());
}

TEST(UiImageViewTest, HighlightedPictureWhileHighlighted)
{
    ImageView view(filled(Qt::red));
    // No resize was called: the view takes its size from the picture.
    EXPECT_EQ(view.size(), QSize(4, 4));
    view.setHighlighted(true);
    // No highlighted picture yet: the normal one stays.
    EXPECT_EQ(view.currentImage().pixmap().toImage().pixelColor(0, 0), QColor(Qt::red));
    // The view is already highlighted, so the new picture has to show at once, without another
    // change of state.
    view.setHighlightedImage(filled(Qt::blue));
    EXPECT_EQ(view.currentImage().pixmap().toImage().pixelColor(0, 0), QColor(Qt::blue));
    view.setHighlighted(false);
    EXPECT_EQ(view.currentImage().pixmap().toImage().pixelColor(0, 0), QColor(Qt::red));
}

// The window's activation focuses a field nobody asked for: it takes no keys.
// A field being edited keeps its focus across a switch of windows.
TEST(UiTextFieldTest, OnlyAFieldBeingEditedKeepsTheFocusAWindowsActivationGives)
{
    Window window;
    auto* idle = new TextField(&window);
    auto* edited = new TextField(&window);
    window.show();
    window.activateWindow();
    // Qt gives keyboard focus only to a widget in the active window, so the focus checks below
    // mean nothing until activation has happened.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    // This reason is the one Qt passes when activating a window restores focus, so the call
    // imitates that without switching windows.
    idle->setFocus(Qt::ActiveWindowFocusReason);
    EXPECT_FALSE(idle->hasFocus());
    EXPECT_FALSE(idle->isFirstResponder());

    ASSERT_TRUE(edited->becomeFirstResponder());
    // The same reason as for the idle field, but editing has begun here, so focus stays and the
    // keys below arrive.
    edited->setFocus(Qt::ActiveWindowFocusReason);
    EXPECT_TRUE(edited->hasFocus());
    EXPECT_TRUE(edited->isFirstResponder());
    QTest::keyClicks(edited, "abc");
    EXPECT_EQ(edited->text(), "abc");
}
