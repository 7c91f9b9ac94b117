// The group manager and picker on both devices: rows, the choice handed
// back, adding, renaming, deleting and reordering groups.
#include "GroupScreenFixture.h"
#include "StoreFaults.h"
#include "WindowGestures.h"

#include "PixelChecks.h"

#include "core/model/Logitem.h"
#include "platform/app/Clock.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/NavigationBar.h"

#include <QPointer>

// Runs each test on phone and tablet. Row numbers depend on how the screen is opened: as a picker
// the rows are Add, Default, then groups from row 2; with the All row they are Add, All, Default,
// then groups from row 3.
class GroupManager : public GroupScreenFixture
{
protected:
    // Where a row draws its text within a part of it: left, top, right and
    // bottom of the pixels that stand out from the row's background.
    static QList<int> inkOfRow(platform::TableView* table, int row, const QRect& part)
    {
        // An empty list means the row has no cell. A row without ink still gives four numbers, 0,
        // 0, -1, -1, the edges of a null rectangle.
        platform::TableViewCell* cell = table->cellForRowAtIndexPath({0, row});
        if (!cell)
            return {};
        const QImage shot = PixelChecks::grabOver(cell);
        // The pixel at (2, 2) stands for the background, so nothing may be drawn in that corner. A
        // difference of more than 60 grey levels counts as ink, which leaves out faint edge
        // smoothing.
        const int background = qGray(shot.pixel(2, 2));
        QRect ink;
        // The loops stop at the edge of the picture, so a part may reach past the cell. Uniting
        // with a null rectangle gives the other one, so the first ink pixel starts the box and
        // later ones widen it.
        for (int y = part.top(); y <= part.bottom() && y < shot.height(); ++y)
            for (int x = part.left(); x <= part.right() && x < shot.width(); ++x)
                if (std::abs(qGray(shot.pixel(x, y)) - background) > 60)
                    ink |= QRect(x, y, 1, 1);
        return {ink.left(), ink.top(), ink.right(), ink.bottom()};
    }
};

TEST_P(GroupManager, ShowsTheAllRowOnlyForTheOverview)
{
    // The star stands for the accessory view on the chosen row: kind 1 marks Default, kind 0 marks
    // All.
    auto* picker = open(false, 1);
    EXPECT_EQ(rowTexts(picker), (QStringList{"Add New Group", tablet() ? "Default | 0 item *" : "Default | 0 *"}));
    auto* filter = open(true, 0);
    EXPECT_EQ(rowTexts(filter), (QStringList{"Add New Group", tablet() ? "All | 0 item *" : "All | 0 *",
                                             tablet() ? "Default | 0 item" : "Default | 0"}));
}

TEST_P(GroupManager, CountsItemsPerGroupAndMarksTheChoice)
{
    auto work = group("Work", 1);
    auto home = group("Home", 2);
    itemIn(work, "I-1");
    itemIn(work, "I-2");
    // An item without a group counts under Default and under All: 2 in Work and 1 without a group
    // make 3. A count of 0 takes the singular "item" on the tablet.
    itemIn(nullptr, "I-3");
    auto* screen = open(true, 2, home);
    const QStringList expected =
        tablet() ? QStringList{"Add New Group", "All | 3 items", "Default | 1 item", "Work | 2 items", "Home | 0 item *"}
                 : QStringList{"Add New Group", "All | 3", "Default | 1", "Work | 2", "Home | 0 *"};
    EXPECT_EQ(rowTexts(screen), expected);
}

TEST_P(GroupManager, APickHandsTheChoiceBackAndCloses)
{
    auto work = group("Work", 1);
    struct Case
    {
        // Row 1 is All and hands back kind 0, row 2 is Default with kind 1, row 3 is Work with
        // kind 2. Only kind 2 comes with a group.
        int row;
        qint64 kind;
        bool withGroup;
    };
    for (const Case& c : {Case{1, 0, false}, Case{2, 1, false}, Case{3, 2, true}}) {
        // The receiver outlives each opened screen, so the choice of the previous round has to go
        // before the count of one is checked.
        receiver.choices.clear();
        auto* screen = open(true, 2, work);
        tapRow(screen->myTableView(), c.row);
        ASSERT_EQ(receiver.choices.size(), 1u) << "row " << c.row;
        EXPECT_EQ(receiver.choices[0].kind, c.kind);
        EXPECT_EQ(receiver.choices[0].group, c.withGroup ? work : nullptr);
        EXPECT_EQ(nav->topViewController(), nav->viewControllers().first()) << "the screen closed";
    }
}

