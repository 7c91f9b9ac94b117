// The controls of the item editor's rows used with the mouse and the keys,
// on both devices: a field's cross, the red minus and its Delete, the
// arrows of the group and note rows, and the date rows' keys.
#include "EditScreenFixture.h"

#include "edit/CustomDatePicker.h"
#include "edit/DatePanel.h"
#include "edit/MediumDate.h"
#include "edit/PickerWheel.h"
#include "platform/ui/ImageView.h"

#include "PixelChecks.h"
#include "WindowTaps.h"

#include <QApplication>
#include <QToolButton>
#include <QWindow>

class RowControls : public EditScreenFixture
{
protected:
    QWindow* handle() { return window->windowHandle(); }

    void type(const QByteArray& text)
    {
        for (const char c : text)
            QTest::keyClick(handle(), c);
        settle();
    }
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = {})
    {
        QTest::keyClick(handle(), key, modifiers);
        settle();
    }

    // A click as a person makes it: the button is held for a moment.
    void click(QWidget* widget)
    {
        ASSERT_TRUE(WindowTaps::reachable(widget));
        const QPoint at = widget->mapTo(window.get(), widget->rect().center());
        QTest::mousePress(handle(), Qt::LeftButton, {}, at);
        platform::Clock::advance(0.1);
        QTest::mouseRelease(handle(), Qt::LeftButton, {}, at);
        settle();
    }

    // The cross a field shows while it holds text.
    static QToolButton* crossOf(platform::TextField* field)
    {
        for (auto* button : field->findChildren<QToolButton*>())
            if (button->isVisible())
                return button;
        return nullptr;
    }
};

// A click on a field's cross empties the field and leaves it being edited,
// whether or not it was being edited and however the keyboard left it.
TEST_P(RowControls, ACrossEmptiesItsFieldAtTheFirstClick)
{
    const std::vector<std::pair<const char*, bool>> leaving{{"Tab", true}, {"a click on the next field", false}};
    for (const auto& [how, byTab] : leaving) {
        SCOPED_TRACE(how);
        open(store.item);
        tapBar(editor->rightBtn());
        platform::TextField* login = valueField(0);
        const QString start = login->text();
        click(login);
        type("bob");
        ASSERT_EQ(login->text(), start + "bob");
        if (byTab)
            press(Qt::Key_Tab);
        else
            click(valueField(2));
        ASSERT_FALSE(login->isFirstResponder());
        QToolButton* cross = crossOf(login);
        ASSERT_TRUE(cross);
        click(cross);
        EXPECT_EQ(login->text(), "");
        EXPECT_TRUE(login->isFirstResponder()) << "the emptied field is being edited";
        type("carl");
        EXPECT_EQ(login->text(), "carl");
        tapBar(editor->rightBtn());
        EXPECT_EQ(store.storedEntries().first(), "F-login:0:carl");
        EXPECT_EQ(store.storedEntries().last(), "F-pin:2:1234");
    }
}

// With a row's Delete shown, a click on its name or its value only takes
// the Delete away: no editing starts.
TEST_P(RowControls, AClickBesideAShownDeleteOnlyTakesItAway)
{
    open(store.item);
    tapBar(editor->rightBtn());
    for (const bool onValue : {false, true}) {
        auto* row = qobject_cast<ItemEditCell*>(cellAt(0, offset()));
        ASSERT_TRUE(row);
        click(row->editingControl());
        ASSERT_TRUE(row->showsDeleteConfirmation());
        ASSERT_TRUE(WindowTaps::reachable(row->deleteConfirmationButton()));
        click(onValue ? static_cast<QWidget*>(row->valueField()) : row->nameLbel());
        EXPECT_FALSE(row->showsDeleteConfirmation()) << (onValue ? "value" : "name");
        EXPECT_FALSE(row->valueField()->isFirstResponder()) << (onValue ? "value" : "name");
        type("z");
        EXPECT_EQ(row->valueField()->text(), "anna");
    }
    tapBar(editor->rightBtn());
    EXPECT_EQ(store.storedEntries().first(), "F-login:0:anna");
}

INSTANTIATE_TEST_SUITE_P(Devices, RowControls, ::testing::Bool(), deviceOf);
