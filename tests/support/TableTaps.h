#pragma once

// A tap on a row of a table as a person makes it: the row is scrolled into
// view and its cell clicked. In edit mode, a row deleted or dragged through
// the window.
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/TableView.h"
#include "platform/ui/TableViewCell.h"

#include "WindowTaps.h"

#include <QCoreApplication>
#include <QString>
#include <QTest>
#include <QWindow>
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

namespace TableTaps {

inline void processEvents()
{
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
}

// The row's red minus, then the Delete it brings up.
inline void deleteRow(platform::TableView* table, int row)
{
    platform::TableViewCell* cell = table->cellForRowAtIndexPath({0, row});
    ASSERT_TRUE(cell);
    WindowTaps::tap(cell->editingControl());
    processEvents();
    ASSERT_TRUE(WindowTaps::reachable(cell->deleteConfirmationButton()));
    WindowTaps::tap(cell->deleteConfirmationButton());
    processEvents();
}

// Drags a row by its reorder grip onto the place of another row.
inline void dragRow(platform::TableView* table, int from, int to)
{
    platform::TableViewCell* source = table->cellForRowAtIndexPath({0, from});
    platform::TableViewCell* target = table->cellForRowAtIndexPath({0, to});
    ASSERT_TRUE(source && target);
    platform::ImageView* grip = source->reorderControl();
    ASSERT_TRUE(WindowTaps::reachable(grip));
    QWidget* window = grip->window();
    QWindow* handle = window->windowHandle();
    const QPoint start = grip->mapTo(window, grip->rect().center());
    const QPoint end(start.x(), target->mapTo(window, target->rect().center()).y() + (to > from ? 4 : -4));
    QTest::mousePress(handle, Qt::LeftButton, {}, start);
    QTest::mouseMove(handle, (start + end) / 2);
    QTest::mouseMove(handle, end);
    QTest::mouseRelease(handle, Qt::LeftButton, {}, end);
    processEvents();
}

} // namespace TableTaps
