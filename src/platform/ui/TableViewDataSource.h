#pragma once

#include "platform/ui/IndexPath.h"
#include "platform/ui/TableViewCell.h"

#include <QString>
#include <QStringList>

namespace platform {

class TableView;

// What a table shows: sections, rows, their cells and titles, and what the
// user may edit. Cells returned become the table's.
class TableViewDataSource
{
public:
    virtual ~TableViewDataSource() = default;

    virtual int numberOfSectionsInTableView(TableView* tableView);
    virtual int tableView_numberOfRowsInSection(TableView* tableView, int section) = 0;
    virtual TableViewCell* tableView_cellForRowAtIndexPath(TableView* tableView, const IndexPath& indexPath) = 0;

    virtual QString tableView_titleForHeaderInSection(TableView* tableView, int section);
    virtual QString tableView_titleForFooterInSection(TableView* tableView, int section);
    virtual QStringList sectionIndexTitlesForTableView(TableView* tableView);
    // The section a tap on the side index at position index shows.
    virtual int tableView_sectionForSectionIndexTitle_atIndex(TableView* tableView, const QString& title, int index);

    virtual bool tableView_canEditRowAtIndexPath(TableView* tableView, const IndexPath& indexPath);
    // The user confirmed a delete, or tapped an insert control.
    virtual void tableView_commitEditingStyle_forRowAtIndexPath(TableView* tableView, EditingStyle style,
                                                               const IndexPath& indexPath);
    virtual bool tableView_canMoveRowAtIndexPath(TableView* tableView, const IndexPath& indexPath);
    // The user dragged a row from one place to another; `to` counts rows
    // as they stand after the move.
    virtual void tableView_moveRowAtIndexPath_toIndexPath(TableView* tableView, const IndexPath& from,
                                                         const IndexPath& to);
};

} // namespace platform
