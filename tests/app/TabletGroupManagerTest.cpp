// The tablet's group manager held in the left pane under the category
// overview: the main screen's refresh and its re-layout reload it.
#include "AlertTaps.h"
#include "LaunchedDevice.h"

#include "browse/CateShowItemController_ipad.h"
#include "browse/LogShowControllerBase.h"
#include "browse/root/MainViewController_ipad.h"
#include "categories/EditGroupLogic.h"
#include "categories/EditGroupScreen.h"
#include "categories/GroupCell.h"
#include "core/Sarvex.h"
#include "core/model/Category_Plinvo.h"
#include "core/model/Group.h"
#include "core/model/Logitem.h"
#include "edit/EditLogItemControllerBase.h"
#include "platform/ui/Button.h"
#include "platform/ui/InterfaceOrientation.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/TableView.h"
#include "platform/ui/TextField.h"
#include "shared/ShowItemCell.h"

#include <QLabel>

// Runs the tablet app with the group manager on the left pane's navigation stack, and checks its
// rows after a deletion in the right pane and after a rotation. SetUp seeds one group holding two
// items, unlocks the app and keeps the overview controller that the helpers drive. openInRightPane
// has to come before openGroupManager, because it ends by popping the left stack back to the
// overview, where the manager's button is.
class TabletGroupManager : public LaunchedDevice
{
protected:
    void SetUp() override
    {
        LaunchedDevice::SetUp();
        launchWithSettings([](AppDelegate& app) {
            auto* context = app.managedObjectContext();
            auto website = app.core().categories().doGetCategoryByUuid("5450336B-D505-40E9-B7CE-23AF1154B4D3");
            auto group = context->insert<Group>();
            group->setUuid("G-1");
            group->setGroupName("Work");
            group->setFloat1(1);
            for (const char* name : {"Savings", "Payroll"}) {
                auto item = context->insert<Logitem>();
                item->setUuid(QStringLiteral("I-%1").arg(name));
                // The value is encrypted under the same password that unlocks the app below, so
                // the list can show the readable name by which openInRightPane finds the row.
                item->setItemValue(Sarvex::encrypt(name, password));
                item->setCategory(website);
                item->setParentUuid(website->uuid());
                item->setGroup(group);
            }
        });
        enterPassword(password);
        overview = ipad->mainView()->categorgContor();
    }

    // Opens the item in the right pane from the overview's list of all items
    // and comes back to the overview.
    EditLogItemControllerBase* openInRightPane(const QString& name)
    {
        overview->tableView_didSelectRowAtIndexPath(overview->myTableView(), {0, 0});
        settle();
        platform::TableView* table = overview->m_logShowContor()->myTableView();
        for (int section = 0; section < table->numberOfSections(); ++section)
            for (int row = 0; row < table->numberOfRowsInSection(section); ++row) {
                auto* cell = qobject_cast<ShowItemCell*>(table->cellForRowAtIndexPath({section, row}));
                // Rows that are not item cells cast to null and are skipped. The match goes
                // straight to the table's delegate, the way a selected row would.
                if (cell && cell->mainLbel()->text() == name)
                    table->delegate()->tableView_didSelectRowAtIndexPath(table, {section, row});
            }
        settle();
        // Popping the left stack leaves the right pane alone, so the editor opened there can still
        // be returned. The result is null if no item editor is there, which the caller has to
        // check.
        overview->navigationController()->popViewController(false);
        settle();
        return qobject_cast<EditLogItemControllerBase*>(ipad->mainView()->m_editLogItemContor());
    }

    EditGroupScreen* openGroupManager()
    {
        tap(overview->headerButton(0));
        settle();
        return qobject_cast<EditGroupScreen*>(overview->navigationController()->topViewController());
    }

    // The count texts of the rows "All", "Default" and "Work".
    QStringList counts(EditGroupScreen* groups)
    {
        // Row 3 of section 0 is expected to be "Work". If no group cell is there, an empty text
        // takes its place, so the comparison reports a difference instead of following a null
        // pointer.
        auto* work = qobject_cast<GroupCell*>(groups->myTableView()->cellForRowAtIndexPath({0, 3}));
        return {groups->allLbel()->text(), groups->defaultLbel()->text(),
                work ? work->groupCountLbel()->text() : QString()};
    }

    static QStringList texts(qint64 all, qint64 none, qint64 work)
    {
        // Expected texts come from EditGroupLogic, so the tests fix the numbers and not the
        // wording around them. The order has to match that of counts().
        return {EditGroupLogic::countText(all, true), EditGroupLogic::countText(none, true),
                EditGroupLogic::countText(work, true)};
    }

    CateShowItemController_ipad* overview = nullptr;
};

TEST_P(TabletGroupManager, CountsFollowAnItemDeletedInTheRightPane)
{
    EditLogItemControllerBase* editor = openInRightPane("Savings");
    ASSERT_TRUE(editor);
    EditGroupScreen* groups = openGroupManager();
    ASSERT_TRUE(groups);
    // Both seeded items belong to "Work": two in all, none without a group, two in the group.
    ASSERT_EQ(counts(groups), texts(2, 0, 2));

    // The manager is on top in the left pane while the deletion runs in the right one, so its
    // counts can change only if the main screen's refresh reaches it.
    tap(editor->deleteBtn());
    AlertTaps::answer("Notice", "Delete");
    settle();
    EXPECT_EQ(overview->navigationController()->topViewController(), groups) << "the manager stays shown";
    EXPECT_EQ(counts(groups), texts(1, 0, 1));
}

TEST_P(TabletGroupManager, ARotationKeepsAGroupNameBeingTyped)
{
    EditGroupScreen* groups = openGroupManager();
    ASSERT_TRUE(groups);
    groups->editOrDone();
    auto* work = qobject_cast<GroupCell*>(groups->myTableView()->cellForRowAtIndexPath({0, 3}));
    ASSERT_TRUE(work);
    platform::TextField* field = work->groupNameField();
    field->becomeFirstResponder();
    // Selecting the old name first makes the typed keys replace "Work" instead of adding to it.
    field->selectAll();
    QTest::keyClicks(field, "Office");

    ASSERT_TRUE(window()->setInterfaceOrientation(platform::InterfaceOrientationPortrait));
    settle();
    // Neither Return nor the Done button is used after typing, so this shows that the name reaches
    // the stored group without them.
    EXPECT_EQ(delegate->core().groups().doGetGroupByUuid("G-1")->groupName(), "Office");
    // The cell is fetched again because the re-layout reloads the table, and the cell used for
    // typing need not be the one that now shows the row.
    work = qobject_cast<GroupCell*>(groups->myTableView()->cellForRowAtIndexPath({0, 3}));
    ASSERT_TRUE(work);
    EXPECT_EQ(work->groupNameField()->text(), "Office");
}

INSTANTIATE_TEST_SUITE_P(Devices, TabletGroupManager, ::testing::Values(platform::DeviceFamily::Tablet), deviceName);
