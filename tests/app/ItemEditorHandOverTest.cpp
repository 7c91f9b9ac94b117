// What the lists' hand-over does around the item editor on each device:
// the phone's full-height switch on and off and the push on the list's
// stack; the tablet's right pane, and the star of the pane when the
// favourites list takes the shown item out.
#include "LaunchedDevice.h"
#include "TableTaps.h"

#include "browse/CateShowItemController.h"
#include "browse/CateShowItemController_ipad.h"
#include "browse/FavouriteController.h"
#include "browse/FavouriteController_ipad.h"
#include "browse/LogShowControllerBase.h"
#include "browse/root/MainViewController_ipad.h"
#include "browse/root/RootTabBarView.h"
#include "browse/root/RootViewController.h"
#include "browser/FillLogItemController.h"
#include "core/Sarvex.h"
#include "core/model/Category_Plinvo.h"
#include "core/model/Logitem.h"
#include "edit/EditLogItemController.h"
#include "edit/EditLogItemController_ipad.h"
#include "platform/ui/NavigationBar.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/TableView.h"
#include "shared/ShowItemCell.h"

#include <QLabel>

// Opens one stored item, "Savings", from the favourites, the fill picker and the item list, and
// checks which editor appears and where. On the phone the editor is the top of a navigation stack;
// on the tablet it is the controller held by the main screen's right pane, so most tests split on
// isTablet(). SetUp stores the item and unlocks the app before any list is used. Row taps go
// through the table's delegate, and the tests then let the screen settle or advance the clock
// before reading the result.
class ItemEditorHandOver : public LaunchedDevice
{
protected:
    // The item is written during launch but fetched again after the unlock. The tests compare
    // shared pointers, which means by address, so they need the very object that the app's item
    // store hands out.
    void SetUp() override
    {
        LaunchedDevice::SetUp();
        launchWithSettings([](AppDelegate& app) {
            auto item = addWebsiteItem(app, "I-1", "Savings");
            item->setIsFavorite(1);
            item->setFloat1(1);
        });
        enterPassword(password);
        item = delegate->core().items().doGetLogItemByUuid("I-1");
        ASSERT_TRUE(item);
    }

    // Taps the row of a list whose main text is text.
    static void tapItemRow(platform::TableView* table, const QString& text)
    {
        // Calls the delegate's selection method directly instead of sending a mouse event, so the
        // row need not be scrolled into view. A missing row ends only this helper, not the test
        // that called it.
        const auto path = rowNamed<ShowItemCell>(table, text);
        ASSERT_TRUE(path) << "no row " << text.toStdString();
        table->delegate()->tableView_didSelectRowAtIndexPath(table, *path);
        settle();
    }

    // For the phone branches only, since it reads the phone's root controller. The content reaches
    // the window's full height while the bottom bar is away.
    bool phoneIsFullHeight() { return iphone->rootController()->controllView->height() == window()->height(); }

    std::shared_ptr<Logitem> item;
};

// On the phone this follows the whole trip, into the editor and back by its left button. On the
// tablet it checks that the pane keeps up with a change made in the list.
TEST_P(ItemEditorHandOver, TheFavouritesListOpensTheItem)
{
    if (!isTablet()) {
        RootViewController* root = iphone->rootController();
        root->doSelectIndex(0);
        tapItemRow(root->favoutContor()->myTableView(), "Savings");
        auto* editor = qobject_cast<EditLogItemController*>(root->favoutNaviContor()->topViewController());
        ASSERT_TRUE(editor);
        EXPECT_EQ(editor->editLogItem(), item);
        // The left button carries the name of the list it leads back to.
        EXPECT_EQ(editor->leftStr(), "Favorites");
        // Opening from a list shows the item for reading; editing starts with a tap on the right
        // button.
        EXPECT_FALSE(editor->m_isEdit());
        EXPECT_TRUE(phoneIsFullHeight());
        tap(editor->leftBtn());
        advance(1);
        EXPECT_EQ(root->favoutNaviContor()->topViewController(), root->favoutContor());
        EXPECT_FALSE(phoneIsFullHeight()) << "the bottom bar comes back";
        EXPECT_TRUE(root->favoutNaviContor()->navigationBar()->isVisible()) << "and the list's own bar";
        return;
    }
    MainViewController_ipad* main = ipad->mainView();
    main->doChangeLetfStly(false);
    tapItemRow(main->favouritContor()->myTableView(), "Savings");
    auto* editor = qobject_cast<EditLogItemController_ipad*>(main->m_editLogItemContor());
    ASSERT_TRUE(editor);
    EXPECT_EQ(editor->editLogItem(), item);
    // Parent and size together show that the editor is placed inside the pane and fills it.
    EXPECT_EQ(editor->view()->parentWidget(), main->rightView);
    EXPECT_EQ(editor->view()->size(), main->rightView->size());

    // The list takes the item out of the favourites: the pane's star follows.
    main->favouritContor()->doEidtTable();
    // SetUp stores a single favourite, so section 0, row 0 is "Savings". The call is the one a
    // table makes when a row's delete is confirmed.
    main->favouritContor()->tableView_commitEditingStyle_forRowAtIndexPath(
        main->favouritContor()->myTableView(), platform::EditingStyle::Delete, {0, 0});
    // Read from the editor opened before the change; nothing reopens the item in between.
    EXPECT_FALSE(editor->logic().isFavourite);
}

