/*
 * Lists the stored bookmarks in a table and hands a tapped one to the delegate. The list is read
 * from the store when the view loads; after that the table callbacks work on m_bookmarksArray, and
 * a delete or a move changes it first and then writes it back whole. The table's edit mode decides
 * what a tap does and which right bar button shows, so showEditButton must run after a change of
 * that mode.
 */
#include "browser/ViewBookmarkViewController.h"

#include "browser/BookmarkCell.h"
#include "browser/EditBookmarkViewController.h"
#include "browser/ViewBookmarkDelegate.h"
#include "core/AppCore.h"
#include "platform/app/Device.h"
#include "platform/ui/BarButtonItem.h"
#include "platform/ui/Color.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/NavigationItem.h"
#include "platform/ui/TableView.h"
#include "shared/ScreenContext.h"
#include "shared/Theme.h"

#include <QLabel>

using platform::IndexPath;
using platform::TableView;

namespace {

constexpr int kBookmarkHeaderHeight = 10;

} // namespace

ViewBookmarkViewController::ViewBookmarkViewController(ScreenContext& screens, QObject* parent)
    : platform::ViewController(parent)
    , m_screens(screens)
    , m_store(screens.core.defaults())
{
}

void ViewBookmarkViewController::loadView()
{
    auto* root = platform::Color::filledView(nullptr, m_screens.theme.appBgColor());
    root->resize(320, 400);
    m_table = new TableView(TableView::Style::Plain, root);
    m_table->setGeometry(root->rect());
    m_table->setSeparatorColor(m_screens.theme.tableLineColor());
    m_table->setBackgroundColor(m_screens.theme.appBgColor());
    // Lets taps through in edit mode, where a selected row opens its edit form.
    m_table->setAllowsSelectionDuringEditing(true);
    m_table->setDataSource(this);
    m_table->setDelegate(this);
    setView(root);
}

platform::TableView* ViewBookmarkViewController::table()
{
    // view() comes first: the table is made in loadView, so m_table is null until the view has
    // loaded.
    view();
    return m_table;
}

void ViewBookmarkViewController::viewDidLoad()
{
    m_bookmarksArray = m_store.read();
    navigationItem()->setTitle(QStringLiteral("Bookmarks"));
    if (platform::Device::isPhone()) {
        navigationItem()->setLeftBarButtonItem(
            new platform::BarButtonItem(QStringLiteral("Cancel"), [this] { doneButtonAction(); }));
    }
    showEditButton();
}

void ViewBookmarkViewController::showEditButton()
{
    // Title and style follow the table's mode at this moment; a button made earlier does not
    // change by itself.
    const bool editing = m_table->isEditing();
    auto* button = new platform::BarButtonItem(editing ? QStringLiteral("Done") : QStringLiteral("Edit"),
                                               [this] { editButtonAction(); });
    if (editing)
        button->setStyle(platform::BarButtonItem::Style::Done);
    // The tablet's Edit does nothing on an empty list; the phone's stays on and does nothing.
    if (platform::Device::isTablet() && !editing)
        button->setEnabled(!m_bookmarksArray.isEmpty());
    navigationItem()->setRightBarButtonItem(button);
}

void ViewBookmarkViewController::viewWillAppear(bool)
{
    // The array may have changed through bookmarksArray() while another screen was on top, so the
    // rows are filled from it again.
    m_table->reloadData();
}

void ViewBookmarkViewController::viewDidLayoutSubviews()
{
    // The table fills the screen at every size it is given.
    m_table->setGeometry(view()->rect());
}

void ViewBookmarkViewController::doneButtonAction()
{
    if (ViewBookmarkDelegate* delegate = m_delegate.get())
        delegate->dismissViewBookmMarkViewController(this);
}

void ViewBookmarkViewController::editButtonAction()
{
    // An empty list cannot enter edit mode, but it can still leave it.
    if (m_bookmarksArray.isEmpty() && !m_table->isEditing())
        return;
    m_table->setEditing(!m_table->isEditing(), true);
    showEditButton();
}

