/*
 * Runs the category table for both device forms: it builds the view, maps table rows to
 * categories, and turns taps, deletes and drags into calls on the logic object. Row 0 of the
 * category section is the add row, so category i sits at row i + 1, and indexOfRow is the one
 * place that checks and undoes this shift. Subclasses supply cells, looks and the editor. While on
 * screen it also listens for sync notifications and reloads on each. Deleting takes two steps, a
 * question first and the work in the alert callback.
 */
#include "categories/SelCustmCateScreen.h"

#include "categories/CategoryTableParts.h"
#include "categories/EditCateScreen.h"
#include "shared/AlertRegistry.h"
#include "shared/ListCellLook.h"
#include "shared/SelCategoryDelegate_ipad.h"
#include "shared/Theme.h"
#include "platform/app/NotificationCenter.h"
#include "platform/app/Timer.h"
#include "platform/ui/AlertView.h"
#include "platform/ui/Color.h"
#include "platform/ui/TableView.h"
#include "shared/SyncNotification.h"

#include <QLabel>

using platform::IndexPath;
using platform::TableView;

namespace {

// Also the height of the add row's title label, so the two stay in step.
constexpr int kCustomRowHeight = 50;
constexpr int kDeleteCategoryQuestionTag = 1;

} // namespace

// categorySection is both the index of the category section and the number of sections before it.
SelCustmCateScreen::SelCustmCateScreen(const ScreenContext& screens, const RootHooks& root, int categorySection,
                                       QObject* parent)
    : ViewController(parent)
    , m_screens(screens)
    , m_root(root)
    , m_logic(screens.core)
    , m_categorySection(categorySection)
{
}

platform::TableView* SelCustmCateScreen::myTableView()
{
    // Loads the view if needed; the table does not exist before loadView.
    view();
    return m_tableView;
}

platform::TableViewCell* SelCustmCateScreen::addCategCell()
{
    view();
    return m_addCategCell;
}

void SelCustmCateScreen::loadView()
{
    QWidget* root = CategoryTableParts::makeRoot(Qt::transparent);
    setView(root);
    m_tableView = CategoryTableParts::makeTable(root, this, this);
    // The table stays in edit mode from viewDidLoad on, so without this a tap could not open a
    // category or the add row.
    m_tableView->setAllowsSelectionDuringEditing(true);

    // The view's until the table shows it, so it goes with the screen.
    m_addCategCell =
        new platform::TableViewCell(platform::TableViewCell::Style::Default, QStringLiteral("addCategCell"), root);
    m_addCategCell->hide();
    m_addCategCell->setObjectName(QStringLiteral("addCategCell"));
    auto* title = new QLabel(QStringLiteral("Add Category"), m_addCategCell->contentView());
    ListCellLook::styleMainLabel(title);
    title->setGeometry(15, 0, 250, kCustomRowHeight);
}

void SelCustmCateScreen::viewDidLayoutSubviews()
{
    if (m_tableView)
        m_tableView->setGeometry(view()->rect());
}

void SelCustmCateScreen::viewDidLoad()
{
    m_tableView->setEditing(true, false);
    initData();
}

void SelCustmCateScreen::viewWillAppear(bool animated)
{
    ViewController::viewWillAppear(animated);
    initData();
    // Removed before it is added, so a second appearance without a disappearance between them does
    // not register the observer twice.
    m_screens.notifications.removeObserver(this, syncNotificationName());
    m_screens.notifications.addObserver(this, syncNotificationName(), [this](const QVariant&) { initData(); });
}

void SelCustmCateScreen::viewDidDisappear(bool animated)
{
    ViewController::viewDidDisappear(animated);
    // Syncs that happen off screen go unheard; the reload in viewWillAppear catches up with them.
    m_screens.notifications.removeObserver(this, syncNotificationName());
}

void SelCustmCateScreen::initData()
{
    // The table is used below, so the view must be loaded even when a caller refreshes the list
    // early.
    view();
    m_logic.initData();
    m_tableView->reloadData();
    // A full refresh goes back to the top, including one caused by a sync.
    m_tableView->setContentOffset(QPoint(0, 0));
}

int SelCustmCateScreen::indexOfRow(const IndexPath& path) const
{
    // With 3 categories, rows 1 to 3 give 0 to 2; row 0, row 4 and rows of other sections give -1.
    if (path.section != m_categorySection || path.row < 1 || path.row > m_logic.count())
        return -1;
    return path.row - 1;
}

// A null category opens the editor for a new one. Without a chooser nothing is created, as there
// would be nothing to push the editor onto.
void SelCustmCateScreen::openEditor(const std::shared_ptr<Category_Plinvo>& category)
{
    SelCategoryDelegate_ipad* chooser = selector();
    if (!chooser)
        return;
    EditCateScreen* editor = makeEditor();
    editor->setEditCategory(category);
    // The cast gives null if the chooser does not also take saved categories.
    editor->setDelegate(dynamic_cast<DoSaveCategoryDelegate*>(chooser));
    chooser->pushViewController(editor);
}

