#pragma once

// Devices of the cloud sync in one test process: each an app core over a
// data folder of its own, with the built-in categories, its own master
// password and its own sync keeper, linked to an account of the test record
// service through the client's login and the URL entry point. Rows are made
// as the editors make them, with their values under the master password.
#include "RecordServiceAccess.h"
#include "StoreFixture.h"
#include "core/DeletionRule.h"
#include "core/Sarvex.h"
#include "sync/DropboxSyncHelper.h"
#include "sync/SyncKind.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <initializer_list>

class SyncDevice
{
public:
    // The cloud-copy pass phrase every device of these tests shares.
    static QString passPhrase() { return QStringLiteral("a pass phrase the devices of a test share"); }
    static QString website() { return QStringLiteral("5450336B-D505-40E9-B7CE-23AF1154B4D3"); }

    // A first launch over a new data folder: the wizard's seeding, then the
    // master password in memory.
    explicit SyncDevice(const QString& masterPassword);
    ~SyncDevice();

    // A new process over the same data folder, unlocked with the master
    // password; the sync has not started yet.
    void relaunch();
    // The process ends.
    void quit();
    // The first unlock of the process starts the sync.
    void unlock();
    // A copy of the other device's store file, before this device launches.
    void takeStoreOf(SyncDevice& other);
    // The store files as a backup holds them, into the folder.
    void backUpTo(const QString& folder);
    // The process ends, the backup in the folder replaces the store files as
    // a restore leaves them ("IsRestore" 1), and a new process starts.
    void restoreFrom(const QString& folder);

    // The client's login, then its callback through the URL entry point.
    bool link(const RecordService& service, const RecordServiceAccount& account);
    // Links, and waits until the datastore has downloaded what the service holds.
    bool linkAndConnect(const RecordService& service, const RecordServiceAccount& account);

    AppCore& core() { return *m_core; }
    DropboxSyncHelper& keeper() { return *m_keeper; }
    platform::ManagedObjectContext& context() { return *m_core->store().managedObjectContext(); }
    std::shared_ptr<platform::CloudDatastore> datastore() { return m_keeper->dropbox_store(); }
    platform::CloudTable table(SyncKind::Id kind) { return datastore()->table(SyncKind::of(kind).table); }
    QString folder() const { return m_folder.path(); }
    QString masterPassword() const { return m_password; }

    QString seal(const QString& text) const { return Sarvex::encrypt(text, m_password); }
    QString unseal(const QString& text) const { return Sarvex::decrypt(text, m_password).value_or("<unreadable>"); }

    std::shared_ptr<Group> addGroup(const QString& name, qint64 float1 = 0);
    std::shared_ptr<Category_Plinvo> addCategory(const QString& name, const QString& icon = "icon_11.png");
    std::shared_ptr<Categoryproperty> addTemplateField(const std::shared_ptr<Category_Plinvo>& category,
                                                       const QString& name, qint64 order);
    // In the given category, or the built-in Website one.
    std::shared_ptr<Logitem> addItem(const QString& name, const std::shared_ptr<Category_Plinvo>& category = nullptr,
                                     const std::shared_ptr<Group>& group = nullptr);
    std::shared_ptr<Logproperty> addField(const std::shared_ptr<Logitem>& item, const QString& name,
                                          const QString& value, qint64 order);
    std::shared_ptr<Logimage> addImage(const std::shared_ptr<Logitem>& item, const QByteArray& picture, qint64 order);
    // An edit as the screens make it: the change time moves when the sync has seen the row.
    static void touch(SyncRecord& row) { DeletionRule::stampIfTracked(row); }

    // Saves, then pushes as every screen does after its save.
    void saveAndPush(const std::shared_ptr<platform::ManagedObject>& row = nullptr);

    template <class Row>
    std::shared_ptr<Row> byUuid(const QString& uuid)
    {
        return rowByUuid<Row>(context(), uuid);
    }

    // The live rows of the six kinds, values in clear, one line a row with
    // the uuid its relation points at, sorted: two devices in step show the
    // same lines.
    QStringList liveData();
    // The one record of the uuid; none when there are none or several.
    std::optional<platform::CloudRecord> record(SyncKind::Id kind, const QString& uuid);
    // The live records of the kind's table by their uuid field.
    QStringList recordUuids(SyncKind::Id kind);
    // Every record of the six tables, as a sync that brought all of them reports them.
    DropboxSyncHelper::Changes everyRecord();
    // Every live record of the six tables in this device's copy of the
    // datastore, one line a record with its fields, sorted: copies of one
    // datastore in step show the same lines.
    QStringList records();

    int afterChanges = 0;
    int syncsTold = 0;
    int saveFailures = 0;

private:
    void launchProcess();

    QTemporaryDir m_folder;
    QString m_password;
    std::unique_ptr<AppCore> m_core;
    std::unique_ptr<DropboxSyncHelper> m_keeper;
};

// Runs the event loop until every device's datastore has been connected,
// with nothing incoming or outgoing, for a while; false when that never
// comes.
bool settle(std::initializer_list<SyncDevice*> devices, int timeoutMs = 20000);

// Each device syncs twice: the devices settle, each runs a full pass, and
// they settle again; false when they do not settle.
bool converge(std::initializer_list<SyncDevice*> devices);

// Links each device to the account and waits for its download, then starts
// the sync on each and lets them settle; false when a step fails.
bool startLinked(const RecordService& service, const RecordServiceAccount& account,
                 std::initializer_list<SyncDevice*> devices);

// Runs SQL on a store file beside the app's own connection.
bool execOnStore(const QString& path, const char* sql);

// A test against the record service with an account of its own.
class SyncServiceTest : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    static QDateTime t0() { return StoreFixture::t0(); }
    // The clock moves to t0 + seconds.
    static void at(int seconds) { platform::Clock::setNow(t0().addSecs(seconds)); }
    ~SyncServiceTest() override;

    // The case moves to a service of its own, with an account of its own,
    // before it links a device; only such a case stops the server.
    bool useOwnService();
    // The case's own server stops (or starts again); a case that ends while
    // it is stopped starts it again.
    bool stopServer();
    bool startServer();

    RecordService service;
    RecordServiceAccount account;
    QTemporaryDir processFolder;

private:
    bool m_serverStopped = false;
    bool m_ownService = false;
};
