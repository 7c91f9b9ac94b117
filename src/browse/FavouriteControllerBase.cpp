#include "browse/FavouriteControllerBase.h"

#include "browse/ItemEditorOpener.h"
#include "browse/ListScreenParts.h"
#include "browse/ShowItemCell.h"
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

FavouriteControllerBase::FavouriteControllerBase(AppDelegate& app, QObject* parent)
    : ViewController(parent)
    , m_app(app)
    , m_logic(app)
{
}

platform::TableView* FavouriteControllerBase::myTableView()
{
    view();
    return m_tableView;
}

void FavouriteControllerBase::loadView()
{
    auto* root = new QWidget;
    root->resize(320, 480);
    setView(root);
    root->setAutoFillBackground(true);
    QPalette palette = root->palette();
    palette.setColor(QPalette::Window, m_app.appBgColor());
    root->setPalette(palette);
    m_tableView = new TableView(TableView::Style::Plain, root);
    m_tableView->setBackgroundColor(Qt::transparent);
    m_tableView->setSeparatorStyle(TableView::SeparatorStyle::None);
    m_tableView->setDataSource(this);
    m_tableView->setDelegate(this);
    layoutViews(root);
}

void FavouriteControllerBase::viewDidLoad()
{
    m_logic.m_isEdit = false;
    showEditMode(false);
    m_tableView->setEditing(false, false);
    initData();
}

void FavouriteControllerBase::initData()
{
    view();
    m_logic.initData();
    showState();
    m_tableView->reloadData();
}

void FavouriteControllerBase::doEidtTable()
{
    m_logic.doEidtTable();
    showEditMode(m_logic.m_isEdit);
    myTableView()->setEditing(m_logic.m_isEdit, true);
}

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
    ListScreenParts::fillItemRow(cell, m_logic.itemAt(indexPath.row));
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
    if (auto item = m_logic.removeFavourite(indexPath.row)) {
        favouriteRemoved(item);
        showState();
        m_tableView->reloadData();
    }
}

void FavouriteControllerBase::tableView_moveRowAtIndexPath_toIndexPath(platform::TableView*, const IndexPath& from,
                                                                       const IndexPath& to)
{
    if (m_logic.moveRow(from.row, to.row))
        m_tableView->reloadData();
}

IndexPath FavouriteControllerBase::tableView_targetIndexPathForMoveFromRowAtIndexPath_toProposedIndexPath(
    platform::TableView*, const IndexPath& from, const IndexPath& proposed)
{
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
    if (ItemEditorOpener* opener = ItemEditorOpener::shared())
        opener->openItem(this, item, QStringLiteral("Favorites"));
}

int FavouriteControllerBase::tableView_heightForRowAtIndexPath(platform::TableView*, const IndexPath&)
{
    return ListScreenParts::rowHeight;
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
    return clearView(15);
}