void ViewBookmarkViewController::saveBookmarks()
{
    m_store.write(m_bookmarksArray);
}

int ViewBookmarkViewController::tableView_numberOfRowsInSection(TableView*, int)
{
    return int(m_bookmarksArray.size());
}

platform::TableViewCell* ViewBookmarkViewController::tableView_cellForRowAtIndexPath(TableView* tableView,
                                                                                    const IndexPath& indexPath)
{
    BookmarkCell* cell = BookmarkCell::dequeueOrMake(tableView, m_screens.theme);
    // value() answers a row outside the list with a default bookmark, where at() would assert.
    cell->nameLabel()->setText(m_bookmarksArray.value(indexPath.row).name);
    return cell;
}

bool ViewBookmarkViewController::tableView_canEditRowAtIndexPath(TableView*, const IndexPath&)
{
    return true;
}

// A commit removes the row whatever the editing style; a row outside the list is ignored.
void ViewBookmarkViewController::tableView_commitEditingStyle_forRowAtIndexPath(TableView* tableView,
                                                                               platform::EditingStyle,
                                                                               const IndexPath& indexPath)
{
    if (indexPath.row < 0 || indexPath.row >= m_bookmarksArray.size())
        return;
    // The array shrinks before the table is told, so the row count the table can ask for already
    // lacks the deleted row.
    m_bookmarksArray.removeAt(indexPath.row);
    tableView->deleteRowsAtIndexPaths({indexPath}, true);
    saveBookmarks();
    // With the last row gone edit mode ends, and the button is made again so that it reads Edit.
    if (m_bookmarksArray.isEmpty()) {
        tableView->setEditing(false, true);
        showEditButton();
    }
}

bool ViewBookmarkViewController::tableView_canMoveRowAtIndexPath(TableView*, const IndexPath&)
{
    return true;
}

void ViewBookmarkViewController::tableView_moveRowAtIndexPath_toIndexPath(TableView*, const IndexPath& from,
                                                                         const IndexPath& to)
{
    if (from.row < 0 || from.row >= m_bookmarksArray.size())
        return;
    const BookmarkObject moved = m_bookmarksArray.takeAt(from.row);
    // to.row counts in the list without the moved row. With three rows, moving 0 to 2 leaves two
    // after takeAt, and the insert at 2 puts the bookmark last; qBound holds other targets between
    // 0 and the size.
    m_bookmarksArray.insert(qBound(0, to.row, int(m_bookmarksArray.size())), moved);
    saveBookmarks();
}

int ViewBookmarkViewController::tableView_heightForHeaderInSection(TableView*, int)
{
    return kBookmarkHeaderHeight;
}

QWidget* ViewBookmarkViewController::tableView_viewForHeaderInSection(TableView*, int)
{
    return platform::Color::filledView(nullptr, platform::Color::clear());
}

void ViewBookmarkViewController::tableView_didSelectRowAtIndexPath(TableView* tableView, const IndexPath& indexPath)
{
    // The deselection is animated in normal mode and immediate in edit mode.
    tableView->deselectRowAtIndexPath(indexPath, !tableView->isEditing());
    if (indexPath.row < 0 || indexPath.row >= m_bookmarksArray.size())
        return;
    if (tableView->isEditing()) {
        auto* form = new EditBookmarkViewController(m_screens);
        form->setBookmark(indexPath.row);
        form->setViewBookView(this);
        navigationController()->pushViewController(form, true);
        return;
    }
    // Copied before the delegate is called, so the address does not depend on the array while the
    // browser reacts.
    const QUrl url = m_bookmarksArray.at(indexPath.row).url;
    if (ViewBookmarkDelegate* delegate = m_delegate.get()) {
        delegate->openThisURL(url);
        delegate->dismissViewBookmMarkViewController(this);
    }
}
