#pragma once

// A tap on a row of a table as a person makes it: the row is scrolled into
// view and its cell clicked.
#include "platform/ui/TableView.h"
#include "platform/ui/TableViewCell.h"

#include <QTest>
#include <gtest/gtest.h>

inline void tapRow(platform::TableView* table, int section, int row)
{
    const platform::IndexPath path{section, row};
    table->scrollToRowAtIndexPath(path, platform::TableView::ScrollPosition::None, false);
    platform::TableViewCell* cell = table->cellForRowAtIndexPath(path);
    ASSERT_TRUE(cell) << "no row " << section << "/" << row;
    QTest::mouseClick(cell, Qt::LeftButton, {}, QPoint(60, cell->height() / 2));
}
