// The item editor's Open as the app hands it to the built-in browser: the
// browser opens on the item's address and the item's login goes into it,
// from the browser's hand-over and from the editor's own "Open".
#include "LaunchedDevice.h"
#include "LoopbackHttpServer.h"

#include "browse/FavouriteController.h"
#include "browse/root/MainViewController_ipad.h"
#include "browse/root/RootViewController.h"
#include "browser/BrowserPage.h"
#include "browser/BrowserViewController.h"
#include "browser/BrowserViewController_ipad.h"
#include "core/Sarvex.h"
#include "core/model/Logitem.h"
#include "core/model/Category_Plinvo.h"
#include "core/model/Logproperty.h"
#include "edit/EditLogItemController.h"
#include "edit/EditLogItemController_ipad.h"
#include "edit/ValueMenu.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/TableView.h"
#include "platform/ui/TableViewCell.h"

namespace {

// The form has a text and a password field to fill but no button, so a body arriving at /done
// means the app sent the form itself.
const QString kLogin = QStringLiteral(
    "<!doctype html><title>Login</title><form action=/done method=post>"
    "<input type=text name=user id=u><input type=password name=password id=p></form>");

// Each test starts unlocked, with nothing over the main screen, and with a local server that keeps
// the bodies posted to it. Items are written straight to the store and then opened through the
// device's own screens.
class BrowserHandOverTest : public LaunchedDevice
{
protected:
    void SetUp() override
    {
        LaunchedDevice::SetUp();
        server.setPage("/login", kLogin.toUtf8());
        server.setPage("/done", kLogin.toUtf8());
        launchWithSettings();
        enterPassword(password);
        ASSERT_EQ(shown(), "none");
    }

    // A website item whose third field holds address, shown in the
    // device's item editor.
    EditLogItemControllerBase* openWebsiteItem(const std::shared_ptr<Logitem>& item, const QString& address)
    {
        AppCore& core = delegate->core();
        auto website = core.categories().doGetCategoryByUuid("5450336B-D505-40E9-B7CE-23AF1154B4D3");
        item->setCategory(website);
        item->setParentUuid(website->uuid());
        auto field = core.store().managedObjectContext()->insert<Logproperty>();
        field->setUuid(StoreStack::getAppUuid());
        field->setPropertyName("URL");
        field->setFieldType(kUrlFieldType);
        field->setPropertyValue(Sarvex::encrypt(address, password));
        // Counted from 0, so 2 is the third place, the one chooseOpenOnAddress() taps.
        field->setOrderNum(2);
        field->setLogitem(item);
        field->setParentUuid(item->uuid());
        // EXPECT rather than ASSERT: a failed ASSERT returns without a value, which does not
        // compile in a method that has a result.
        EXPECT_TRUE(core.store().managedObjectContext()->save());
        if (isTablet()) {
            ipad->openItem(nullptr, item, QString());
            settle();
            return qobject_cast<EditLogItemControllerBase*>(ipad->mainView()->m_editLogItemContor());
        }
        RootViewController* root = iphone->rootController();
        // The editor opens on the stack of the favourites tab, so that tab is selected first and
        // the editor is read back from the top of its stack. The cast gives null when another
        // screen is on top, which the callers assert against.
        root->doSelectIndex(0);
        iphone->openItem(root->favoutContor(), item, "Favorites");
        settle();
        return qobject_cast<EditLogItemControllerBase*>(root->favoutNaviContor()->topViewController());
    }

    // Chooses "Open" on the value of the editor's third field.
    void chooseOpenOnAddress(EditLogItemControllerBase* editor)
    {
        platform::TableView* table = editor->myTableView();
        // The tablet's table has one more row above the fields, so the third field is row 3 there
        // and row 2 on the phone.
        const platform::IndexPath row{0, 2 + (isTablet() ? 1 : 0)};
        table->scrollToRowAtIndexPath(row, platform::TableView::ScrollPosition::None, false);
        platform::TableViewCell* cell = table->cellForRowAtIndexPath(row);
        ASSERT_TRUE(cell);
        // The tap lands 30 from the right edge at half height: in a cell 320 wide and 44 high, at
        // (290, 22).
        WindowTaps::tapAt(cell, QPoint(cell->width() - 30, cell->height() / 2));
        settle();
        ValueMenu* menu = ValueMenu::shownIn(editor->view());
        ASSERT_TRUE(menu);
        // Checked before the tap, so that a reordered menu stops here instead of another command
        // being chosen.
        ASSERT_EQ(menu->items().value(1), "Open");
        tap(menu->button(1));
        settle();
    }

    // Whether the browser has slid in (phone) or over the main screen (tablet).
    bool browserShows()
    {
        // Lets the slide finish before the position is read; a view still on its way in is not yet
        // at (0, 0).
        advance(1);
        QWidget* browser = isTablet() ? ipad->mainView()->webView : iphone->rootController()->navBackView;
        return browser && browser->pos() == QPoint(0, 0);
    }

    BrowserPage* page()
    {
        if (isTablet())
            return static_cast<BrowserViewController_ipad*>(ipad->mainView()->webBrowViewContor())->page();
        return static_cast<BrowserViewController*>(iphone->rootController()->browserController())->page();
    }

    static constexpr int kPageTimeout = 20000;
    static constexpr qint64 kUrlFieldType = 2;
    LoopbackHttpServer server;
};

// Starts at the hand-over itself, without the editor. The body is the form as sent, with
// password=pw and user=ann in it, so one look at the server proves both the filling and the
// sending.
TEST_P(BrowserHandOverTest, TheItemFillsAndSendsTheLoginPageOfItsAddress)
{
    auto bank = addLogin("ann", "pw");
    delegate->handOverToBrowser(server.url("/login"), bank, 0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return server.lastBody("/done").contains("password=pw"); }, kPageTimeout))
        << "the login page is filled and its form sent";
    EXPECT_TRUE(server.lastBody("/done").contains("user=ann"));
    // The form's answer has to become the browser's own page, which its address shows.
    EXPECT_TRUE(QTest::qWaitFor([&] { return page()->urlToLoad() == server.url("/done"); }, kPageTimeout));
}

TEST_P(BrowserHandOverTest, TheEditorsOpenLoadsTheItemsAddressAndFillsItsLogin)
{
    auto bank = addLogin("ann", "pw");
    EditLogItemControllerBase* editor = openWebsiteItem(bank, server.url("/login").toString());
    ASSERT_TRUE(editor);
    chooseOpenOnAddress(editor);
    EXPECT_TRUE(browserShows());
    EXPECT_EQ(page()->urlToLoad(), server.url("/login"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return server.lastBody("/done").contains("password=pw"); }, kPageTimeout))
        << "the item's login page is filled and its form sent";
    EXPECT_TRUE(server.lastBody("/done").contains("user=ann"));
}

// The menu still offers Open for such a value, but choosing it has no effect: the browser stays
// out of sight and its page has no address to load.
TEST_P(BrowserHandOverTest, TheEditorsOpenLeavesAnAddressThatIsNoWebAddress)
{
    EditLogItemControllerBase* editor = openWebsiteItem(addLogin("ann", "pw"), "javascript:alert(document.cookie)");
    ASSERT_TRUE(editor);
    chooseOpenOnAddress(editor);
    EXPECT_FALSE(browserShows());
    EXPECT_TRUE(page()->urlToLoad().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Devices, BrowserHandOverTest,
                         ::testing::Values(platform::DeviceFamily::Phone, platform::DeviceFamily::Tablet), deviceName);

} // namespace