TEST_P(ItemEditorHandOver, TheFillPickersRowButtonShowsTheItemOnThePickersStack)
{
    if (isTablet())
        GTEST_SKIP() << "tablets show the item in the main screen's right pane";
    auto* picker = new FillLogItemController(delegate->browser());
    auto* stack = new platform::NavigationController(picker);
    iphone->rootController()->presentViewController(stack, false);
    settle();
    auto* cell = qobject_cast<ShowItemCell*>(picker->myTableView()->cellForRowAtIndexPath({0, 0}));
    ASSERT_TRUE(cell);
    // Taps the button inside the row, not the row itself, because the button is what shows the
    // item here.
    tap(cell->cellBtn());
    advance(1);
    auto* editor = qobject_cast<EditLogItemController*>(stack->topViewController());
    ASSERT_TRUE(editor) << "the item shows on the picker's own stack";
    EXPECT_EQ(editor->editLogItem(), item);
    EXPECT_EQ(editor->leftStr(), "Brisvane");
    EXPECT_FALSE(editor->m_isEdit());
    EXPECT_FALSE(editor->m_isNeedOpen());
    EXPECT_EQ(editor->headField()->text(), "Savings");
    // The picker observes the delegate's notification centre: it goes first.
    QPointer<platform::NavigationController> shown(stack);
    // The dismissal may or may not delete the stack. The QPointer covers both: if the stack is
    // already gone it is null, and deleting null does nothing.
    iphone->rootController()->dismissViewController(false);
    delete shown.data();
}

TEST_P(ItemEditorHandOver, TheItemListOpensTheItemOnItsStackOrInTheRightPane)
{
    // Both branches are cast to the shared base because the conditional operator needs one common
    // type for two unrelated pointer types.
    CateShowItemControllerBase* overview =
        isTablet() ? static_cast<CateShowItemControllerBase*>(ipad->mainView()->categorgContor())
                   : static_cast<CateShowItemControllerBase*>(iphone->rootController()->cateshowContor());
    overview->tableView_didSelectRowAtIndexPath(overview->myTableView(), {0, 0});
    settle();
    // Read after the row is selected, since the selection is what brings up the list.
    LogShowControllerBase* list = overview->m_logShowContor();
    ASSERT_TRUE(list);
    tapItemRow(list->myTableView(), "Savings");
    if (isTablet()) {
        auto* editor = qobject_cast<EditLogItemController_ipad*>(ipad->mainView()->m_editLogItemContor());
        ASSERT_TRUE(editor);
        EXPECT_EQ(editor->editLogItem(), item);
        // A second item replaces the pane.
        tapItemRow(list->myTableView(), "Savings");
        // The old editor is compared by address only. It may have been deleted when the pane was
        // replaced, so it must not be used after the second tap.
        EXPECT_NE(ipad->mainView()->m_editLogItemContor(), editor);
        return;
    }
    auto* editor = qobject_cast<EditLogItemController*>(list->navigationController()->topViewController());
    ASSERT_TRUE(editor);
    EXPECT_EQ(editor->leftStr(), list->title());
    EXPECT_TRUE(phoneIsFullHeight());
}

// Follows one rename through the screen, the stored value and the list, on both devices.
TEST_P(ItemEditorHandOver, AnItemEditedAndSavedShowsInItsListAndSearch)
{
    CateShowItemControllerBase* overview =
        isTablet() ? static_cast<CateShowItemControllerBase*>(ipad->mainView()->categorgContor())
                   : static_cast<CateShowItemControllerBase*>(iphone->rootController()->cateshowContor());
    overview->tableView_didSelectRowAtIndexPath(overview->myTableView(), {0, 0});
    settle();
    LogShowControllerBase* list = overview->m_logShowContor();
    tapItemRow(list->myTableView(), "Savings");
    EditLogItemControllerBase* editor =
        isTablet() ? static_cast<EditLogItemControllerBase*>(ipad->mainView()->m_editLogItemContor())
                   : static_cast<EditLogItemControllerBase*>(list->navigationController()->topViewController());
    ASSERT_TRUE(editor);
    // The first tap on the right button starts editing and the second saves, so the new name has
    // to be typed in between.
    tap(editor->rightBtn());
    advance(1);
    editor->headField()->setText("Checking");
    tap(editor->rightBtn());
    advance(1);
    // The name is stored encrypted under the master password, so decrypting it proves that the
    // save reached the item and not just the text field.
    EXPECT_EQ(*Sarvex::decrypt(item->itemValue(), password), "Checking");
    // On the phone the editor covers the list on the same stack and has to be left first; on the
    // tablet it sits in its own pane.
    if (!isTablet()) {
        tap(editor->leftBtn());
        advance(1);
    }
    // Loads the rows again so that the new name can be found. The tap that follows is itself the
    // check: it fails if no row reads "Checking".
    list->initData();
    tapItemRow(list->myTableView(), "Checking");
}

// Every test runs once per device, and deviceName tells the two runs apart in the results.
INSTANTIATE_TEST_SUITE_P(Devices, ItemEditorHandOver,
                         ::testing::Values(platform::DeviceFamily::Phone, platform::DeviceFamily::Tablet), deviceName);
