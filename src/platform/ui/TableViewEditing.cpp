// What the user does to a table: tapping rows, deleting and reordering them
// in editing mode, and the selection.
#include "platform/ui/TableView.h"

#include "platform/ui/PressCatcher.h"
#include "platform/ui/TableViewDataSource.h"
#include "platform/ui/TableViewDelegate.h"

#include <QScrollBar>

namespace platform {

void TableView::selectRowAtIndexPath(const IndexPath& path, bool animated, ScrollPosition position)
{
    ensureLoaded();
    if (!m_layout.contains(path))
        return;
    // Selecting the row that is already selected skips this step, so its cell is not switched off
    // and on again. An old row without a cell needs no update.
    if (m_selected && *m_selected != path) {
        if (TableViewCell* old = m_visibleCells.value(*m_selected))
            old->setSelected(false, animated);
    }
    m_selected = path;
    if (position != ScrollPosition::None)
        scrollToRowAtIndexPath(path, position, animated);
    // Looked up only after the scroll, because scrolling lays out the rows again and the map may
    // hold other cells by then.
    if (TableViewCell* cell = m_visibleCells.value(path))
        cell->setSelected(true, animated);
}

void TableView::deselectRowAtIndexPath(const IndexPath& path, bool animated)
{
    if (m_selected != path)
        return;
    m_selected.reset();
    if (TableViewCell* cell = m_visibleCells.value(path))
        cell->setSelected(false, animated);
}

void TableView::setEditing(bool editing, bool animated)
{
    ensureLoaded();
    if (m_editing == editing)
        return;
    m_editing = editing;
    // A pending confirmation does not outlive a change of mode, so it is dropped before the cells
    // are configured.
    m_confirmingDelete.reset();
    m_deleteGuard->stop();
    for (auto it = m_visibleCells.begin(); it != m_visibleCells.end(); ++it) {
        if (it.value())
            configureCell(it.value(), it.key(), animated);
    }
}

TableViewCell* TableView::senderCell() const
{
    // Works only inside a slot that a cell's signal has called; sender() is null on a direct call.
    return qobject_cast<TableViewCell*>(sender());
}

void TableView::hideDeleteConfirmation()
{
    if (!m_confirmingDelete)
        return;
    if (TableViewCell* cell = m_visibleCells.value(*m_confirmingDelete))
        cell->setShowsDeleteConfirmation(false);
    m_confirmingDelete.reset();
    m_deleteGuard->stop();
}

void TableView::onCellTapped()
{
    const std::optional<IndexPath> path = indexPathForCell(senderCell());
    if (!path)
        return;
    // While a confirmation is open, a tap on any row just closes it and selects nothing.
    if (m_confirmingDelete) {
        hideDeleteConfirmation();
        return;
    }
    if (!m_allowsSelection || (m_editing && !m_allowsSelectionDuringEditing))
        return;
    // The selection is in place before the delegate hears of it, so the delegate can deselect the
    // row from its callback.
    selectRowAtIndexPath(*path, false);
    if (m_delegate)
        m_delegate->tableView_didSelectRowAtIndexPath(this, *path);
}

void TableView::onEditingControlTapped()
{
    TableViewCell* cell = senderCell();
    const std::optional<IndexPath> path = indexPathForCell(cell);
    if (!path || !m_dataSource)
        return;
    if (cell->editingStyle() == EditingStyle::Insert) {
        m_dataSource->tableView_commitEditingStyle_forRowAtIndexPath(this, EditingStyle::Insert, *path);
        return;
    }
    // Compared before hiding, which resets m_confirmingDelete. A second tap on the same control
    // therefore closes the confirmation instead of opening it again.
    const bool same = m_confirmingDelete == path;
    hideDeleteConfirmation();
    if (!same) {
        m_confirmingDelete = path;
        cell->setShowsDeleteConfirmation(true);
        // The guard gets a lookup rather than a button pointer, so each call finds the cell that
        // stands for the path at that moment, or null when there is none.
        m_deleteGuard->start([this]() -> QWidget* {
            TableViewCell* shown = m_confirmingDelete ? m_visibleCells.value(*m_confirmingDelete) : nullptr;
            return shown ? shown->deleteConfirmationButton() : nullptr;
        });
    }
}

void TableView::onDeleteConfirmed()
{
    const std::optional<IndexPath> path = indexPathForCell(senderCell());
    if (!path || !m_dataSource)
        return;
    // Closed before the commit, since the data source may change the rows and the stored path
    // could then name a different one.
    hideDeleteConfirmation();
    m_dataSource->tableView_commitEditingStyle_forRowAtIndexPath(this, EditingStyle::Delete, *path);
}

void TableView::onReorderPressed(const QPoint& globalPos)
{
    TableViewCell* cell = senderCell();
    const std::optional<IndexPath> path = indexPathForCell(cell);
    if (!path)
        return;
    hideDeleteConfirmation();
    m_dragging = path;
    // Keeps the grabbed spot under the pointer: a press at content y 130 on a cell at 100 stores
    // 30, and a later pointer y of 175 puts the cell's top at 145.
    m_dragGrabOffset = m_content->mapFromGlobal(globalPos).y() - cell->y();
    cell->raise();
}

void TableView::onReorderMoved(const QPoint& globalPos)
{
    if (!m_dragging)
        return;
    if (TableViewCell* cell = m_visibleCells.value(*m_dragging)) {
        const int y = m_content->mapFromGlobal(globalPos).y() - m_dragGrabOffset;
        // Holds the cell inside the content: with a height of 500 and a cell of 44, its top stays
        // within 0 to 456. The inner qMax keeps the upper bound from going negative.
        cell->move(0, qBound(0, y, qMax(0, m_layout.contentHeight() - cell->height())));
    }
}

void TableView::onReorderReleased(const QPoint& globalPos)
{
    if (!m_dragging)
        return;
    const IndexPath from = *m_dragging;
    m_dragging.reset();
    // The drop place follows the pointer's y, not the top of the dragged cell, and the delegate
    // may still redirect it.
    IndexPath to = m_layout.dropTarget(from, m_content->mapFromGlobal(globalPos).y());
    if (m_delegate)
        to = m_delegate->tableView_targetIndexPathForMoveFromRowAtIndexPath_toProposedIndexPath(this, from, to);
    // Saved so the reload cannot lose the scroll position. The reload runs even when the row did
    // not change place, as the dragged cell has to return to its slot.
    const int offset = verticalScrollBar()->value();
    if (to != from && m_dataSource)
        m_dataSource->tableView_moveRowAtIndexPath_toIndexPath(this, from, to);
    // The data source holds the new order; show it.
    reloadData();
    setContentOffset(QPoint(0, offset));
}

} // namespace platform