TEST_P(GroupManager, AddedGroupsComeFirstWithDistinctPositions)
{
    auto* screen = open(false, 1);
    // Each new group goes before the earlier ones, so Work, added first, ends last at 2. Two
    // spaces are not an empty name and are stored as typed.
    for (const QString& name : {QStringLiteral("Work"), QStringLiteral("Home"), QStringLiteral("  ")}) {
        tapRow(screen->myTableView(), 0);
        platform::AlertView* alert = shownAlert();
        ASSERT_TRUE(alert);
        EXPECT_EQ(alert->title(), "New Group");
        EXPECT_EQ(alert->message(), "Group name can't be empty");
        QTest::keyClicks(alert->textFieldAtIndex(0), name);
        WindowTaps::tap(alert->buttonAt(1));
    }
    EXPECT_EQ(storedNames(), (QStringList{"  :0", "Home:1", "Work:2"}));
    EXPECT_EQ(cloud.pushes.size(), 3);

    // Confirmed with nothing typed: the three groups stay as they are.
    tapRow(screen->myTableView(), 0);
    WindowTaps::tap(shownAlert()->buttonAt(1));
    EXPECT_EQ(storedNames().size(), 3) << "an empty name adds nothing";
}

TEST_P(GroupManager, ANewGroupNameIsCapitalisedAsTyped)
{
    auto* screen = open(false, 1);
    tapRow(screen->myTableView(), 0);
    // The name goes in as lower-case key presses, not through setText(), because the capitals are
    // expected to come from typing.
    QTest::keyClicks(shownAlert()->textFieldAtIndex(0), "family and friends");
    WindowTaps::tap(shownAlert()->buttonAt(1));
    EXPECT_EQ(storedNames(), (QStringList{"Family And Friends:1"}));
}

TEST_P(GroupManager, RenamingSavesOtherTextAndRestoresAnEmptyName)
{
    auto work = group("Work", 1);
    // An old date, so that the stamp set by the rename further down can be told from it.
    work->setAccessDate(StoreFixture::t0().addDays(-1));
    auto* screen = open(false, 1);
    screen->editOrDone();
    // Opened as a picker, so row 2 is the first group. The cast gives null for a row that is not a
    // GroupCell.
    auto* cell = qobject_cast<GroupCell*>(screen->myTableView()->cellForRowAtIndexPath({0, 2}));
    ASSERT_TRUE(cell);
    platform::TextField* field = cell->groupNameField();

    // Losing focus is what ends a rename. With the field empty the old name comes back and nothing
    // is pushed.
    field->becomeFirstResponder();
    field->clear();
    field->resignFirstResponder();
    EXPECT_EQ(field->text(), "Work");
    EXPECT_TRUE(cloud.pushes.isEmpty());

    // The clock moves on before the real rename, so accessDate must take the new time. A rename
    // pushes the group's own uuid, where deleting a group pushes "all".
    platform::Clock::setNow(StoreFixture::t0().addSecs(5));
    field->becomeFirstResponder();
    field->setText("Office");
    field->resignFirstResponder();
    EXPECT_EQ(work->groupName(), "Office");
    EXPECT_EQ(work->accessDate(), platform::Clock::now());
    EXPECT_EQ(cloud.pushes, QStringList{work->uuid()});
    store.reopen();
    EXPECT_EQ(storedNames(), QStringList{"Office:1"});
}