int SelCustmCateScreen::numberOfSectionsInTableView(TableView*)
{
    return m_categorySection + 1;
}

int SelCustmCateScreen::tableView_numberOfRowsInSection(TableView*, int section)
{
    // One more than the categories, for the add row; a leading section has a single row.
    return section == m_categorySection ? m_logic.count() + 1 : 1;
}

platform::TableViewCell* SelCustmCateScreen::tableView_cellForRowAtIndexPath(TableView* tableView,
                                                                             const IndexPath& indexPath)
{
    platform::TableViewCell* cell = nullptr;
    if (indexPath.section != m_categorySection) {
        cell = leadingRow(indexPath.section);
    } else if (indexPath.row == 0) {
        // The same cell each time, not a reused one, but styled again because its look may depend
        // on the category count.
        cell = m_addCategCell;
        styleAddRow(cell);
    } else {
        cell = categoryRow(tableView, indexPath.row - 1);
    }
    // The row pictures are see-through; under them lies the picture behind the list.
    cell->setBackgroundColor(platform::Color::clear());
    return cell;
}

void SelCustmCateScreen::tableView_didSelectRowAtIndexPath(TableView* tableView, const IndexPath& indexPath)
{
    tableView->deselectRowAtIndexPath(indexPath, true);
    if (indexPath.section != m_categorySection)
        return;
    if (indexPath.row == 0) {
        openEditor(nullptr);
        return;
    }
    if (const auto category = m_logic.categoryAt(indexOfRow(indexPath)))
        openEditor(category);
}

bool SelCustmCateScreen::tableView_canEditRowAtIndexPath(TableView*, const IndexPath& indexPath)
{
    // Only category rows pass, so the add row and a leading row can be neither deleted nor
    // dragged.
    return indexOfRow(indexPath) >= 0;
}

bool SelCustmCateScreen::tableView_canMoveRowAtIndexPath(TableView* tableView, const IndexPath& indexPath)
{
    return tableView_canEditRowAtIndexPath(tableView, indexPath);
}

platform::EditingStyle SelCustmCateScreen::tableView_editingStyleForRowAtIndexPath(TableView* tableView,
                                                                                   const IndexPath& indexPath)
{
    return tableView_canEditRowAtIndexPath(tableView, indexPath) ? platform::EditingStyle::Delete
                                                                  : platform::EditingStyle::None;
}

void SelCustmCateScreen::tableView_commitEditingStyle_forRowAtIndexPath(TableView*, platform::EditingStyle,
                                                                        const IndexPath& indexPath)
{
    // Holds the category itself, not its row: the answer comes later, and a sync may have rebuilt
    // the list by then.
    m_editCategory = m_logic.categoryAt(indexOfRow(indexPath));
    if (!m_editCategory)
        return;
    auto* alert = new platform::AlertView(
        QStringLiteral("Notice"),
        QStringLiteral("Delete this category will also delete all items associated with it. Are you sure to proceed?"),
        this, QStringLiteral("Cancel"), {QStringLiteral("Delete")});
    alert->setProperty("tag", kDeleteCategoryQuestionTag);
    alert->show();
    m_screens.alerts.setClose_PopView(alert);
}

void SelCustmCateScreen::alertView_clickedButtonAtIndex(platform::AlertView* alertView, int buttonIndex)
{
    // Taken and cleared before the checks, so Cancel also forgets the category and a later answer
    // can't act on it.
    const auto category = m_editCategory;
    m_editCategory = nullptr;
    if (alertView->property("tag").toInt() != kDeleteCategoryQuestionTag || buttonIndex != 1 || !category)
        return;
    m_logic.deleteCategory(category);
    // The logic has already rebuilt its lists, so reloading the table is enough and avoids the
    // jump to the top that initData makes.
    m_tableView->reloadData();
    afterDelete();
}

IndexPath SelCustmCateScreen::tableView_targetIndexPathForMoveFromRowAtIndexPath_toProposedIndexPath(
    TableView* tableView, const IndexPath& from, const IndexPath& proposed)
{
    // A drop on the add row or outside the category section sends the row back to where it
    // started.
    return tableView_canMoveRowAtIndexPath(tableView, proposed) ? proposed : from;
}

void SelCustmCateScreen::tableView_moveRowAtIndexPath_toIndexPath(TableView*, const IndexPath& from, const IndexPath& to)
{
    // Table rows become list positions here, so a drag from row 3 to row 1 calls moveCategory(2,
    // 0). The reload below waits until this callback has returned, so the table can finish its own
    // move first.
    const int source = indexOfRow(from);
    const int target = indexOfRow(to);
    if (source >= 0 && target >= 0)
        m_logic.moveCategory(source, target);
    // The table shows the stored order, also when the save failed.
    platform::Timer::performAfterDelay(0, this, [this] { m_tableView->reloadData(); });
}

// Holds for every row unless a subclass overrides it, as the phone does for its taller header row.
int SelCustmCateScreen::tableView_heightForRowAtIndexPath(TableView*, const IndexPath&)
{
    return kCustomRowHeight;
}
