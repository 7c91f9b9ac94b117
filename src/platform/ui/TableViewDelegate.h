#pragma once

#include "platform/ui/IndexPath.h"
#include "platform/ui/TableViewCell.h"

class QWidget;

namespace platform {

class TableView;

// How a table lays out and what happens on taps. Heights of -1 (the
// default) leave the table's own choice; views returned become the table's.
class TableViewDelegate
{
public:
    virtual ~TableViewDelegate() = default;

    virtual int tableView_heightForRowAtIndexPath(TableView* tableView, const IndexPath& indexPath);
    virtual int tableView_heightForHeaderInSection(TableView* tableView, int section);
    virtual int tableView_heightForFooterInSection(TableView* tableView, int section);
    virtual QWidget* tableView_viewForHeaderInSection(TableView* tableView, int section);
    virtual QWidget* tableView_viewForFooterInSection(TableView* tableView, int section);

    virtual void tableView_willDisplayCell_forRowAtIndexPath(TableView* tableView, TableViewCell* cell,
                                                            const IndexPath& indexPath);
    virtual void tableView_didSelectRowAtIndexPath(TableView* tableView, const IndexPath& indexPath);
    virtual void tableView_didDeselectRowAtIndexPath(TableView* tableView, const IndexPath& indexPath);

    // The person starts to scroll the rows (a drag of the indicator, the wheel).
    virtual void scrollViewWillBeginDragging(TableView* tableView);

    virtual EditingStyle tableView_editingStyleForRowAtIndexPath(TableView* tableView, const IndexPath& indexPath);
    // Where a dragged row may land; the default takes the proposed place.
    virtual IndexPath tableView_targetIndexPathForMoveFromRowAtIndexPath_toProposedIndexPath(
        TableView* tableView, const IndexPath& from, const IndexPath& proposed);
};

} // namespace platform
