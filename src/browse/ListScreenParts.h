#pragma once

#include "platform/ui/TableView.h"

#include <QString>

#include <memory>

class CSTableViewIndex;
class Logitem;
class ShowItemCell;
struct ScreenContext;
class QRect;
class QWidget;

namespace platform {
class TableViewCell;
}

// Pieces every list screen draws the same way.
namespace ListScreenParts {

constexpr int rowHeight = 50;
constexpr int sectionHeaderHeight = 30;
// The letter index's column at the right edge of the item lists.
constexpr int letterIndexWidth = 20;
// The strip at a table's right edge where its scroll bar runs, and a point
// more, kept clear of the letters.
constexpr int scrollBarRoom = platform::TableView::ScrollIndicatorRoom + 1;

// A section header: the title in light grey, 15 points in, on the theme's
// header colour.
QWidget* sectionHeader(const ScreenContext& screens, const QString& title);

// An item row: its two texts, its category's icon, the arrow accessory.
void fillItemRow(const ScreenContext& screens, ShowItemCell* cell, const std::shared_ptr<Logitem>& item);

// Moves the row's arrow left of the letter index's column.
void keepArrowClearOfIndex(ShowItemCell* cell);

// Puts the letter index's column at the right edge of the table's frame,
// left of the table's scroll bar, above the table; the column keeps its
// height and top, which the letters set.
void placeLetterIndex(CSTableViewIndex* index, const QRect& tableFrame);

// Phone rows: the cell picture under the last row of a section only, the
// theme's selected colour behind a selected row.
void setPhoneRowBackground(const ScreenContext& screens, platform::TableViewCell* cell, bool lastRow);
// Tablet rows: the closing picture on the last row, the plain one on the others.
void setTabletRowBackground(platform::TableViewCell* cell, bool lastRow);

// The height of the window's screen in points; 480 without a window.
int screenHeight();

// The phone letter index's area and letter heights for the screen's height.
void sizeLetterIndex(CSTableViewIndex* index);

} // namespace ListScreenParts
