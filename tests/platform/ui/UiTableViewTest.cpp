/*
 * Puts table views in a shown window and checks both what they display and what they tell their
 * data source and delegate. The sources hold the model: the table asks them for counts, cells and
 * heights, and calls them back on taps, deletes, moves and scrolls, which they log or count for
 * the assertions. Taps and wheel turns go through the window helpers, so they take the path of a
 * user's input. A source has to change its model in step with the table, or the row numbers of the
 * two drift apart.
 */
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/SectionIndexView.h"
#include "platform/ui/TableView.h"
#include "platform/ui/TableViewDataSource.h"
#include "platform/ui/TableViewDelegate.h"
#include "platform/ui/TextField.h"
#include "platform/ui/Window.h"

#include "WindowGestures.h"
#include "WindowTaps.h"

#include <QLabel>
#include <QScrollBar>
#include <QWheelEvent>
#include <QTest>
#include <gtest/gtest.h>

using namespace platform;

namespace {

// Sections of named rows that the user may delete and reorder; it keeps its
// own model in step, as a screen would.
class FruitSource : public TableViewDataSource, public TableViewDelegate
{
public:
    QStringList titles{"Fruit", "Vegetables"};
    // The outer index is the section and the inner one the row; the number of sections is taken
    // from here, not from titles.
    QList<QStringList> rows{{"Apple", "Banana", "Cherry"}, {"Leek", "Onion"}};
    QList<IndexPath> selected;
    QList<IndexPath> deleted;
    QList<std::pair<IndexPath, IndexPath>> moves;
    int cellsMade = 0;
    bool movable = true;
    bool withFields = false;

    int numberOfSectionsInTableView(TableView*) override { return int(rows.size()); }
    int tableView_numberOfRowsInSection(TableView*, int section) override { return int(rows[section].size()); }
    // value() gives an empty string for a section that has no title, where indexing would run past
    // the list.
    QString tableView_titleForHeaderInSection(TableView*, int section) override { return titles.value(section); }

    TableViewCell* tableView_cellForRowAtIndexPath(TableView* table, const IndexPath& path) override
    {
        // A cell is built only when none waits for reuse. A reused one still carries the texts of
        // its former row, so all of them are set again below for each request.
        TableViewCell* cell = table->dequeueReusableCellWithIdentifier("Fruit");
        if (!cell) {
            cell = new TableViewCell(TableViewCell::Style::Subtitle, "Fruit");
            ++cellsMade;
        }
        // Looked up on reused cells too, since withFields can be switched on after cells were made
        // without a field. The object name keeps a cell that already has one from getting a
        // second.
        if (withFields && !cell->findChild<TextField*>("field")) {
            auto* field = new TextField(cell->contentView());
            field->setObjectName("field");
            field->setGeometry(120, 8, 120, 28);
        }
        if (auto* field = cell->findChild<TextField*>("field"))
            field->setText(rows[path.section][path.row].toLower());
        cell->textLabel()->setText(rows[path.section][path.row]);
        cell->detailTextLabel()->setText(QStringLiteral("row %1").arg(path.row));
        return cell;
    }

    void tableView_didSelectRowAtIndexPath(TableView*, const IndexPath& path) override { selected << path; }

    bool tableView_canMoveRowAtIndexPath(TableView*, const IndexPath&) override { return movable; }

    void tableView_commitEditingStyle_forRowAtIndexPath(TableView* table, EditingStyle style,
                                                       const IndexPath& path) override
    {
        if (style != EditingStyle::Delete)
            return;
        deleted << path;
        // The model loses the row before the table is told, so a count the table asks for during
        // the deletion is already the new one, 2 instead of 3 for the first section.
        rows[path.section].removeAt(path.row);
        table->deleteRowsAtIndexPaths({path});
    }

