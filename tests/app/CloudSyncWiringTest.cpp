// The cloud sync inside the launched app: the client installed at launch,
// a link made from the record service's login panel through the URL entry
// point, a change of another device shown with the sync alert, and the
// service password following a master-password change.
#include "LaunchedDevice.h"

#include "RecordServiceAccess.h"
#include "browse/CateShowItemController.h"
#include "platform/cloudpanel/CloudLinkPanel.h"
#include "platform/ui/BarButtonItem.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/NavigationItem.h"
#include "platform/ui/Switch.h"
#include "sync/DropboxSyncHelper.h"
#include "sync/SdropboxController.h"
#include "sync/SdropboxController_ipad.h"
#include "sync/SyncViewController.h"
#include "sync/SyncViewController_ipad2.h"

#include "WindowTaps.h"

#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

namespace {

// The tests run against a real record service found through the environment, each with a new
// account, so that no test sees another's records. Linking goes through the app's own login panel,
// filled from the service and account kept here.
class CloudSyncWiring : public LaunchedDevice
{
protected:
    void SetUp() override
    {
        const auto found = RecordService::fromEnvironment();
        const auto fresh = found ? found->addAccount() : std::nullopt;
        if (!fresh)
            GTEST_SKIP() << "needs a record service that can make accounts: eval \"$(scripts/record-service up)\"";
        service = *found;
        account = *fresh;
        LaunchedDevice::SetUp();
    }

    DropboxSyncHelper& keeper() { return *delegate->dropboxHelper(); }

    // Fills the login panel over the window as a person would.
    void linkFromPanel()
    {
        keeper().linkDropbox(true, window());
        signIn();
    }

    // Works on the panel already over the window, whether linkFromPanel() or the cloud screen's
    // switch brought it up.
    void signIn()
    {
        auto* panel = window()->findChild<platform::CloudLinkPanel*>();
        ASSERT_TRUE(panel);
        ASSERT_TRUE(panel->isVisible());
        panel->addressField()->setText(service.address.toText());
        QTest::keyClicks(panel->accountField(), account.name);
        QTest::keyClicks(panel->passwordField(), account.password);
        // The panel may be deleted once the link is made, and the QPointer then turns null instead
        // of dangling. The wait also ends when signing in fails and the panel stays, so callers
        // check isLinkDropbox() themselves.
        QPointer<platform::CloudLinkPanel> waiting(panel);
        WindowTaps::tap(panel->linkButton());
        ASSERT_TRUE(waitUntil([&] { return !waiting || !waiting->isSigningIn(); }, 30000));
    }

