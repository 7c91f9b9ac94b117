// The cloud-sync keeper without a linked account: pushes, unlinking and the
// start of the sync leave the store and the screens alone.
#include "StoreFixture.h"

#include "platform/app/NotificationCenter.h"
#include "sync/DropboxSyncHelper.h"

#include <gtest/gtest.h>

// Calls the push, link and unlink entry points with no account and looks for three traces: a
// reload notification, a pending change and a different dump after reopening.
TEST(DropboxSyncHelper, WithoutALinkedAccountNothingIsPushedOrUnlinked)
{
    StoreFixture f;
    f->seeding().App_FirstEnter_init("pw", "");
    auto item = f.addItem("I", f->categories().doGetCategoryByUuid("5450336B-D505-40E9-B7CE-23AF1154B4D3"));
    ASSERT_TRUE(f.context().save());
    DropboxSyncHelper helper(f.core());
    helper.init();
    f->cloud().setKeeper(&helper);
    // Taken after the seeding and the keeper's setup, so the comparison at the end covers the
    // calls under test alone.
    const QStringList before = f.dump();
    QObject observer;
    int reloads = 0;
    platform::NotificationCenter::defaultCenter().addObserver(&observer, "dropbox_notifiction_name",
                                                              [&](const QVariant&) { ++reloads; });

    EXPECT_FALSE(helper.dropbox_account());
    EXPECT_FALSE(f->cloud().isLinkDropbox());
    helper.dropbox_LocalChangeToServer(item);
    helper.dropbox_LocalChangeToServer(nullptr);
    helper.linkDropbox(false, nullptr);
    f->cloud().dropBoxUnLink();

    EXPECT_EQ(reloads, 0);
    // Checked before the reopen, which could otherwise hide a change that was never saved.
    EXPECT_FALSE(f.context().hasChanges());
    f.reopen();
    EXPECT_EQ(f.dump(), before);
}

// isAppFirst is the one-shot flag: a start that finds 1 sets it to 0, and a start that finds 0
// leaves the helper alone. Hence the test sets it back to 1 before it expects isNeedFlashAll.
TEST(DropboxSyncHelper, TheSyncStartsOncePerProcess)
{
    StoreFixture f;
    // Before the keeper exists the start reaches nothing but is still used up.
    f->session().setIsAppFirst(1);
    f->cloud().setDropboxAutoSyncStart();
    EXPECT_EQ(f->session().isAppFirst(), 0);

    DropboxSyncHelper helper(f.core());
    f->cloud().setKeeper(&helper);
    f->cloud().setDropboxAutoSyncStart();
    EXPECT_FALSE(helper.isNeedFlashAll());

    f->session().setIsAppFirst(1);
    f->cloud().setDropboxAutoSyncStart();
    EXPECT_TRUE(helper.isNeedFlashAll()) << "started unlinked, a later link runs the full pass";
    EXPECT_EQ(f->session().isAppFirst(), 0);
    EXPECT_FALSE(f->cloud().isLinkDropbox());
}
