// The shared list cells in and out of edit mode, and the search bar's look.
#include "browse/CustomSearchBar.h"
#include "shared/Theme.h"
#include "shared/ShowItemCell.h"
#include "shared/ShowItemCell2.h"
#include "platform/app/Clock.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/TextField.h"

#include <QLabel>
#include <gtest/gtest.h>

namespace {

// Drives the list cells and the search bar directly, without a table or a store, and reads back
// the geometry and colours of their child widgets. The cells are switched between edit mode and
// plain mode, with and without their flag, and the handle's slide is followed in time. The fixture
// puts the clock under manual control, so an animation moves on only when a test advances it.
class Cells : public ::testing::Test
{
protected:
    void SetUp() override { platform::Clock::setManual(true); }
};

} // namespace

TEST_F(Cells, ShowItemCellLabelWidthsFollowEditModeAndFlag)
{
    ShowItemCell plain;
    // Remembered before any switch, so that the last check shows the icon back at its starting x
    // after a round trip through edit mode.
    const int iconX = plain.iconImagV()->x();
    EXPECT_EQ(plain.mainLbel()->width(), 214);
    plain.setEditing(true, true);
    // Edit mode takes 34 points from the labels of an unflagged cell, 214 down to 180, and leaving
    // it gives them back.
    EXPECT_EQ(plain.mainLbel()->width(), 180);
    EXPECT_EQ(plain.tipLbel()->width(), 180);
    plain.setEditing(false, false);
    EXPECT_EQ(plain.tipLbel()->width(), 214);
    EXPECT_EQ(plain.iconImagV()->x(), iconX);

    ShowItemCell itemRow;
    itemRow.setFlag(true);
    // A flagged row has one layout for both modes: the width stays 190 whether editing is on or
    // off.
    for (bool editing : {true, false}) {
        itemRow.setEditing(editing, false);
        EXPECT_EQ(itemRow.iconImagV()->x(), 30);
        EXPECT_EQ(itemRow.mainLbel()->x(), 70);
        EXPECT_EQ(itemRow.tipLbel()->x(), 70);
        EXPECT_EQ(itemRow.mainLbel()->width(), 190);
    }
}

// The flag lays the row out when it is set, without an edit-mode switch;
// a reused cell whose flag is cleared is a plain row again.
TEST_F(Cells, ShowItemCellTakesTheLayoutOfItsFlagAtOnce)
{
    ShowItemCell cell;
    cell.setFlag(true);
    EXPECT_EQ(cell.iconImagV()->x(), 30);
    EXPECT_EQ(cell.mainLbel()->geometry().topLeft(), QPoint(70, 6));
    EXPECT_EQ(cell.tipLbel()->geometry(), QRect(70, 27, 190, 17));

    cell.setEditing(true, false);
    // The flag is cleared while the cell is still editing, so the plain row must come out in its
    // narrow form first (180), and widen to 214 only when editing ends.
    cell.setFlag(false);
    EXPECT_EQ(cell.iconImagV()->x(), 10);
    EXPECT_EQ(cell.mainLbel()->geometry(), QRect(50, 6, 180, 22));
    cell.setEditing(false, false);
    EXPECT_EQ(cell.tipLbel()->geometry(), QRect(50, 27, 214, 17));
}

TEST_F(Cells, HandleSlidesInAndOutOverThreeTenthsOfASecond)
{
    ShowItemCell cell;
    ShowItemCell2 card;
    for (platform::ImageView* handle : {cell.headImageV(), card.headImageV()}) {
        // The two cell classes are handled through their common base. The handle's address tells
        // which of the two cells owns it.
        platform::TableViewCell* owner = handle == cell.headImageV() ? static_cast<platform::TableViewCell*>(&cell)
                                                                      : static_cast<platform::TableViewCell*>(&card);
        owner->setEditing(true, false);
        EXPECT_EQ(handle->parentWidget(), owner);
        platform::Clock::advance(0.15);
        // Halfway through the 0.3 seconds the handle must be strictly between its ends, x -30 and
        // x 8, which shows that it slides and does not jump.
        EXPECT_GT(handle->x(), -30);
        EXPECT_LT(handle->x(), 8);
        platform::Clock::advance(0.15);
        EXPECT_EQ(handle->geometry(), QRect(8, 11, 30, 30));
        EXPECT_FALSE(owner->reorderControl()->image().isNull());

        owner->setEditing(false, false);
        platform::Clock::advance(0.3);
        // At x -30 with a width of 30 the handle lies wholly left of the cell, its right edge
        // touching x 0.
        EXPECT_EQ(handle->geometry(), QRect(-30, 11, 30, 30));
    }
}

TEST_F(Cells, SearchBarKeepsItsLookAfterEveryLayout)
{
    CustomSearchBar bar;
    bar.initData(Theme().appBgColor());
    EXPECT_FALSE(bar.showsCancelButton());
    EXPECT_EQ(bar.placeholder(), QStringLiteral("Enter item name, field, note to search"));
    EXPECT_EQ(bar.text(), QString());
    // The width goes back to 320 at the end, so the text colour and size are checked after a
    // shrinking layout as well as a growing one.
    for (int width : {320, 480, 320}) {
        bar.resize(width, 44);
        bar.layoutSubviews();
        EXPECT_EQ(bar.textField()->palette().color(QPalette::Text), QColor(19, 216, 207));
        EXPECT_EQ(bar.textField()->font().pixelSize(), 14);
    }
}