// Starting to scroll the rows ends the renaming of a group: the name typed
// is saved and pushed, and the keys go to no field after it.
TEST_P(GroupManager, StartingToScrollEndsTheRenameAndSavesIt)
{
    // Twenty rows, so that the table has something to scroll. Group 0 has position 1 and is
    // therefore both the front of doGetAllGroup() and row 2 of the picker.
    for (int i = 0; i < 20; ++i)
        group(QStringLiteral("Group %1").arg(i), i + 1);
    auto first = store->groups().doGetAllGroup().front();
    auto* screen = open(false, 1);
    // The tablet screen has its own edit button; on the phone it is the right button of the
    // navigation bar.
    if (auto* ipad = qobject_cast<EditGroupController_ipad*>(screen))
        WindowTaps::tap(ipad->editBtn());
    else
        WindowTaps::tap(nav->navigationBar()->rightButton());
    platform::Clock::advance(1);
    QCoreApplication::processEvents();
    ASSERT_TRUE(screen->myTableView()->isEditing());
    using WindowGestures::Gesture;
    for (const Gesture gesture : {Gesture::DragScrollBar, Gesture::TurnWheel}) {
        SCOPED_TRACE(WindowGestures::name(gesture));
        platform::TableView* table = screen->myTableView();
        // The gesture before this one left the table scrolled down, so it goes back to the top to
        // have row 2 in reach again.
        table->setContentOffset(QPoint(0, 0));
        auto* cell = qobject_cast<GroupCell*>(table->cellForRowAtIndexPath({0, 2}));
        ASSERT_TRUE(cell);
        // Scrolling may destroy the cell and its field. The QPointer then turns null, and the
        // focus check below reads that as ended editing instead of touching a dead object.
        QPointer<platform::TextField> field = cell->groupNameField();
        WindowTaps::tap(field);
        // The gesture's number makes the name differ in each round, so the second rename is a real
        // change and has something to push.
        const QString typed = QStringLiteral("Renamed by %1").arg(int(gesture));
        WindowGestures::retype(window.get(), typed);
        ASSERT_EQ(field->text(), typed);
        cloud.pushes.clear();
        WindowGestures::scrollDown(table, gesture);
        EXPECT_FALSE(field && field->hasFocus()) << "the editing ended";
        EXPECT_EQ(first->groupName(), typed) << "the rename is saved";
        EXPECT_EQ(cloud.pushes, QStringList{first->uuid()});
        // If a field still had the keys, this X would end up in the name.
        QTest::keyClick(window->windowHandle(), Qt::Key_X);
        EXPECT_EQ(first->groupName(), typed);
    }
}

TEST_P(GroupManager, DeletingAGroupWithItemsAsksWhatBecomesOfThem)
{
    struct Case
    {
        // Button 1 keeps the items: the two of Work lose their group and join the one without, so
        // All and Default are both 3. Button 2 deletes them, which leaves 1 and 1.
        int button;
        qint64 all;
        qint64 defaultCount;
    };
    for (const Case& c : {Case{1, 3, 3}, Case{2, 1, 1}}) {
        auto work = group(QStringLiteral("Work%1").arg(c.button), 1);
        itemIn(work, QStringLiteral("A%1").arg(c.button));
        itemIn(work, QStringLiteral("B%1").arg(c.button));
        itemIn(nullptr, QStringLiteral("C%1").arg(c.button));
        auto* screen = open(true, 0);
        screen->editOrDone();
        // Calls the table's delete callback directly. In the overview row 3 is the first group.
        screen->tableView_commitEditingStyle_forRowAtIndexPath(screen->myTableView(), platform::EditingStyle::Delete,
                                                               {0, 3});
        platform::AlertView* alert = shownAlert();
        ASSERT_TRUE(alert);
        EXPECT_EQ(alert->message(), "Do you want to reserve the items under this group?");
        EXPECT_EQ(alert->buttonTitleAtIndex(1), "Reserve items");
        EXPECT_EQ(alert->buttonTitleAtIndex(2), "Delete items, too");
        WindowTaps::tap(alert->buttonAt(c.button));
        EXPECT_TRUE(storedNames().isEmpty());
        EXPECT_EQ(screen->logic().allCount(), c.all);
        EXPECT_EQ(screen->logic().defaultCount(), c.defaultCount);
        // An item with float2 set to 1 is not counted. Marking what is left lets the next round
        // start from zero, or the second case would count the three items kept by the first.
        for (const auto& item : store.context().fetch<Logitem>())
            item->setFloat2(1);
        store.context().save();
    }
}

TEST_P(GroupManager, AGroupWithoutListedItemsGoesWithoutAQuestion)
{
    auto work = group("Work", 1);
    auto home = group("Home", 2);
    itemIn(work, "I-1");
    // Work still has an item, but an uncounted one, so there is nothing to ask about and the group
    // goes at once. Home then moves from 2 to 1.
    store.context().fetch<Logitem>().front()->setFloat2(1);
    auto* screen = open(true, 0);
    screen->editOrDone();
    screen->tableView_commitEditingStyle_forRowAtIndexPath(screen->myTableView(), platform::EditingStyle::Delete,
                                                           {0, 3});
    EXPECT_EQ(shownAlert(), nullptr);
    EXPECT_EQ(storedNames(), QStringList{"Home:1"}) << "the others are renumbered";
    EXPECT_EQ(cloud.pushes, QStringList{"all"});
}

