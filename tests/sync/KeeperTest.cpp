// The keeper: linking through the URL entry point, the remembered sync
// screen, the master password's part, erase-all and failed saves.
#include "SyncDevice.h"

#include "LogCapture.h"
#include "platform/cloud/CipheredCredentialStore.h"
#include "sync/DropboxSyncScreen.h"

#include <QFile>

namespace {

QByteArray fileText(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class RecordingSyncScreen : public QObject, public DropboxSyncScreen
{
    Q_OBJECT

public:
    void initData() override { ++refreshes; }
    int refreshes = 0;
};

} // namespace

TEST_F(SyncServiceTest, ALinkCallbackLinksAndRefreshesTheScreenItStartedFrom)
{
    SyncDevice a("pw");
    int presented = 0;
    a.keeper().dropbox_accountManager()->setLinkPresenter([&](QObject*, platform::CloudAccountManager&) { ++presented; });
    RecordingSyncScreen screen;

    a.keeper().linkDropbox(true, &screen);
    EXPECT_EQ(presented, 1);
    EXPECT_EQ(a.keeper().syncViewController_delegate(), &screen);
    a.core().cloud().dropbox_handleOpenURL(QUrl("velkin://elsewhere/connect?state=x"));
    EXPECT_EQ(screen.refreshes, 0) << "a URL that is no callback changes nothing";
    EXPECT_FALSE(a.core().cloud().isLinkDropbox());

    LogCapture log;
    ASSERT_TRUE(a.link(service, account));
    EXPECT_EQ(screen.refreshes, 1);
    EXPECT_TRUE(log.text().contains("App linked successfully!"));
    EXPECT_TRUE(a.keeper().isNeedFlashAll());
    a.keeper().linkDropbox(true, &screen);
    EXPECT_EQ(presented, 1) << "a linked account is not linked again";

    a.core().cloud().dropBoxUnLink();
    EXPECT_FALSE(a.core().cloud().isLinkDropbox());
    EXPECT_EQ(a.keeper().syncViewController_delegate(), nullptr);
    ASSERT_TRUE(a.link(service, account));
    EXPECT_EQ(screen.refreshes, 1) << "an unlink forgets the screen";
}

TEST_F(SyncServiceTest, TheServicePasswordIsKeptOnlyUnderTheMasterPasswordAndFollowsItsChange)
{
    SyncDevice a("old master password");
    ASSERT_TRUE(a.link(service, account));
    const QString key = a.keeper().dropbox_account()->key();
    const QString defaultsFile = a.core().defaults().fileName();
    EXPECT_FALSE(fileText(defaultsFile).contains(account.password.toUtf8()));
    const QString sealed = a.core().defaults().stringForKey(platform::CipheredCredentialStore::keyFor(key));
    EXPECT_EQ(Sarvex::data_decrypt(QByteArray::fromBase64(sealed.toLatin1()), "old master password"),
              account.password.toUtf8());

    a.core().cloud().masterPasswordChanged("old master password", "new master password");
    a.core().session().setTarnel("new master password");
    const QString moved = a.core().defaults().stringForKey(platform::CipheredCredentialStore::keyFor(key));
    EXPECT_EQ(Sarvex::data_decrypt(QByteArray::fromBase64(moved.toLatin1()), "new master password"),
              account.password.toUtf8());
    EXPECT_FALSE(fileText(defaultsFile).contains(account.password.toUtf8()));

    // The next process signs in with it under the new master password.
    a.relaunch();
    a.core().session().setTarnel("new master password");
    EXPECT_TRUE(waitUntil([&] { return a.datastore() && a.datastore()->status().connected; }));
}

TEST_F(SyncServiceTest, WithoutTheMasterPasswordNothingSyncsAndEraseAllDropsTheDatastore)
{
    SyncDevice a("pw a");
    SyncDevice b("pw b");
    ASSERT_TRUE(startLinked(service, account, {&a, &b}));

    b.core().eraseAllDate();
    b.core().cloud().dropbox_LocalChangeToServer(nullptr);
    const auto item = a.addItem("Arrives nowhere");
    a.saveAndPush(item);
    ASSERT_TRUE(settle({&a}));
    waitUntil([] { return false; }, 500);

    EXPECT_TRUE(b.context().fetch<Logitem>().empty());
    EXPECT_EQ(b.afterChanges, 0);
    EXPECT_EQ(a.recordUuids(SyncKind::Item), QStringList{item->uuid()});
}

TEST_F(SyncServiceTest, AFailedSaveIsToldOnceAndWhatItLostComesBackWithTheNextFullPass)
{
    SyncDevice a("pw a");
    SyncDevice b("pw b");
    ASSERT_TRUE(startLinked(service, account, {&a, &b}));
    // B's store refuses new items, as a full disk would.
    const QString storeFile = b.core().store().storeFilePath();
    ASSERT_TRUE(execOnStore(storeFile, "CREATE TRIGGER refuse BEFORE INSERT ON Logitem "
                                       "BEGIN SELECT RAISE(ABORT, 'disk full'); END"));

    const auto first = a.addItem("First");
    a.addField(first, "User", "me", 0);
    a.saveAndPush();
    ASSERT_TRUE(waitUntil([&] { return b.saveFailures > 0; }));
    EXPECT_TRUE(b.context().fetch<Logitem>().empty());
    EXPECT_TRUE(b.context().fetch<Logproperty>().empty()) << "no field without its item";

    a.addItem("Second");
    a.saveAndPush();
    ASSERT_TRUE(settle({&a}));
    waitUntil([] { return false; }, 1000);
    EXPECT_EQ(b.saveFailures, 1) << "told once while it keeps failing";
    EXPECT_TRUE(b.context().fetch<Logitem>().empty());

    ASSERT_TRUE(execOnStore(storeFile, "DROP TRIGGER refuse"));
    ASSERT_TRUE(settle({&a, &b}));
    EXPECT_EQ(b.liveData(), a.liveData());
    EXPECT_EQ(b.liveData().size(), 3);
}

// A pass that changed local data is told as a sync only once the service
// has answered: what the pass left in the datastore's copy while the
// service was out is told when a sync has sent it, not before.
TEST_F(SyncServiceTest, AChangeIsToldAsSyncedOnlyOnceTheServiceHasIt)
{
    ASSERT_TRUE(useOwnService());
    SyncDevice a("pw");
    ASSERT_TRUE(startLinked(service, account, {&a}));
    const auto edited = a.addItem("Edited here");
    const auto merged = a.addItem("Merged there");
    a.saveAndPush();
    ASSERT_TRUE(settle({&a}));
    const int told = a.syncsTold;
    const int changes = a.afterChanges;

    // One item edited here, the other differing from its record at the same
    // time (as the service leaves it after merging another device's edit):
    // the push sends the one and takes the record's copy of the other.
    at(60);
    edited->setItemNote(a.seal("new note"));
    SyncDevice::touch(*edited);
    merged->setItemNote(a.seal("not the service's"));
    ASSERT_TRUE(stopServer());
    a.saveAndPush();
    EXPECT_EQ(a.afterChanges, changes + 1) << "the lists follow the change at once";
    EXPECT_FALSE(waitUntil([&] { return a.syncsTold > told; }, 2000)) << "nothing has been sent";

    ASSERT_TRUE(startServer());
    ASSERT_TRUE(settle({&a}, 30000));
    EXPECT_EQ(a.syncsTold, told + 1) << "told once, when the change has been sent";
    SyncDevice b("pw b");
    ASSERT_TRUE(b.linkAndConnect(service, account));
    b.unlock();
    ASSERT_TRUE(settle({&b}));
    EXPECT_EQ(b.unseal(b.byUuid<Logitem>(edited->uuid())->itemNote()), "new note") << "the service has it";
}

#include "KeeperTest.moc"
