// The cloud-sync keeper without a linked account: pushes, unlinking and the
// start of the sync leave the store and the screens alone.
#include "../core/AppFixture.h"

#include "platform/app/NotificationCenter.h"
#include "sync/DropboxSyncHelper.h"

#include <gtest/gtest.h>

TEST(DropboxSyncHelper, WithoutALinkedAccountNothingIsPushedOrUnlinked)
{
    AppFixture f;
    f->App_FirstEnter_init("pw", "");
    auto item = f.addItem("I", f->doGetCategoryByUuid("5450336B-D505-40E9-B7CE-23AF1154B4D3"));
    ASSERT_TRUE(f.context().save());
    f->setDropboxHelper(std::make_unique<DropboxSyncHelper>());
    DropboxSyncHelper& helper = *f->dropboxHelper();
    const QStringList before = f.dump();
    QObject observer;
    int reloads = 0;
    platform::NotificationCenter::defaultCenter().addObserver(&observer, "dropbox_notifiction_name",
                                                              [&](const QVariant&) { ++reloads; });

    EXPECT_FALSE(helper.dropbox_account());
    EXPECT_FALSE(f->isLinkDropbox());
    helper.dropbox_LocalChangeToServer(item);
    helper.dropbox_LocalChangeToServer(nullptr);
    helper.linkDropbox(false, nullptr);
    f->dropBoxUnLink();

    EXPECT_EQ(reloads, 0);
    EXPECT_FALSE(f.context().hasChanges());
    f.reopen();
    EXPECT_EQ(f.dump(), before);
}

TEST(DropboxSyncHelper, TheSyncStartsOncePerProcess)
{
    AppFixture f;
    // Before the keeper exists the start reaches nothing but is still used up.
    f->setIsAppFirst(1);
    f->setDropboxAutoSyncStart();
    EXPECT_EQ(f->isAppFirst(), 0);

    f->setDropboxHelper(std::make_unique<DropboxSyncHelper>());
    f->setDropboxAutoSyncStart();
    EXPECT_FALSE(f->dropboxHelper()->isNeedFlashAll());

    f->setIsAppFirst(1);
    f->setDropboxAutoSyncStart();
    EXPECT_TRUE(f->dropboxHelper()->isNeedFlashAll()) << "started unlinked, a later link runs the full pass";
    EXPECT_EQ(f->isAppFirst(), 0);
    EXPECT_FALSE(f->isLinkDropbox());
}