    void tableView_moveRowAtIndexPath_toIndexPath(TableView*, const IndexPath& from, const IndexPath& to) override
    {
        moves << std::make_pair(from, to);
        // to.row counts the rows after the moved one is taken out, and takeAt() has run by the
        // time insert() starts. Moving Apple from 0 to 2 leaves Banana, Cherry, and inserting at 2
        // appends it.
        rows[to.section].insert(to.row, rows[from.section].takeAt(from.row));
    }
};

// A phone-sized window filled by one plain table. The table is a child of the window, so the
// fixture does not delete it.
class UiTableViewTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        window.setRootViewController(nullptr);
        table = new TableView(TableView::Style::Plain, &window);
        table->setGeometry(window.rect());
        table->setDataSource(&source);
        table->setDelegate(&source);
        window.show();
    }

    QString textAt(int section, int row)
    {
        TableViewCell* cell = table->cellForRowAtIndexPath({section, row});
        // A row without a cell gives a text that matches no fruit, so the comparison fails with a
        // readable message instead of a null access.
        return cell ? cell->textLabel()->text() : QString("<no cell>");
    }

    Window window{Window::phoneSize(false)};
    FruitSource source;
    TableView* table = nullptr;
};

} // namespace

TEST_F(UiTableViewTest, ShowsSectionsRowsAndHeaders)
{
    EXPECT_EQ(table->numberOfSections(), 2);
    EXPECT_EQ(table->numberOfRowsInSection(0), 3);
    EXPECT_EQ(table->numberOfRowsInSection(1), 2);
    EXPECT_EQ(textAt(0, 1), "Banana");
    EXPECT_EQ(textAt(1, 0), "Leek");
    EXPECT_EQ(table->cellForRowAtIndexPath({1, 0})->detailTextLabel()->text(), "row 0");

    auto* header = qobject_cast<QLabel*>(table->headerViewForSection(1));
    ASSERT_NE(header, nullptr);
    EXPECT_EQ(header->text(), "Vegetables");

    // Header of 22, three rows of 44, then the next section.
    EXPECT_EQ(table->rectForSection(0), QRect(0, 0, table->viewport()->width(), 22 + 3 * 44));
    // The first section ends at 22 + 132 = 154 and the second one's header takes 22 more, so its
    // first row starts at 176.
    EXPECT_EQ(table->rectForRowAtIndexPath({1, 0}).top(), 22 + 3 * 44 + 22);
    // Nothing has been scrolled yet, so the cell's place on the screen equals its place in the
    // content.
    EXPECT_EQ(table->cellForRowAtIndexPath({1, 0})->geometry().top(), 22 + 3 * 44 + 22);
}

TEST_F(UiTableViewTest, TappingARowSelectsItAndTellsTheDelegate)
{
    TableViewCell* cherry = table->cellForRowAtIndexPath({0, 2});
    ASSERT_NE(cherry, nullptr);
    WindowTaps::tap(cherry);
    ASSERT_EQ(source.selected.size(), 1);
    EXPECT_EQ(source.selected.first(), (IndexPath{0, 2}));
    EXPECT_EQ(table->indexPathForSelectedRow(), (IndexPath{0, 2}));
    EXPECT_TRUE(cherry->isSelected());

    WindowTaps::tap(table->cellForRowAtIndexPath({1, 1}));
    EXPECT_EQ(source.selected.last(), (IndexPath{1, 1}));
    // Selecting Onion took the selection away from Cherry: one row is selected at a time here.
    EXPECT_FALSE(cherry->isSelected());

    table->deselectRowAtIndexPath({1, 1}, true);
    EXPECT_FALSE(table->indexPathForSelectedRow().has_value());
    // Still the two taps: deselecting by code adds no call to the delegate.
    EXPECT_EQ(source.selected.size(), 2);
}

TEST_F(UiTableViewTest, SelectionByCodeDoesNotTellTheDelegate)
{
    table->selectRowAtIndexPath({0, 1}, false);
    EXPECT_TRUE(table->cellForRowAtIndexPath({0, 1})->isSelected());
    EXPECT_TRUE(source.selected.isEmpty());
    // A reload drops the selection.
    table->reloadData();
    EXPECT_FALSE(table->indexPathForSelectedRow().has_value());
}

