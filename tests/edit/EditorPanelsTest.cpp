// The item editor's bottom panels on both devices: the row a panel writes to
// stays above it wherever the row is, and scrolling the rows closes them.
#include "EditScreenFixture.h"

#include "edit/DatePanel.h"
#include "edit/PasswordPanel.h"
#include "platform/ui/Button.h"

#include "PixelChecks.h"
#include "WindowTaps.h"

#include <QApplication>
#include <QWheelEvent>

// Drives the panels with simulated taps and wheel events against a clock that the tests move by
// hand, then reads geometry and state back from the editor. The item gets enough extra fields to
// put rows at many heights. The tests share one order: add the fields, open the item, tap the
// right bar button to enter edit mode, tap a row's button, then advance the clock before checking
// the panel. Rows are addressed by entry index plus offset(), and m_isExpandPassCell tells which
// panel is open.
class EditorPanels : public EditScreenFixture
{
protected:
    static constexpr int kFields = 12;

    // Below the item's three entries: password and date fields by turns.
    void addManyFields()
    {
        // Even i gives type 4, whose tipBtn opens the password panel, and odd i gives type 6,
        // whose cellBtn opens the date panel. So f0 sits at position 3 with a password and f1 at
        // position 4 with a date.
        for (int i = 0; i < kFields; ++i) {
            auto field = store.field(QStringLiteral("f%1").arg(i), "", 3 + i, false);
            field->setFieldType(i % 2 ? 6 : 4);
        }
    }

    // The row's top and bottom in the editor's view.
    std::pair<int, int> rowInView(int row)
    {
        const QRect rect = table()->rectForRowAtIndexPath({0, row});
        // The row's rectangle is in content coordinates, so the scroll offset is taken off and the
        // table's own position added. With the table at 50, a row at 700 and an offset of 400, the
        // top is 350, comparable with the panel's y().
        const int top = table()->y() + rect.top() - table()->contentOffset().y();
        return {top, top + rect.height()};
    }

    void wheelOverRows()
    {
        QWidget* rows = table()->viewport();
        const QPointF at = rows->rect().center();
        // An angle delta of -120 is one wheel notch towards the user, which scrolls down. The
        // event goes straight to the viewport, so it arrives there even while a panel is open.
        QWheelEvent wheel(at, rows->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(rows, &wheel);
        settle();
    }
};

TEST_P(EditorPanels, TheWrittenRowStandsAboveThePanelAtEveryPosition)
{
    addManyFields();
    open(store.item);
    tapBar(editor->rightBtn());
    for (int i = 0; i < kFields; ++i) {
        const int row = 3 + i + offset();
        auto* cell = qobject_cast<ItemEditCell*>(cellAt(0, row));
        ASSERT_TRUE(cell) << "row " << row;
        const bool date = i % 2;
        tap(date ? cell->cellBtn() : cell->tipBtn());
        platform::Clock::advance(0.5);
        QWidget* panel = date ? static_cast<QWidget*>(editor->datePopView()) : editor->passwordView();
        ASSERT_TRUE(panel->isVisible());
        const auto [top, bottom] = rowInView(row);
        EXPECT_LE(bottom, panel->y()) << "row " << row << " under the panel";
        EXPECT_GE(top, table()->y()) << "row " << row << " above the rows";
        // 1 stands for the password panel, 2 for the date panel and 0 for none. The panels are not
        // closed between rounds, so this also checks that one replaces the other.
        EXPECT_EQ(editor->m_isExpandPassCell(), date ? 2 : 1);
    }
    // The last rows can be brought above the panel by scrolling as far as it goes.
    table()->setContentOffset(QPoint(0, table()->contentSize().height()));
    // The loop ends on i = 11, a date field, so the date panel is the one still open here.
    const auto [top, bottom] = rowInView(table()->numberOfRowsInSection(0) - 1);
    EXPECT_LE(bottom, editor->datePopView()->y());
}

TEST_P(EditorPanels, ScrollingTheRowsClosesThePanelsAndTheKeyboard)
{
    addManyFields();
    open(store.item);
    tapBar(editor->rightBtn());
    auto* cell = qobject_cast<ItemEditCell*>(cellAt(0, 3 + offset()));
    ASSERT_TRUE(cell);
    tap(cell->tipBtn());
    platform::Clock::advance(0.5);
    ASSERT_EQ(editor->m_isExpandPassCell(), 1);
    wheelOverRows();
    platform::Clock::advance(0.5);
    EXPECT_EQ(editor->m_isExpandPassCell(), 0);
    EXPECT_FALSE(editor->passwordView()->isVisible());
    // The extra scrolling room made for the panel has to be given back once it closes.
    EXPECT_EQ(table()->bottomContentInset(), 0);

    platform::TextField* login = valueField(0);
    login->becomeFirstResponder();
    QTest::keyClicks(login, "x");
    EXPECT_GT(table()->bottomContentInset(), 0) << "room for the keyboard";
    wheelOverRows();
    EXPECT_FALSE(login->isFirstResponder());
    tapBar(editor->rightBtn());
    // The letter was added to "anna" and the wheel took the keyboard away before Done, so leaving
    // the field that way must still keep its text.
    EXPECT_EQ(store.storedEntries().first(), "F-login:0:annax") << "what was typed is kept";
}

// Both panels lie whole in the editor and the window, with Done in reach,
// and hide the rows beneath them: what changes there does not show through.
TEST_P(EditorPanels, EachPanelHidesTheRowsBeneathInsideTheWindow)
{
    addManyFields();
    open(store.item);
    tapBar(editor->rightBtn());
    for (const bool date : {false, true}) {
        // Entry 3 is f0, a password, and entry 4 is f1, a date.
        auto* cell = qobject_cast<ItemEditCell*>(cellAt(0, 3 + (date ? 1 : 0) + offset()));
        ASSERT_TRUE(cell);
        tap(date ? cell->cellBtn() : cell->tipBtn());
        platform::Clock::advance(0.5);
        QWidget* panel = date ? static_cast<QWidget*>(editor->datePopView()) : editor->passwordView();
        QWidget* done = date ? static_cast<QWidget*>(editor->datePopView()->doneBtn()) : editor->passwordView()->doneBtn();
        QWidget* window = panel->window();
        const QRect area = PixelChecks::areaIn(panel, window);
        EXPECT_TRUE(window->rect().contains(area)) << (date ? "date" : "generator") << " panel off the window";
        EXPECT_TRUE(editor->view()->rect().contains(PixelChecks::areaIn(panel, editor->view())));
        EXPECT_TRUE(WindowTaps::reachable(done));
        // The callback rewrites the visible rows with wide letters, so a panel that let them
        // through would show changed pixels within its area.
        EXPECT_TRUE(PixelChecks::hidesChangesBeneath(window, area, [&] {
            for (platform::TableViewCell* shown : table()->visibleCells()) {
                if (auto* row = qobject_cast<ItemEditCell*>(shown)) {
                    row->nameLbel()->setText("WWWWWWWWWWWWWWWW");
                    row->valueField()->setText("MMMMMMMMMMMMMMMMMMMM");
                }
            }
        })) << (date ? "date" : "generator") << " panel";
        // The first panel is closed here so that the second round starts from plain rows.
        tap(done);
        platform::Clock::advance(0.5);
    }
}

INSTANTIATE_TEST_SUITE_P(Devices, EditorPanels, ::testing::Bool(), deviceOf);
