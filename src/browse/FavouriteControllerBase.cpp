/*
 * Drives the favourites table from FavouriteLogic and leaves the device-specific look to virtual
 * hooks. Loading goes from the logic's array to showState and then to the table, so the hook and
 * the rows see the same list. Edit mode is one flag in the logic, read by the edit, move and style
 * answers. Removals and moves go through the logic first, and the table is redrawn from whatever
 * array it then holds.
 */
#include "browse/FavouriteControllerBase.h"
#include "browse/BrowseContext.h"

#include "browse/ItemEditorOpener.h"
#include "browse/ListScreenParts.h"
#include "shared/ShowItemCell.h"
#include "platform/ui/TableView.h"

using platform::EditingStyle;
using platform::IndexPath;
using platform::TableView;

namespace {

QWidget* clearView(int height)
{
    auto* view = new QWidget;
    view->resize(320, height);
    return view;
}

} // namespace

FavouriteControllerBase::FavouriteControllerBase(BrowseContext& browse, QObject* parent)
    : ListScreenController(browse, parent)
    , m_logic(browse.screens.core)
{
}

void FavouriteControllerBase::viewDidLoad()
{
    // The flag, the device's edit control and the table are all reset together so that they agree
    // when the screen starts.
    m_logic.m_isEdit = false;
    showEditMode(false);
    myTableView()->setEditing(false, false);
    initData();
}

void FavouriteControllerBase::initData()
{
    // Asks for the view first, because showState may use widgets that layoutViews creates.
    view();
    m_logic.initData();
    showState();
    myTableView()->reloadData();
}

void FavouriteControllerBase::doEidtTable()
{
    // Must come first: the two calls below read m_isEdit.
    m_logic.doEidtTable();
    showEditMode(m_logic.m_isEdit);
    myTableView()->setEditing(m_logic.m_isEdit, true);
}

// Does nothing by default; the tablet list overrides it to tell the opener.
void FavouriteControllerBase::favouriteRemoved(const std::shared_ptr<Logitem>&) {}

int FavouriteControllerBase::tableView_numberOfRowsInSection(platform::TableView*, int)
{
    return int(m_logic.favouritArray().size());
}

platform::TableViewCell* FavouriteControllerBase::tableView_cellForRowAtIndexPath(platform::TableView* tableView,
                                                                                 const IndexPath& indexPath)
{
    ShowItemCell* cell = ShowItemCell::dequeueOrMake(tableView);
    cell->setFlag(false);
    ListScreenParts::fillItemRow(m_browse.screens, cell, m_logic.itemAt(indexPath.row));
    // The last row is found by count: with 5 favourites, row 4 gets true.
    styleRow(cell, size_t(indexPath.row) + 1 == m_logic.favouritArray().size());
    return cell;
}

bool FavouriteControllerBase::tableView_canEditRowAtIndexPath(platform::TableView*, const IndexPath&)
{
    return m_logic.m_isEdit;
}

bool FavouriteControllerBase::tableView_canMoveRowAtIndexPath(platform::TableView*, const IndexPath&)
{
    return m_logic.m_isEdit;
}

void FavouriteControllerBase::tableView_commitEditingStyle_forRowAtIndexPath(platform::TableView*, EditingStyle,
                                                                             const IndexPath& indexPath)
{
    // The style is not looked at: a commit means un-favourite. A null result, from a bad row or a
    // failed save, skips the hook, but the table is still reloaded from the logic's array.
    if (auto item = m_logic.removeFavourite(indexPath.row))
        favouriteRemoved(item);
    showState();
    myTableView()->reloadData();
}

void FavouriteControllerBase::tableView_moveRowAtIndexPath_toIndexPath(platform::TableView*, const IndexPath& from,
                                                                       const IndexPath& to)
{
    // False means the move was refused, outside edit mode or with a row out of range, and the
    // array is untouched.
    if (m_logic.moveRow(from.row, to.row))
        myTableView()->reloadData();
}

IndexPath FavouriteControllerBase::tableView_targetIndexPathForMoveFromRowAtIndexPath_toProposedIndexPath(
    platform::TableView*, const IndexPath& from, const IndexPath& proposed)
{
    // Outside edit mode the row's own position is returned, so it stays where it is.
    return m_logic.m_isEdit ? proposed : from;
}

EditingStyle FavouriteControllerBase::tableView_editingStyleForRowAtIndexPath(platform::TableView*, const IndexPath&)
{
    return m_logic.m_isEdit ? EditingStyle::Delete : EditingStyle::None;
}

void FavouriteControllerBase::tableView_didSelectRowAtIndexPath(platform::TableView* tableView,
                                                                const IndexPath& indexPath)
{
    tableView->deselectRowAtIndexPath(indexPath, true);
    auto item = m_logic.itemAt(indexPath.row);
    if (!item)
        return;
    // Without an opener the tap only deselects the row.
    if (ItemEditorOpener* opener = m_browse.opener)
        opener->openItem(this, item, QStringLiteral("Favorites"));
}

int FavouriteControllerBase::tableView_heightForHeaderInSection(platform::TableView*, int)
{
    return 0;
}

QWidget* FavouriteControllerBase::tableView_viewForHeaderInSection(platform::TableView*, int)
{
    return clearView(0);
}

int FavouriteControllerBase::tableView_heightForFooterInSection(platform::TableView*, int)
{
    return 15;
}

QWidget* FavouriteControllerBase::tableView_viewForFooterInSection(platform::TableView*, int)
{
    // Same height as tableView_heightForFooterInSection returns; change both together.
    return clearView(15);
}