TEST_F(UiTableViewTest, DeleteInEditingModeReachesTheDataSource)
{
    table->setEditing(true, false);
    TableViewCell* banana = table->cellForRowAtIndexPath({0, 1});
    ASSERT_TRUE(banana->editingControl()->isVisible());
    EXPECT_FALSE(banana->deleteConfirmationButton()->isVisible());

    // The minus control asks for confirmation; the Delete button commits.
    WindowTaps::tap(banana->editingControl());
    ASSERT_TRUE(banana->deleteConfirmationButton()->isVisible());
    EXPECT_TRUE(source.deleted.isEmpty());
    WindowTaps::tap(banana->deleteConfirmationButton());
    ASSERT_EQ(source.deleted.size(), 1);
    EXPECT_EQ(source.deleted.first(), (IndexPath{0, 1}));
    // The table's count has followed the model, and Cherry has moved up from row 2 to row 1.
    EXPECT_EQ(table->numberOfRowsInSection(0), 2);
    EXPECT_EQ(textAt(0, 1), "Cherry");
    // Editing mode outlasts the deletion, and the cell now standing at row 1 is in it as well.
    EXPECT_TRUE(table->isEditing());
    EXPECT_TRUE(table->cellForRowAtIndexPath({0, 1})->isEditing());
}

TEST_F(UiTableViewTest, TapElsewhereCancelsAPendingDelete)
{
    table->setEditing(true, false);
    TableViewCell* apple = table->cellForRowAtIndexPath({0, 0});
    WindowTaps::tap(apple->editingControl());
    ASSERT_TRUE(apple->showsDeleteConfirmation());
    WindowTaps::tap(table->cellForRowAtIndexPath({0, 2}));
    EXPECT_FALSE(apple->showsDeleteConfirmation());
    EXPECT_TRUE(source.deleted.isEmpty());
    EXPECT_TRUE(source.selected.isEmpty()); // no selection while editing
}

// A press on a field of a row, while a Delete shows, only takes the Delete
// away: the field starts no editing and takes no keys until tapped again.
TEST_F(UiTableViewTest, ATapOnAFieldBesideAShownDeleteOnlyTakesTheDeleteAway)
{
    source.withFields = true;
    // The cells made in SetUp have no fields; the reload asks for them again and adds the fields.
    table->reloadData();
    // Keyboard focus needs an active window; without it the checks for no focus would pass for the
    // wrong reason.
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    table->setEditing(true, false);
    // Row 1 is Banana, which shows the Delete; row 2 is Cherry, whose field lies outside the row
    // being deleted.
    for (const int row : {1, 2}) {
        SCOPED_TRACE(row == 1 ? "the field of the row showing Delete" : "the field of another row");
        TableViewCell* banana = table->cellForRowAtIndexPath({0, 1});
        WindowTaps::tap(banana->editingControl());
        ASSERT_TRUE(banana->showsDeleteConfirmation());
        auto* field = table->cellForRowAtIndexPath({0, row})->findChild<TextField*>("field");
        WindowTaps::tap(field);
        EXPECT_FALSE(banana->showsDeleteConfirmation());
        EXPECT_FALSE(field->isFirstResponder());
        EXPECT_FALSE(field->hasFocus());
        // Sent to the window and not to the field, so the key goes wherever the focus is. Sending
        // it straight to the field would not show whether the tap had focused it.
        QTest::keyClick(window.windowHandle(), Qt::Key_X);
        EXPECT_EQ(field->text(), row == 1 ? "banana" : "cherry");

        WindowTaps::tap(field);
        EXPECT_TRUE(field->isFirstResponder());
        // Ends the editing, so the next turn of the loop starts with no field being edited.
        field->resignFirstResponder();
    }
    EXPECT_TRUE(source.deleted.isEmpty());
}

TEST_F(UiTableViewTest, DraggingTheReorderHandleMovesTheRow)
{
    table->setEditing(true, false);
    TableViewCell* apple = table->cellForRowAtIndexPath({0, 0});
    ImageView* handle = apple->reorderControl();
    ASSERT_TRUE(handle->isVisible());

    // Drag Apple down onto Cherry's place.
    const QPoint start = handle->rect().center();
    const int cherryCentre = table->rectForRowAtIndexPath({0, 2}).center().y();
    // In the handle's own coordinates. Apple and Cherry lie two rows of 44 apart, so the end is 88
    // below the start.
    const QPoint end(start.x(), start.y() + cherryCentre - table->rectForRowAtIndexPath({0, 0}).center().y());
    QTest::mousePress(handle, Qt::LeftButton, {}, start);
    QTest::mouseMove(handle, end);
    // The row follows the pointer, so the pointer is over the handle's
    // middle again when it lets go.
    EXPECT_EQ(apple->geometry().center().y(), cherryCentre);
    QTest::mouseRelease(handle, Qt::LeftButton, {}, start);

    ASSERT_EQ(source.moves.size(), 1);
    EXPECT_EQ(source.moves.first().first, (IndexPath{0, 0}));
    // The target counts rows after Apple has left: Banana is 0, Cherry 1, and Apple becomes 2.
    EXPECT_EQ(source.moves.first().second, (IndexPath{0, 2}));
    EXPECT_EQ(source.rows[0], QStringList({"Banana", "Cherry", "Apple"}));
    EXPECT_EQ(textAt(0, 2), "Apple");
    EXPECT_EQ(textAt(0, 0), "Banana");
}