TEST_P(GroupManager, GroupsMoveOnlyAmongGroupRows)
{
    group("A", 1);
    group("B", 2);
    group("C", 3);
    auto* screen = open(true, 0);
    screen->editOrDone();
    platform::TableView* table = screen->myTableView();
    // A, B and C are rows 3, 4 and 5. A drop proposed on row 1, the All row, sends C back to its
    // own row 5; row 3 is a group row and is accepted.
    EXPECT_EQ(screen->tableView_targetIndexPathForMoveFromRowAtIndexPath_toProposedIndexPath(table, {0, 5}, {0, 1}).row, 5);
    EXPECT_EQ(screen->tableView_targetIndexPathForMoveFromRowAtIndexPath_toProposedIndexPath(table, {0, 5}, {0, 3}).row, 3);
    screen->tableView_moveRowAtIndexPath_toIndexPath(table, {0, 5}, {0, 3});
    EXPECT_EQ(storedNames(), (QStringList{"C:1", "A:2", "B:3"}));
}

TEST_P(GroupManager, AChosenGroupThatIsGoneFallsBackToAll)
{
    auto work = group("Work", 1);
    auto* screen = open(true, 2, work);
    // The group goes behind the open screen's back, so only the reload can notice that the choice
    // points to nothing.
    store->groups().doDeleteGroup(work, 0);
    screen->initData();
    EXPECT_EQ(screen->logic().selStly, 0);
    EXPECT_EQ(screen->logic().selectGroup, nullptr);
}

TEST_P(GroupManager, AFailedSaveIsToldOnceAndUndone)
{
    QStringList told;
    store->store().setFailureHandler([&](const QString& title, const QString&) { told << title; });
    auto* screen = open(false, 1);
    // Refused after open(), which saves the store itself.
    StoreFaults::refuseWrites(store.storePath(), "INSERT", "Group");
    screen->DofinishAdd("Work");
    EXPECT_EQ(told, QStringList{"Not Saved"});
    EXPECT_TRUE(storedNames().isEmpty());
    // The unsaved group must leave the context too, or a later save would store it after all.
    EXPECT_FALSE(store.context().hasChanges());
    EXPECT_TRUE(cloud.pushes.isEmpty());
}

// GoogleTest expands the suite when it is initialised, so the TEST_P below this line runs on both
// devices too.
INSTANTIATE_TEST_SUITE_P(Devices, GroupManager, ::testing::Bool(), deviceOf);

// Outside edit mode a group the user made is drawn as the built-in rows are:
// a group named like the "Default" row, with the same count, looks the same
// (no smaller letters, no clear button, the count in the same place). In
// edit mode its handle slides in at the row's top left.
TEST_P(GroupManager, UserGroupsAreDrawnLikeTheBuiltInRows)
{
    // Same name and same count of 0 as the built-in row, so any difference in the ink comes from
    // the drawing. The screen opens with All chosen, which keeps the mark off both compared rows.
    group("Default", 1);
    auto* screen = open(true, 0);
    platform::TableView* table = screen->myTableView();
    const int countX = GroupCell::countFrame(44).x();
    // Name and count are measured apart. One box around the whole row would reach from the name to
    // the count and hide a change in where the name ends or the count begins.
    for (const QRect& part : {QRect(0, 0, countX, 44), QRect(countX, 0, 320 - countX, 44)}) {
        const QList<int> builtIn = inkOfRow(table, 2, part);
        const QList<int> made = inkOfRow(table, 3, part);
        ASSERT_EQ(builtIn.size(), 4);
        ASSERT_EQ(made.size(), 4);
        for (int side = 0; side < 4; ++side)
            EXPECT_NEAR(made[side], builtIn[side], 2)
                << (part.x() ? "count" : "name") << ": the group's row " << ::testing::PrintToString(made)
                << ", the built-in row " << ::testing::PrintToString(builtIn);
    }

    screen->editOrDone();
    // The handle slides in, so time and the event loop have to move on before its place is read.
    platform::Clock::advance(1);
    QCoreApplication::processEvents();
    auto* cell = qobject_cast<GroupCell*>(table->cellForRowAtIndexPath({0, 3}));
    ASSERT_TRUE(cell);
    const QRect handle = cell->headImageV()->geometry();
    EXPECT_EQ((QList<int>{handle.x(), handle.y(), handle.width(), handle.height()}), (QList<int>{8, 8, 30, 30}));
    // The row being renamed is selected, and its white name still reads.
    WindowTaps::tap(cell->groupNameField());
    EXPECT_TRUE(cell->isSelected());
    const QImage row = PixelChecks::grabOver(cell);
    // The sample lies near the row's top edge, 40 pixels right of the middle. A grey below 90 is
    // dark enough for a white name.
    EXPECT_LT(qGray(row.pixel(row.width() / 2 + 40, 3)), 90) << "the selected row is drawn light";
}
