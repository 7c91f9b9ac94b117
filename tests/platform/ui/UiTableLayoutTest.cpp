#include "platform/ui/TableLayout.h"

#include <gtest/gtest.h>

using namespace platform;

namespace {

// Table header 10; section 0: header 20, rows 40/40/40, footer 0;
// section 1: header 20, rows 50/50, footer 5; empty section 2 (header 20);
// table footer 30.
TableLayout sample()
{
    TableLayout layout;
    layout.build(10, {{20, {40, 40, 40}, 0}, {20, {50, 50}, 5}, {20, {}, 0}}, 30);
    return layout;
}

} // namespace

TEST(UiTableLayoutTest, PositionsTopToBottom)
{
    const TableLayout layout = sample();
    EXPECT_EQ(layout.numberOfSections(), 3);
    EXPECT_EQ(layout.numberOfRows(0), 3);
    EXPECT_EQ(layout.numberOfRows(2), 0);
    EXPECT_EQ(layout.numberOfRows(7), 0);
    EXPECT_EQ(layout.rowTop({0, 0}), 30);
    EXPECT_EQ(layout.rowTop({1, 1}), 10 + 20 + 120 + 20 + 50);
    EXPECT_EQ(layout.sectionHeight(1), 20 + 100 + 5);
    EXPECT_EQ(layout.footerTop(1), 270);
    EXPECT_EQ(layout.sectionTop(2), 275);
    EXPECT_EQ(layout.tableFooterTop(), 295);
    EXPECT_EQ(layout.contentHeight(), 325);
    EXPECT_FALSE(layout.contains({0, 3}));
    EXPECT_FALSE(layout.contains({-1, 0}));
}

TEST(UiTableLayoutTest, RowsAndHeadersInARange)
{
    const TableLayout layout = sample();
    EXPECT_EQ(layout.rowsIn(0, 31), QList<IndexPath>({{0, 0}}));
    EXPECT_EQ(layout.rowsIn(69, 71), QList<IndexPath>({{0, 0}, {0, 1}}));
    EXPECT_EQ(layout.rowsIn(140, 200), QList<IndexPath>({{0, 2}, {1, 0}}));
    EXPECT_TRUE(layout.rowsIn(275, 400).isEmpty());
    EXPECT_EQ(layout.headersIn(140, 200), QList<int>({1}));
    EXPECT_EQ(layout.footersIn(0, 400), QList<int>({1}));
    EXPECT_EQ(layout.indexPathAt(175), (IndexPath{1, 0}));
    EXPECT_FALSE(layout.indexPathAt(15).has_value());
}

TEST(UiTableLayoutTest, DropTargetsCountRowsAfterTheMove)
{
    const TableLayout layout = sample();
    struct Case
    {
        IndexPath from;
        int y;
        IndexPath expected;
    };
    const Case cases[] = {
        {{0, 0}, 110, {0, 2}}, // down onto the last row of its own section
        {{0, 2}, 35, {0, 0}},  // up to the top
        {{0, 1}, 75, {0, 1}},  // over itself
        {{0, 0}, 0, {0, 0}},   // above everything
        {{0, 0}, 175, {1, 0}}, // into the next section, before its first row
        {{0, 0}, 265, {1, 1}}, // onto the next section's last row
        {{0, 0}, 272, {1, 2}}, // below the next section's last row: appended
        {{1, 0}, 300, {2, 0}}, // into the empty section
        {{1, 1}, 400, {2, 0}}, // past the end
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.from.toString().toStdString() + " at " + std::to_string(c.y));
        EXPECT_EQ(layout.dropTarget(c.from, c.y), c.expected);
    }
}
