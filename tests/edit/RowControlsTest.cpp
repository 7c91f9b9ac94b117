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

// In edit and add mode the group and note rows show the arrow at their
// right, in sight.
TEST_P(RowControls, GroupAndNoteRowsShowTheirArrowWhileEditing)
{
    const QImage arrow = parts.theme.cellTipImge().pixmap().toImage();
    for (const bool adding : {false, true}) {
        if (adding) {
            open(nullptr, store.category);
        } else {
            open(store.item);
            tapBar(editor->rightBtn());
        }
        for (const int row : {0, 1}) {
            platform::TableViewCell* cell = cellAt(1, row);
            ASSERT_TRUE(cell);
            platform::ImageView* shown = nullptr;
            for (auto* view : cell->findChildren<platform::ImageView*>()) {
                if (view->isVisible() && view->image().pixmap().toImage() == arrow)
                    shown = view;
            }
            ASSERT_TRUE(shown) << (adding ? "add" : "edit") << " mode, row " << row;
            EXPECT_TRUE(table()->rect().contains(PixelChecks::areaIn(shown, table())));
            EXPECT_GT(shown->mapTo(cell, QPoint(0, 0)).x(), cell->width() / 2);
            EXPECT_GT(PixelChecks::lightest(PixelChecks::grabOver(shown)), 120) << "drawn on the dark row";
        }
    }
}

// A click on a wheel's row away from the band turns the wheel to that row.
TEST_P(RowControls, AClickOnAWheelRowTurnsTheWheelToIt)
{
    platform::Clock::setNow(QDateTime(QDate(2025, 6, 15), QTime(10, 0)));
    store.field("expiry", "", 3, false)->setFieldType(6);
    open(store.item);
    tapBar(editor->rightBtn());
    struct Case
    {
        int component;
        int rows;
        QDate date;
    };
    const std::vector<Case> cases{
        {1, 2, QDate(2025, 6, 17)}, {1, -1, QDate(2025, 6, 16)}, {0, -2, QDate(2025, 4, 16)}, {2, 1, QDate(2026, 4, 16)}};
    auto* cell = qobject_cast<ItemEditCell*>(cellAt(0, 3 + offset()));
    ASSERT_TRUE(cell);
    click(cell->cellBtn());
    platform::Clock::advance(0.5);
    for (const Case& c : cases) {
        PickerWheel* wheel = editor->datePopView()->cusDatePicker()->wheel(c.component);
        const QPoint at(wheel->width() / 2, wheel->height() / 2 + c.rows * PickerWheel::kRowHeight);
        WindowTaps::tapAt(wheel, at);
        settle();
        EXPECT_EQ(valueField(3)->text(), MediumDate::text(c.date)) << "wheel " << c.component << ", " << c.rows;
    }
}

// Tab stops at a date row too; Return or Space there opens its panel.
TEST_P(RowControls, ReturnOrSpaceOnADateRowOpensItsPanel)
{
    platform::Clock::setNow(QDateTime(QDate(2025, 6, 15), QTime(10, 0)));
    store.field("expiry", "", 3, false)->setFieldType(6);
    open(store.item);
    tapBar(editor->rightBtn());
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Space}) {
        click(valueField(2));
        press(Qt::Key_Tab);
        auto* cell = qobject_cast<ItemEditCell*>(cellAt(0, 3 + offset()));
        ASSERT_TRUE(cell);
        EXPECT_EQ(QApplication::focusWidget(), cell->cellBtn());
        EXPECT_FALSE(editor->datePopView()->isVisible());
        press(key);
        platform::Clock::advance(0.5);
        EXPECT_TRUE(editor->datePopView()->isVisible());
        EXPECT_EQ(editor->m_isExpandPassCell(), 2);
        EXPECT_EQ(valueField(3)->text(), MediumDate::text(QDate(2025, 6, 15)));
        click(editor->datePopView()->doneBtn());
        platform::Clock::advance(0.5);
    }
}

// An empty field shows no cross, also not for a moment as Edit brings the
// rows in, and a filled one shows it at once.
TEST_P(RowControls, AnEmptyFieldShowsNoCrossAsEditBringsTheRowsIn)
{
    store.field("password", "", 3, false)->setFieldType(4);
    store.field("other", "", 4, false);
    open(store.item);
    // The second time, the rows come from those the first edit showed.
    tapBar(editor->rightBtn());
    tapBar(editor->rightBtn());
    tap(editor->rightBtn());
    platform::Clock::advance(EditLogItemControllerBase::fadeSeconds + 0.01);
    for (int step = 0; step < 4; ++step) {
        for (const int entry : {0, 2, 3, 4}) {
            auto* row = qobject_cast<ItemEditCell*>(table()->cellForRowAtIndexPath({0, entry + offset()}));
            ASSERT_TRUE(row);
            QToolButton* cross = crossOf(row->valueField());
            const double opacity = cross ? cross->property("opacity").toDouble() : 0;
            EXPECT_EQ(opacity, row->valueField()->text().isEmpty() ? 0 : 1) << "entry " << entry << " at step " << step;
        }
        platform::Clock::advance(EditLogItemControllerBase::fadeSeconds / 3);
    }
}

INSTANTIATE_TEST_SUITE_P(Devices, RowControls, ::testing::Bool(), deviceOf);