    RecordService service;
    RecordServiceAccount account;
};

// Follows a record from a second device to this one: link, wait for the connection, write and sync
// on the other side, then expect the reload notification, the alert and the new group as the only
// one in the store.
TEST_P(CloudSyncWiring, ALinkMadeFromThePanelSyncsAndAnotherDevicesChangeShowsTheSyncAlert)
{
    launchWithSettings();
    EXPECT_EQ(platform::CloudAccountManager::sharedManager(), keeper().dropbox_accountManager());
    enterPassword(password);
    ASSERT_EQ(shown(), "none");

    linkFromPanel();
    ASSERT_TRUE(delegate->isLinkDropbox());
    // Being linked does not yet mean being connected, so the connection is awaited before the
    // other device writes.
    ASSERT_TRUE(waitUntil([&] { return keeper().dropbox_store() && keeper().dropbox_store()->status().connected; }));
    int reloads = 0;
    QObject observer;
    delegate->notifications().addObserver(&observer, "dropbox_notifiction_name", [&](const QVariant&) { ++reloads; });

    // Another device of the account adds a group.
    CloudDevice other;
    const auto otherDatastore = other.connectedDatastore(other.link(service, account));
    ASSERT_TRUE(otherDatastore);
    otherDatastore->table("db_group_table").insert({{"group_uuid", "G-FROM-ELSEWHERE"}, {"group_Name", "Elsewhere"},
                                                    {"group_syncStatus", 0}, {"group_accessDate", t0()}});
    // The inserted row is only in the other device's copy until sync() sends it to the service.
    ASSERT_TRUE(otherDatastore->sync());

    ASSERT_TRUE(waitUntil([&] { return reloads > 0; }, 10000));
    bool tip = false;
    for (platform::AlertView* alert : platform::AlertView::visibleAlerts())
        tip = tip || alert->title() == "Record Service sync successed.";
    EXPECT_TRUE(tip);
    EXPECT_EQ(delegate->core().groups().doGetAllGroup().size(), 1u);
    advance(2.0);
    EXPECT_TRUE(platform::AlertView::visibleAlerts().isEmpty()) << "the alert goes after two seconds";
}

// The master password changes while the account is linked, and the app is then launched again.
// Being linked alone would not prove that the kept service password can still be read, so the test
// also waits for a connected datastore, which takes a sign-in.
TEST_P(CloudSyncWiring, TheServicePasswordFollowsAMasterPasswordChange)
{
    launchWithSettings();
    enterPassword(password);
    linkFromPanel();
    ASSERT_TRUE(delegate->isLinkDropbox());

    ASSERT_TRUE(delegate->lock().policy().resetPassword("a new master password", "new hint"));
    launch();
    enterPassword("a new master password");
    ASSERT_EQ(shown(), "none");
    EXPECT_TRUE(delegate->isLinkDropbox());
    EXPECT_TRUE(waitUntil([&] { return keeper().dropbox_store() && keeper().dropbox_store()->status().connected; }))
        << "the next process signs in with the password kept under the new master password";
}

TEST_P(CloudSyncWiring, TheOverviewsSyncButtonPresentsTheCloudScreenWhichLinksAndGivesTheBottomBarBack)
{
    if (isTablet())
        GTEST_SKIP() << "the phone's category overview only";
    launchWithSettings();
    enterPassword(password);
    RootViewController* root = iphone->rootController();
    root->doSelectIndex(1);
    // The bar is judged by the room left for it: the content view is lower than the window while
    // the bar has its place.
    const auto bottomBarShown = [&] { return root->controllView->height() < window()->height(); };
    ASSERT_TRUE(bottomBarShown());

    tap(root->cateshowContor()->syncBtn());
    auto* stack = qobject_cast<platform::NavigationController*>(root->presentedViewController());
    ASSERT_TRUE(stack);
    auto* screen = qobject_cast<SdropboxController*>(stack->topViewController());
    ASSERT_TRUE(screen);
    // 1 is the value of the presented screen, which closes with Cancel; the Sync menu pushes the
    // same screen with 0.
    EXPECT_EQ(screen->backStly(), 1);
    EXPECT_EQ(screen->navigationItem()->title(), "Record Service Sync");

    // The switch brings up the service's login; the link comes back through
    // the app's URL entry.
    tap(screen->dropboxSwich());
    signIn();
    ASSERT_TRUE(delegate->isLinkDropbox());
    EXPECT_TRUE(screen->dropboxSwich()->isOn());

    // Takes the bar's room away on purpose, so that the last expectation can hold only if closing
    // the screen gives it back.
    root->setControllViewFrame_isFull(true);
    platform::BarButtonItem* cancel = screen->navigationItem()->leftBarButtonItem();
    ASSERT_TRUE(cancel);
    EXPECT_EQ(cancel->title(), "Cancel");
    cancel->trigger();
    EXPECT_FALSE(root->presentedViewController());
    EXPECT_TRUE(bottomBarShown()) << "the presented screen gives the bottom bar back";
}

// A push while the record service is out of reach reaches only the
// datastore's copy: what its pass changes shows at once, but it is not told
// as a sync until the service answers again.
TEST_P(CloudSyncWiring, APushWhileTheServiceIsOutOfReachIsNotToldAsSynced)
{
    // The server is stopped and started below, so the test uses one of its own and leaves the
    // shared one running for the others.
    const auto own = service.startOwn();
    const auto ownAccount = own ? own->addAccount() : std::nullopt;
    if (!ownAccount)
        GTEST_SKIP() << "needs a record service of its own";
    // Runs "down" whenever the test returns, also after a failed ASSERT. It points into own, which
    // is declared earlier and so is destroyed later.
    const std::unique_ptr<const RecordService, void (*)(const RecordService*)> down(
        &*own, [](const RecordService* s) { s->run("down"); });
    service = *own;
    account = *ownAccount;
    launchWithSettings([](AppDelegate& app) { addWebsiteItem(app, "I-SEEN", "Savings")->setAccessDate(t0()); });
    enterPassword(password);
    linkFromPanel();
    const auto datastore = [&] { return keeper().dropbox_store(); };
    // Being connected is not enough: nothing may be outgoing or incoming either, so that the
    // record of I-SEEN has reached the service before the server stops.
    ASSERT_TRUE(waitUntil([&] {
        return datastore() && datastore()->status().connected && !datastore()->status().outgoing
            && !datastore()->status().incoming;
    }, 15000));
    ASSERT_EQ(datastore()->table("db_log_table").query({{"log_uuid", "I-SEEN"}})->size(), 1);
    // An alert left from the first sync would be mistaken for the one looked for below.
    closeAlerts();
    int reloads = 0;
    QObject observer;
    delegate->notifications().addObserver(&observer, "dropbox_notifiction_name", [&](const QVariant&) { ++reloads; });
    const auto tipShown = [] {
        for (platform::AlertView* alert : platform::AlertView::visibleAlerts())
            if (alert->title() == "Record Service sync successed.")
                return true;
        return false;
    };

    // The row differs from its record at the same time, as after the
    // service merged another device's edit: the pass takes the record's.
    auto item = delegate->core().items().doGetLogItemByUuid("I-SEEN");
    // Only the note is changed here. The access date stays at t0(), the same as the record's, so
    // the pass has no newer local time to prefer this note by.
    item->setItemNote(Sarvex::encrypt("written here", password));
    delegate->saveContext();
    ASSERT_TRUE(own->run("stop-server"));
    ASSERT_TRUE(waitUntil([&] { return !datastore()->status().connected; }, 15000));
    delegate->core().cloud().dropbox_LocalChangeToServer(nullptr);
    // Checked without waiting: the pass works on the datastore's local copy and notifies before
    // the call returns.
    EXPECT_EQ(reloads, 1) << "the lists follow the change at once";
    EXPECT_NE(item->itemNote(), Sarvex::encrypt("written here", password)) << "the record's copy is back";
    EXPECT_FALSE(waitUntil(tipShown, 2000)) << "the service has not answered";

    ASSERT_TRUE(own->run("start-server"));
    EXPECT_TRUE(waitUntil(tipShown, 30000)) << "told once the service answers";
    // Still 1: the service's answer brings the alert but no second reload.
    EXPECT_EQ(reloads, 1);
}

// The argument asks the tablet's menu to open the cloud screen at once; the phone's menu has no
// such setting, so only its type is checked. The menu is not shown or pushed, so the test owns it
// and deletes it.
TEST_P(CloudSyncWiring, TheSettingsScreenGetsTheDevicesSyncMenu)
{
    launchWithSettings();
    std::unique_ptr<platform::ViewController> menu(delegate->makeSyncViewController(true));
    if (isTablet()) {
        auto* ipad = qobject_cast<SyncViewController_ipad2*>(menu.get());
        ASSERT_TRUE(ipad);
        EXPECT_TRUE(ipad->needPush());
    } else {
        EXPECT_TRUE(qobject_cast<SyncViewController*>(menu.get()));
    }
}

INSTANTIATE_TEST_SUITE_P(Devices, CloudSyncWiring,
                         ::testing::Values(platform::DeviceFamily::Phone, platform::DeviceFamily::Tablet), deviceName);

} // namespace
