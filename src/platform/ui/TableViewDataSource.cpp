/*
 * Supplies the answers of a data source that overrides only the required methods: one section, no
 * titles or side index, rows that can be edited but not moved, and edits and moves that change
 * nothing.
 */
#include "platform/ui/TableViewDataSource.h"

namespace platform {

int TableViewDataSource::numberOfSectionsInTableView(TableView*)
{
    return 1;
}

QString TableViewDataSource::tableView_titleForHeaderInSection(TableView*, int)
{
    return {};
}

QString TableViewDataSource::tableView_titleForFooterInSection(TableView*, int)
{
    return {};
}

QStringList TableViewDataSource::sectionIndexTitlesForTableView(TableView*)
{
    return {};
}

int TableViewDataSource::tableView_sectionForSectionIndexTitle_atIndex(TableView*, const QString&, int index)
{
    // Index entries map one to one onto sections, so position 2 gives section 2. An index that
    // skips sections needs an override.
    return index;
}

bool TableViewDataSource::tableView_canEditRowAtIndexPath(TableView*, const IndexPath&)
{
    return true;
}

void TableViewDataSource::tableView_commitEditingStyle_forRowAtIndexPath(TableView*, EditingStyle, const IndexPath&)
{
}

bool TableViewDataSource::tableView_canMoveRowAtIndexPath(TableView*, const IndexPath&)
{
    return false;
}

void TableViewDataSource::tableView_moveRowAtIndexPath_toIndexPath(TableView*, const IndexPath&, const IndexPath&)
{
}

} // namespace platform