TEST_F(UiTableViewTest, RowsThatCannotMoveShowNoHandle)
{
    source.movable = false;
    // The rows were loaded while they could move, so they are asked for again after the change.
    table->reloadData();
    table->setEditing(true, false);
    EXPECT_FALSE(table->cellForRowAtIndexPath({0, 0})->reorderControl()->isVisible());
    table->setEditing(false, false);
    EXPECT_FALSE(table->cellForRowAtIndexPath({0, 0})->editingControl()->isVisible());
}

TEST_F(UiTableViewTest, TableHeaderViewPushesSectionsDown)
{
    auto* header = new QWidget;
    header->resize(320, 60);
    table->setTableHeaderView(header);
    EXPECT_EQ(table->rectForSection(0).top(), 60);
    // The table keeps the header's height of 60 but stretches it to the width of the viewport,
    // whatever width it came with.
    EXPECT_EQ(header->geometry(), QRect(0, 0, table->viewport()->width(), 60));
}

namespace {

// Many rows with a custom height, headers of its own, and a letter index.
class LongSource : public TableViewDataSource, public TableViewDelegate
{
public:
    int rows = 10000;
    // Counts the cells built, not those reused, which shows whether scrolling builds new ones.
    int made = 0;
    int dragsBegun = 0;

    void scrollViewWillBeginDragging(TableView*) override { ++dragsBegun; }

    int tableView_numberOfRowsInSection(TableView*, int) override { return rows; }
    TableViewCell* tableView_cellForRowAtIndexPath(TableView* table, const IndexPath& path) override
    {
        TableViewCell* cell = table->dequeueReusableCellWithIdentifier("Row");
        if (!cell) {
            cell = new TableViewCell(TableViewCell::Style::Default, "Row");
            ++made;
        }
        cell->textLabel()->setText(QString::number(path.row));
        return cell;
    }
    int tableView_heightForRowAtIndexPath(TableView*, const IndexPath&) override { return 50; }
    int tableView_heightForHeaderInSection(TableView*, int) override { return 30; }
    QWidget* tableView_viewForHeaderInSection(TableView*, int) override
    {
        auto* label = new QLabel("All");
        // The name lets a test tell this view from a header the table makes itself from a title.
        label->setObjectName("ownHeader");
        return label;
    }
};

} // namespace

TEST(UiTableViewLongTest, TenThousandRowsMakeOnlyTheCellsInSight)
{
    Window window(Window::phoneSize(false));
    LongSource source;
    // Declared after the window and the source, so it is destroyed first: it leaves its parent
    // before the window deletes its children, and its source is still alive until then.
    TableView table(TableView::Style::Plain, &window);
    table.setGeometry(window.rect());
    table.setDataSource(&source);
    table.setDelegate(&source);
    window.show();

    EXPECT_EQ(table.numberOfRowsInSection(0), 10000);
    EXPECT_EQ(table.contentSize().height(), 30 + 10000 * 50);
    // Under the header of 30, the window's 480 has room for 9 rows of 50, so the limit of 20
    // allows some spare cells but not one for each row.
    EXPECT_LT(source.made, 20);
    EXPECT_EQ(table.headerViewForSection(0)->objectName(), "ownHeader");

    table.scrollToRowAtIndexPath({0, 9999}, TableView::ScrollPosition::Bottom, false);
    TableViewCell* last = table.cellForRowAtIndexPath({0, 9999});
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->textLabel()->text(), "9999");
    // Row 0 is far out of sight, and a row out of sight has no cell.
    EXPECT_EQ(table.cellForRowAtIndexPath({0, 0}), nullptr);
    // Cells scrolled away were reused, not made anew.
    EXPECT_LT(source.made, 30);

    table.scrollToRowAtIndexPath({0, 5000}, TableView::ScrollPosition::Top, false);
    // The row's top edge meets the top of the view: 30 + 250000 = 250030.
    EXPECT_EQ(table.contentOffset().y(), 30 + 5000 * 50);
    // Row 4999 ends just where the view begins, so it does not count as visible.
    EXPECT_EQ(table.indexPathsForVisibleRows().first(), (IndexPath{0, 5000}));
    WindowTaps::tap(table.cellForRowAtIndexPath({0, 5001}));
    EXPECT_EQ(table.indexPathForSelectedRow(), (IndexPath{0, 5001}));
}

