// Two app instances over two data folders in one process act as two
// devices: each has its own store, password, settings row, user defaults,
// lock state, alerts and notifications.
#include "app/AppDelegate.h"
#include "core/model/Setting.h"
#include "platform/app/NotificationCenter.h"
#include "platform/ui/AlertView.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Builds two complete app instances in one process and checks that what is done through one does
// not show in the other. The first test fills one instance, finds the second still empty, then
// fills the second and finds the first unchanged. The other test runs one instance's refresh and
// watches both instances' notifications and the second's open alert.
struct Device
{
    // Declared before app because members are built in order and destroyed in reverse: the path
    // exists when the app starts, and the folder is removed only after the app is gone.
    QTemporaryDir folder;
    AppDelegate app{DataFolder::below(folder.path())};
};

TEST(TwoInstances, EachKeepsItsOwnStoreSessionDefaultsAndLockState)
{
    Device first;
    Device second;
    first.app.core().session().setAppSetting(first.app.App_FirstEnter_init("first password", "one"));
    first.app.core().session().setTarnel("first password");
    first.app.core().defaults().setObject("A", "deviceName");
    first.app.lock().state().setSimpleCount(2);

    EXPECT_NE(first.app.storeFilePath(), second.app.storeFilePath());
    EXPECT_TRUE(second.app.managedObjectContext()->fetch<Setting>().empty()) << "the other store has no settings row";
    EXPECT_TRUE(second.app.Tarnel().isEmpty());
    EXPECT_FALSE(second.app.appSetting());
    EXPECT_FALSE(second.app.core().defaults().objectForKey("deviceName").isValid());
    EXPECT_EQ(second.app.lock().state().simpleCount(), 0);

    second.app.core().session().setAppSetting(second.app.App_FirstEnter_init("second password", "two"));
    second.app.core().session().setTarnel("second password");
    // Checked after the second set-up, since state shared by both would now hold the later values.
    EXPECT_EQ(first.app.Tarnel(), "first password");
    EXPECT_EQ(first.app.appSetting()->hint(), "one");
    EXPECT_EQ(second.app.appSetting()->hint(), "two");
}

TEST(TwoInstances, ASyncPassRefreshesOnlyItsOwnScreens)
{
    Device first;
    Device second;
    // Both sessions get the same value, so a difference in the reload counts cannot come from it.
    first.app.core().session().setHavePassView(1);
    second.app.core().session().setHavePassView(1);
    QObject observer;
    int firstReloads = 0;
    int secondReloads = 0;
    // Observer and name are the same for both; only the notification centre tells them apart.
    first.app.notifications().addObserver(&observer, "dropbox_notifiction_name", [&](const QVariant&) { ++firstReloads; });
    second.app.notifications().addObserver(&observer, "dropbox_notifiction_name", [&](const QVariant&) { ++secondReloads; });
    auto* question = new platform::AlertView("Question", "", nullptr, "OK");
    question->show();
    second.app.setClose_PopView(question);

    first.app.dropbox_ServToLacl_FlashDate_UI();

    EXPECT_EQ(firstReloads, 1);
    EXPECT_EQ(secondReloads, 0);
    EXPECT_EQ(second.app.alerts().close_PopView(), question) << "the other device's alert stays";
    // Closed by hand so that the alert does not stay up for later tests in the process.
    question->dismissWithClickedButtonIndex(0, false);
}

} // namespace
