// A cover over a window with a text field being typed in: while it covers,
// the field is hidden and a field of the covering view takes the focus; when
// it lifts, the field beneath has the focus back with its caret and
// selection as they were, even though losing the focus moved them.
#include "platform/ui/ScreenCover.h"
#include "platform/ui/TextField.h"

#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

#include <memory>

using namespace platform;

namespace {

struct CaretCase
{
    const char* name;
    int shiftLefts;  // after the caret was put at 5: keys with Shift held
    int shiftRights;
    int cursor;
    QString selected;
    QString afterTypingX;
};

class ScreenCoverCaret : public ::testing::TestWithParam<CaretCase>
{
protected:
    void SetUp() override
    {
        window = std::make_unique<QWidget>();
        window->resize(320, 480);
        beneath = new TextField(window.get());
        beneath->setGeometry(10, 10, 300, 30);
        beneath->setText("hello world");
        window->show();
        beneath->setFocus();
        beneath->setCursorPosition(5);
        for (int i = 0; i < GetParam().shiftLefts; ++i)
            QTest::keyClick(beneath, Qt::Key_Left, Qt::ShiftModifier);
        for (int i = 0; i < GetParam().shiftRights; ++i)
            QTest::keyClick(beneath, Qt::Key_Right, Qt::ShiftModifier);
        ASSERT_EQ(beneath->cursorPosition(), GetParam().cursor);
        ASSERT_EQ(beneath->selectedText(), GetParam().selected);
    }

    // A lock view with a field of its own that takes the focus as it comes
    // up, as the lock screens do.
    void coverWithAField()
    {
        const FocusReturn focus(window->focusWidget());
        top = new QWidget(window.get());
        top->setGeometry(window->rect());
        auto* field = new TextField(top);
        top->show();
        field->setFocus();
        cover.cover(top, focus);
    }

    std::unique_ptr<QWidget> window;
    TextField* beneath = nullptr;
    QWidget* top = nullptr;
    ScreenCover cover;
};

TEST_P(ScreenCoverCaret, TheFieldBeneathGetsItsFocusCaretAndSelectionBack)
{
    coverWithAField();
    EXPECT_FALSE(beneath->isVisible());
    EXPECT_FALSE(beneath->hasFocus());

    delete top;
    cover.lift();
    EXPECT_TRUE(beneath->isVisible());
    EXPECT_EQ(window->focusWidget(), beneath);
    EXPECT_EQ(beneath->cursorPosition(), GetParam().cursor);
    EXPECT_EQ(beneath->selectedText(), GetParam().selected);
    // Typing goes on where it stopped.
    QTest::keyClick(beneath, Qt::Key_X);
    EXPECT_EQ(beneath->text(), GetParam().afterTypingX);
}

TEST_P(ScreenCoverCaret, AFieldWhoseTextChangedMeanwhileOnlyGetsTheFocusBack)
{
    coverWithAField();
    beneath->setText("hi");
    delete top;
    cover.lift();
    EXPECT_EQ(window->focusWidget(), beneath);
    EXPECT_EQ(beneath->text(), "hi");
    EXPECT_FALSE(beneath->hasSelectedText());
}

INSTANTIATE_TEST_SUITE_P(Cases, ScreenCoverCaret,
                         ::testing::Values(CaretCase{"Caret", 0, 0, 5, "", "hellox world"},
                                           CaretCase{"SelectedLeftwards", 3, 0, 2, "llo", "hex world"},
                                           CaretCase{"SelectedRightwards", 0, 4, 9, " wor", "helloxld"}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
