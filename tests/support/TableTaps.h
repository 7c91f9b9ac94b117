#pragma once

// A tap on a row of a table as a person makes it: the row is scrolled into
// view and its cell clicked.
#include "platform/ui/TableView.h"
#include "platform/ui/TableViewCell.h"

#include "WindowTaps.h"

#include <QString>
#include <QTest>
#include <gtest/gtest.h>

#include <optional>

inline void tapRow(platform::TableView* table, int section, int row)
{
    const platform::IndexPath path{section, row};
    table->scrollToRowAtIndexPath(path, platform::TableView::ScrollPosition::None, false);
    platform::TableViewCell* cell = table->cellForRowAtIndexPath(path);
    ASSERT_TRUE(cell) << "no row " << section << "/" << row;
    WindowTaps::tapAt(cell, QPoint(60, cell->height() / 2));
}

// The first row whose cell, of type Cell, shows text as its main text; rows
// are scrolled into view on the way, as a person looking for it would.
template <typename Cell>
std::optional<platform::IndexPath> rowNamed(platform::TableView* table, const QString& text)
{
    for (int section = 0; section < table->numberOfSections(); ++section) {
        for (int row = 0; row < table->numberOfRowsInSection(section); ++row) {
            table->scrollToRowAtIndexPath({section, row}, platform::TableView::ScrollPosition::None, false);
            auto* cell = qobject_cast<Cell*>(table->cellForRowAtIndexPath({section, row}));
            if (cell && cell->mainLbel()->text() == text)
                return platform::IndexPath{section, row};
        }
    }
    return std::nullopt;
}