namespace {

// Three sections of 20 rows with one index title each, so the position of a title is also the
// number of its section. No cell is reused, and no delegate gives heights.
class IndexedSource : public TableViewDataSource
{
public:
    int tableView_numberOfRowsInSection(TableView*, int) override { return 20; }
    int numberOfSectionsInTableView(TableView*) override { return 3; }
    TableViewCell* tableView_cellForRowAtIndexPath(TableView*, const IndexPath&) override
    {
        return new TableViewCell;
    }
    QStringList sectionIndexTitlesForTableView(TableView*) override { return {"A", "B", "C"}; }
};

} // namespace

TEST(UiTableViewIndexTest, TappingAnIndexTitleScrollsToItsSection)
{
    Window window(Window::phoneSize(false));
    IndexedSource source;
    TableView table(TableView::Style::Plain, &window);
    table.setGeometry(window.rect());
    table.setDataSource(&source);
    window.show();

    SectionIndexView* index = table.sectionIndexView();
    ASSERT_TRUE(index->isVisible());
    EXPECT_EQ(index->titles(), QStringList({"A", "B", "C"}));
    int y = 0;
    // Finds the first height that belongs to the third title by asking the index itself, so the
    // test does not depend on how the titles are spaced. It relies on the index having that title.
    while (index->indexAt(y) != 2)
        ++y;
    WindowTaps::tapAt(index, QPoint(5, y));
    // The last section alone is taller than the window, so its top can be scrolled right up to the
    // top of the view.
    EXPECT_EQ(table.contentOffset().y(), table.rectForSection(2).top());
}

// A wheel turned over the rows or over the floating scroll bar (the real bar
// stays hidden) scrolls, bringing rows into sight, and is the start of a
// scroll the delegate hears of (a name being edited ends there).
TEST(UiTableViewLongTest, AWheelOverTheRowsOrTheScrollBarScrollsAndBeginsAScroll)
{
    Window window(Window::phoneSize(false));
    LongSource source;
    // 100 rows of 50 and the header make 5030, far more than the window's 480, so there is
    // something to scroll.
    source.rows = 100;
    TableView table(TableView::Style::Plain, &window);
    table.setGeometry(window.rect());
    table.setDataSource(&source);
    table.setDelegate(&source);
    window.show();
    auto* bar = table.findChild<QScrollBar*>("scrollIndicator");
    ASSERT_TRUE(bar && bar->isVisible());

    // Over the rows, and over the bar.
    for (QWidget* under : {static_cast<QWidget*>(table.viewport()), static_cast<QWidget*>(bar)}) {
        // Read again on each turn, because the second wheel turn starts from where the first one
        // left the table.
        const int before = source.dragsBegun;
        const int offset = table.contentOffset().y();
        const QPoint at = under == bar ? bar->rect().center() : QPoint(100, 100);
        ASSERT_TRUE(WindowTaps::reachable(under, at));
        WindowGestures::turnWheelDown(under, at);
        // One turn of the wheel begins one scroll, not several.
        EXPECT_EQ(source.dragsBegun, before + 1) << under->metaObject()->className();
        EXPECT_GT(table.contentOffset().y(), offset) << under->metaObject()->className();
        // The offset alone could change without the rows following; a cell for the first visible
        // row shows that they were laid out too.
        EXPECT_NE(table.cellForRowAtIndexPath(table.indexPathsForVisibleRows().first()), nullptr);
    }
}
