// Where a press and the keyboard go: a panel, bubble or sheet that closes
// gives the focus back to where it was before a control of it was clicked (a
// field being edited, or nothing), never on to another field; a control
// lying over a field takes its own presses. Everything is pressed and typed
// through the window.
#include "platform/ui/Button.h"
#include "platform/ui/TextField.h"
#include "platform/ui/Window.h"

#include "WindowTaps.h"

#include <QAction>
#include <QApplication>
#include <QPlainTextEdit>
#include <QSlider>
#include <QToolButton>
#include <QTest>
#include <gtest/gtest.h>

using namespace platform;

namespace {

// Two fields, and a panel over the lower part with a slider, a field of its
// own and a Done button that closes it (hides it, or disables the control
// that has the focus).
class PanelOverFields : public ::testing::Test
{
protected:
    void SetUp() override
    {
        name = field("alpha", 10);
        login = field("beta", 50);
        panel = new QWidget(&window);
        panel->setGeometry(0, 300, 320, 180);
        panel->setAutoFillBackground(true);
        slider = new QSlider(Qt::Horizontal, panel);
        slider->setGeometry(10, 10, 300, 30);
        slider->setFocusPolicy(Qt::StrongFocus);
        inPanel = new TextField(panel);
        inPanel->setGeometry(10, 50, 300, 30);
        done = new Button(panel);
        done->setGeometry(250, 100, 60, 40);
        QObject::connect(done, &Button::clicked, panel, &QWidget::hide);
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    TextField* field(const QString& text, int y)
    {
        auto* f = new TextField(&window);
        f->setGeometry(10, y, 300, 30);
        f->setText(text);
        return f;
    }

    void type(const QString& keys)
    {
        for (const QChar key : keys)
            QTest::keyClick(window.windowHandle(), key.toLatin1());
    }

    Window window;
    TextField* name = nullptr;
    TextField* login = nullptr;
    QWidget* panel = nullptr;
    QSlider* slider = nullptr;
    TextField* inPanel = nullptr;
    Button* done = nullptr;
};

} // namespace

TEST_F(PanelOverFields, AClosingPanelWhoseSliderHadTheFocusLeavesItNowhere)
{
    WindowTaps::tap(slider);
    ASSERT_TRUE(slider->hasFocus());
    WindowTaps::tap(done);
    ASSERT_FALSE(panel->isVisible());

    EXPECT_EQ(QApplication::focusWidget(), nullptr);
    type("x");
    QTest::keyClick(window.windowHandle(), Qt::Key_Backspace);
    EXPECT_EQ(name->text(), "alpha");
    EXPECT_EQ(login->text(), "beta");
    EXPECT_FALSE(name->isFirstResponder());
    EXPECT_FALSE(login->isFirstResponder());
}

// A field left by a click on the panel has ended its editing: it does not
// start again when the panel closes.
TEST_F(PanelOverFields, AFieldWhoseEditingEndedIsNotStartedAgainWhenThePanelCloses)
{
    WindowTaps::tap(login);
    ASSERT_TRUE(login->isFirstResponder());
    WindowTaps::tap(inPanel);
    type("q");
    ASSERT_EQ(inPanel->text(), "q");
    ASSERT_FALSE(login->isFirstResponder());
    WindowTaps::tap(done);

    EXPECT_EQ(QApplication::focusWidget(), nullptr);
    EXPECT_FALSE(login->isFirstResponder());
    type("x");
    EXPECT_EQ(login->text(), "beta");
    EXPECT_EQ(name->text(), "alpha");
}

// What had the keyboard before the panel's control took it has it back, with
// its caret where it was.
TEST_F(PanelOverFields, AClosingPanelGivesTheFocusBackToWhatHadItBefore)
{
    auto* page = new QPlainTextEdit(&window);
    page->setGeometry(10, 100, 300, 150);
    page->setPlainText("page");
    page->show();
    WindowTaps::tapAt(page, QPoint(page->width() - 5, 10));
    ASSERT_TRUE(page->hasFocus());
    WindowTaps::tap(slider);
    ASSERT_TRUE(slider->hasFocus());
    WindowTaps::tap(done);

    EXPECT_TRUE(page->hasFocus());
    type("x");
    EXPECT_EQ(page->toPlainText(), "pagex");
    EXPECT_EQ(name->text(), "alpha");
    EXPECT_EQ(login->text(), "beta");
}

TEST_F(PanelOverFields, AControlDisabledWhileItHasTheFocusLeavesItNowhere)
{
    WindowTaps::tap(slider);
    ASSERT_TRUE(slider->hasFocus());
    slider->setEnabled(false);

    EXPECT_EQ(QApplication::focusWidget(), nullptr);
    type("x");
    EXPECT_EQ(name->text(), "alpha");
    EXPECT_EQ(login->text(), "beta");
}

// Tab still moves on from field to field.
TEST_F(PanelOverFields, TabStillMovesOn)
{
    panel->hide();
    WindowTaps::tap(name);
    QTest::keyClick(window.windowHandle(), Qt::Key_Tab);
    EXPECT_TRUE(login->hasFocus());
}

namespace {

// An address field with a reload button as its right view, shown unless the
// field is being edited.
class FieldWithRightView : public ::testing::Test
{
protected:
    void SetUp() override
    {
        bar = new QWidget(&window);
        bar->setGeometry(0, 0, 320, 44);
        address = new TextField(bar);
        address->setText("http://bank.localhost/login");
        reload = new Button;
        reload->resize(26, 30);
        address->setRightView(reload);
        address->setRightViewMode(TextField::ViewMode::UnlessEditing);
        address->setGeometry(44, 7, 268, 30);
        QObject::connect(reload, &Button::clicked, [this] { ++reloads; });
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    Window window;
    QWidget* bar = nullptr;
    TextField* address = nullptr;
    Button* reload = nullptr;
    int reloads = 0;
};

} // namespace

TEST_F(FieldWithRightView, APressOnTheRightViewIsTheViewsAloneAndStartsNoEditing)
{
    ASSERT_TRUE(reload->isVisible());
    EXPECT_EQ(reload->mapTo(&window, QPoint(reload->width(), 0)).x(), address->mapTo(&window, QPoint(address->width(), 0)).x());
    EXPECT_EQ(address->textMargins().right(), reload->width());

    WindowTaps::tap(reload);
    EXPECT_EQ(reloads, 1);
    EXPECT_FALSE(address->isFirstResponder());
    EXPECT_FALSE(address->hasFocus());
    EXPECT_TRUE(reload->isVisible());
    QTest::keyClick(window.windowHandle(), Qt::Key_X);
    EXPECT_EQ(address->text(), "http://bank.localhost/login");
}

TEST_F(FieldWithRightView, TheViewGivesWayWhileTheFieldIsEditedAndFollowsTheField)
{
    WindowTaps::tapAt(address, QPoint(20, address->height() / 2));
    ASSERT_TRUE(address->isFirstResponder());
    EXPECT_FALSE(reload->isVisible());
    EXPECT_EQ(address->textMargins().right(), 0);

    QTest::keyClick(window.windowHandle(), Qt::Key_Return);
    address->resignFirstResponder();
    EXPECT_TRUE(reload->isVisible());

    address->setGeometry(10, 5, 200, 34);
    EXPECT_EQ(reload->geometry().right(), address->geometry().right());
    EXPECT_EQ(reload->geometry().center().y(), address->geometry().center().y());
    address->raise();
    EXPECT_TRUE(WindowTaps::reachable(reload));
    address->hide();
    EXPECT_FALSE(reload->isVisible());
}

namespace {

// Moves its field up as it starts editing, as a table scrolls the row of a
// field that starts editing into view.
class ScrollingDelegate : public TextFieldDelegate
{
public:
    int shift = 0;
    void textFieldDidBeginEditing(TextField* field) override { field->move(field->x(), field->y() - shift); }
};

QToolButton* clearButtonOf(TextField* field)
{
    for (auto* button : field->findChildren<QToolButton*>()) {
        if (button->defaultAction() && button->defaultAction()->objectName() == "_q_qlineeditclearaction")
            return button;
    }
    return nullptr;
}

} // namespace

// The cross empties its field at the first click, whether or not the field was
// being edited and even when starting to edit moves the field, and leaves the
// field being edited.
TEST(UiTextFieldClearButton, TheCrossEmptiesTheFieldAtTheFirstClick)
{
    struct Case
    {
        const char* name;
        bool editedBefore;
        int shift;
    };
    for (const Case& c : {Case{"not edited, moves as it starts", false, 40}, Case{"not edited, stays", false, 0},
                          Case{"being edited", true, 40}}) {
        SCOPED_TRACE(c.name);
        Window window;
        ScrollingDelegate delegate;
        delegate.shift = c.shift;
        auto* other = new TextField(&window);
        other->setGeometry(10, 10, 300, 30);
        auto* login = new TextField(&window);
        login->setGeometry(10, 200, 300, 30);
        login->setText("alice");
        login->setClearButtonEnabled(true);
        login->setDelegate(&delegate);
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        if (c.editedBefore)
            WindowTaps::tap(login);
        WindowTaps::tap(other);
        ASSERT_FALSE(login->isFirstResponder());
        if (c.editedBefore)
            WindowTaps::tap(login);

        WindowTaps::tap(clearButtonOf(login));
        EXPECT_EQ(login->text(), "");
        EXPECT_TRUE(login->isFirstResponder());
        for (const char key : {'b', 'o', 'b'})
            QTest::keyClick(window.windowHandle(), key);
        EXPECT_EQ(login->text(), "bob");
        EXPECT_EQ(other->text(), "");
    }
}
