/*
 * Gives a delegate that overrides nothing a neutral part in the table's work: sizes and section
 * views are left to the table, notifications have no effect, and a dragged row keeps its proposed
 * place.
 */
#include "platform/ui/TableViewDelegate.h"

namespace platform {

int TableViewDelegate::tableView_heightForRowAtIndexPath(TableView*, const IndexPath&)
{
    return -1;
}

int TableViewDelegate::tableView_heightForHeaderInSection(TableView*, int)
{
    return -1;
}

int TableViewDelegate::tableView_heightForFooterInSection(TableView*, int)
{
    return -1;
}

QWidget* TableViewDelegate::tableView_viewForHeaderInSection(TableView*, int)
{
    return nullptr;
}

QWidget* TableViewDelegate::tableView_viewForFooterInSection(TableView*, int)
{
    return nullptr;
}

void TableViewDelegate::tableView_willDisplayCell_forRowAtIndexPath(TableView*, TableViewCell*, const IndexPath&)
{
}

void TableViewDelegate::scrollViewWillBeginDragging(TableView*)
{
}

void TableViewDelegate::tableView_didSelectRowAtIndexPath(TableView*, const IndexPath&)
{
}

void TableViewDelegate::tableView_didDeselectRowAtIndexPath(TableView*, const IndexPath&)
{
}

EditingStyle TableViewDelegate::tableView_editingStyleForRowAtIndexPath(TableView*, const IndexPath&)
{
    // A row that should insert needs an override. The choice matters for the flow: an insert
    // control commits on its tap, while delete first shows a confirmation button.
    return EditingStyle::Delete;
}

IndexPath TableViewDelegate::tableView_targetIndexPathForMoveFromRowAtIndexPath_toProposedIndexPath(
    TableView*, const IndexPath&, const IndexPath& proposed)
{
    return proposed;
}

} // namespace platform
