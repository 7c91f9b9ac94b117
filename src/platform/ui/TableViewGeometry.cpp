// Where rows and sections of a table lie, which of them are in sight, and
// scrolling to them.
#include "platform/ui/TableView.h"

#include <QScrollBar>

namespace platform {

int TableView::numberOfSections()
{
    ensureLoaded();
    return m_layout.numberOfSections();
}

int TableView::numberOfRowsInSection(int section)
{
    ensureLoaded();
    return m_layout.numberOfRows(section);
}

TableViewCell* TableView::cellForRowAtIndexPath(const IndexPath& path)
{
    ensureLoaded();
    // Null when the row has no cell at the moment; none is created here.
    return m_visibleCells.value(path);
}

std::optional<IndexPath> TableView::indexPathForCell(const TableViewCell* cell) const
{
    // The map is keyed by path, so finding a cell means walking it. A cell that is not in the map
    // gives no path.
    for (auto it = m_visibleCells.cbegin(); it != m_visibleCells.cend(); ++it) {
        if (it.value() == cell)
            return it.key();
    }
    return std::nullopt;
}

std::optional<IndexPath> TableView::indexPathForRowAtPoint(const QPoint& contentPoint)
{
    ensureLoaded();
    // Only the height of the point counts; x is ignored.
    return m_layout.indexPathAt(contentPoint.y());
}

QList<TableViewCell*> TableView::visibleCells() const
{
    QList<TableViewCell*> cells;
    // The map may also hold cells outside the viewport, so each is tested against it. A row that
    // merely touches the edge is left out: with the scroll at 44, a cell from 0 to 43 does not
    // intersect.
    const QRect sight(0, verticalScrollBar()->value(), contentWidth(), viewport()->height());
    for (const auto& cell : m_visibleCells) {
        if (cell && cell->geometry().intersects(sight))
            cells << cell;
    }
    return cells;
}

QList<IndexPath> TableView::indexPathsForVisibleRows() const
{
    const int top = verticalScrollBar()->value();
    // Worked out from the layout instead of the cells, so it does not depend on which cells exist.
    return m_layout.rowsIn(top, top + viewport()->height());
}

QRect TableView::rectForSection(int section)
{
    ensureLoaded();
    return QRect(0, m_layout.sectionTop(section), contentWidth(), m_layout.sectionHeight(section));
}

QRect TableView::rectForRowAtIndexPath(const IndexPath& path)
{
    ensureLoaded();
    if (!m_layout.contains(path))
        return {};
    return QRect(0, m_layout.rowTop(path), contentWidth(), m_layout.rowHeight(path));
}

QRect TableView::rectForHeaderInSection(int section)
{
    ensureLoaded();
    return QRect(0, m_layout.headerTop(section), contentWidth(), m_layout.headerHeight(section));
}

QRect TableView::rectForFooterInSection(int section)
{
    ensureLoaded();
    return QRect(0, m_layout.footerTop(section), contentWidth(), m_layout.footerHeight(section));
}

QWidget* TableView::headerViewForSection(int section) const
{
    return m_headers.value(section);
}

QWidget* TableView::footerViewForSection(int section) const
{
    return m_footers.value(section);
}

void TableView::scrollToRowAtIndexPath(const IndexPath& path, ScrollPosition position, bool animated)
{
    ensureLoaded();
    if (!m_layout.contains(path))
        return;
    const int top = m_layout.rowTop(path);
    const int height = m_layout.rowHeight(path);
    // The strip under the bottom inset does not count as sight, so a row aligned to the bottom
    // ends above it.
    const int sight = viewport()->height() - m_bottomInset;
    const int current = verticalScrollBar()->value();
    int y = current;
    switch (position) {
    case ScrollPosition::Top:
        y = top;
        break;
    case ScrollPosition::Middle:
        // For a row at 400 of height 40 and a sight of 300, y becomes 270, leaving 130 above and
        // below the row.
        y = top - (sight - height) / 2;
        break;
    case ScrollPosition::Bottom:
        y = top + height - sight;
        break;
    case ScrollPosition::None:
        // Scrolls as little as possible, and not at all for a row in full sight. With the scroll
        // at 100 and a sight of 300, a row from 380 to 420 moves it to 120.
        if (top < current)
            y = top;
        else if (top + height > current + sight)
            y = top + height - sight;
        break;
    }
    setContentOffset(QPoint(0, y), animated);
}

QPoint TableView::contentOffset() const
{
    return QPoint(0, verticalScrollBar()->value());
}

void TableView::setContentOffset(const QPoint& offset, bool animated)
{
    Q_UNUSED(animated)
    ensureLoaded();
    // The scroll bar clamps the value to its range, so callers may pass a negative y or one past
    // the end. The jump is immediate whatever animated says.
    verticalScrollBar()->setValue(offset.y());
    // Called directly because the scroll bar reports nothing when its value stays the same.
    layoutVisible();
}

QSize TableView::contentSize()
{
    ensureLoaded();
    return QSize(contentWidth(), m_layout.contentHeight());
}

} // namespace platform
