/*
 * Runs whole devices inside one test process: each has its own store folder, app core and sync
 * keeper, and can be quit, relaunched, or given the store files of another device or a backup. The
 * add helpers put rows in the context without saving, a save and a push send them on, and
 * liveData() and the record readers turn rows and records into sorted text that tests compare.
 * Nothing connects or syncs unless the event loop runs, which settle() and the functions built on
 * it take care of. The fixture gives each case a fresh account, a manual clock and a data folder,
 * and puts the process-wide settings back afterwards.
 */
#include "SyncDevice.h"

#include "core/model/Setting.h"
#include "platform/cloud/CloudDatastore.h"
#include "sync/NilMarker.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QJsonDocument>
#include <QFile>

#include <sqlite3.h>

namespace {

// Gives "-" where the relation is empty, so that a line of liveData() shows a row whose parent
// uuid is set but whose relation is not.
QString relationUuid(const SyncRecord& row, const QString& relation)
{
    const auto partner = row.toOne(row.entity().toOneIndex(relation));
    return partner ? partner->value(QStringLiteral("uuid")).toString() : QStringLiteral("-");
}

// A row without a valid date gives 0, so rows never stamped compare equal on two devices.
QString when(const SyncRecord& row)
{
    return QString::number(row.accessDate().isValid() ? row.accessDate().toMSecsSinceEpoch() : 0);
}

} // namespace

// Seeding happens only here, at the device's first start; relaunch() reads the stored settings row
// instead. launchProcess() has to come first because it makes the core that both steps use.
SyncDevice::SyncDevice(const QString& masterPassword)
    : m_password(masterPassword)
{
    launchProcess();
    Session& session = m_core->session();
    session.setAppSetting(m_core->seeding().App_FirstEnter_init(m_password, QString()));
    session.setTarnel(m_password);
}

SyncDevice::~SyncDevice()
{
    quit();
}

// Stands for a start of the app. The keeper holds a reference to the core, so the core is made
// first, and quit() takes them down the other way round. The counters belong to the device and not
// to the keeper, so they run on across a relaunch.
void SyncDevice::launchProcess()
{
    m_core = std::make_unique<AppCore>(DataFolder::below(m_folder.path()));
    m_keeper = std::make_unique<DropboxSyncHelper>(*m_core);
    m_core->cloud().setKeeper(m_keeper.get());
    // These callbacks capture the device itself, so the keeper must not outlive it; the destructor
    // calls quit() for that reason.
    m_keeper->setAfterChange([this] { ++afterChanges; });
    m_keeper->setSyncTold([this] { ++syncsTold; });
    m_keeper->setSaveFailed([this] { ++saveFailures; });
    Session& session = m_core->session();
    session.resetForLaunch();
    session.setPrivatePassword(passPhrase());
    platform::CloudClientOptions options;
    // Short times, so that a case which stops the server sees the loss and the reconnect without a
    // long wait.
    options.retryIntervalMs = 100;
    options.connectTimeoutSeconds = 2;
    // Comes last, when the callbacks, the pass phrase and the options are all in place.
    m_keeper->init(options);
}

// Ends the process and starts it again on the same store files. The core is a new one with a new
// context, so tests should look rows up again by uuid instead of using pointers from before.
void SyncDevice::relaunch()
{
    quit();
    launchProcess();
    Session& session = m_core->session();
    const auto settings = context().fetch<Setting>();
    // A store without a settings row gives the session a null setting.
    session.setAppSetting(settings.empty() ? nullptr : settings.front());
    session.setTarnel(m_password);
}

// The cloud is told to forget the keeper before it is destroyed, and the keeper goes before the
// core it refers to. A second call does nothing, which the destructor relies on when a test has
// already quit the device.
void SyncDevice::quit()
{
    if (m_core)
        m_core->cloud().setKeeper(nullptr);
    m_keeper.reset();
    m_core.reset();
}

void SyncDevice::unlock()
{
    m_core->cloud().setDropboxAutoSyncStart();
}

// Makes this device continue from the other's data, as after a move to new hardware. The other
// device keeps running, and this one has to be quit before its files are replaced.
void SyncDevice::takeStoreOf(SyncDevice& other)
{
    const QString from = other.core().store().storeFilePath();
    // Both paths are read before quit(), because m_core is null afterwards.
    const QString to = m_core->store().storeFilePath();
    quit();
    other.core().store().managedObjectContext()->purgeFreedSpace();
    // In write-ahead mode SQLite can keep recent commits in the -wal file, so the main file alone
    // might lack them. The old files are removed first because QFile::copy() does not overwrite,
    // and because a stale -wal must not be left beside a new main file.
    for (const QString& suffix : {QString(), QStringLiteral("-wal"), QStringLiteral("-shm")}) {
        QFile::remove(to + suffix);
        QFile::copy(from + suffix, to + suffix);
    }
    // The copied values are sealed under the other device's master password, so it has to be taken
    // over before relaunch() hands it to the session.
    m_password = other.m_password;
    relaunch();
}

namespace {

const QStringList& storeFileNames()
{
    static const QStringList names{QStringLiteral("Tarnel.sqlite"), QStringLiteral("Tarnel.sqlite-wal"),
                                   QStringLiteral("Tarnel.sqlite-shm")};
    return names;
}

// A file missing from the source folder ends up missing from the target too, since the old one is
// removed before the copy is tried.
void copyStoreFiles(const QString& fromFolder, const QString& toFolder)
{
    for (const QString& name : storeFileNames()) {
        QFile::remove(QDir(toFolder).filePath(name));
        QFile::copy(QDir(fromFolder).filePath(name), QDir(toFolder).filePath(name));
    }
}

} // namespace

void SyncDevice::backUpTo(const QString& folder)
{
    context().purgeFreedSpace();
    copyStoreFiles(QFileInfo(m_core->store().storeFilePath()).path(), folder);
}

// Unlike takeStoreOf(), this keeps the device's password, so the backup must have been made under
// the same one.
void SyncDevice::restoreFrom(const QString& folder)
{
    const QString documents = QFileInfo(m_core->store().storeFilePath()).path();
    // The flag lives in the defaults and not in the store files, so the copy does not overwrite
    // it. It is written out before quit() so that the next launch can find it.
    m_core->defaults().setInteger(1, QStringLiteral("IsRestore"));
    m_core->defaults().synchronize();
    quit();
    copyStoreFiles(folder, documents);
    relaunch();
}

// Signs in and passes the resulting URL to the cloud, as the system would when it returns to the
// app. Returns false if the sign-in gives no URL. Being linked does not mean being connected; that
// takes a running event loop.
bool SyncDevice::link(const RecordService& service, const RecordServiceAccount& account)
{
    const auto url = signIn(*m_keeper->dropbox_accountManager(), service.address, account.name, account.password);
    if (!url)
        return false;
    m_core->cloud().dropbox_handleOpenURL(*url);
    return m_core->cloud().isLinkDropbox();
}

bool SyncDevice::linkAndConnect(const RecordService& service, const RecordServiceAccount& account)
{
    if (!link(service, account))
        return false;
    // The datastore may still be null, so it is asked for again on each try.
    return waitUntil([this] {
        const auto store = datastore();
        return store && store->status().connected;
    });
}

// Like the other add helpers, this neither saves nor sets an access date. A row without a date is
// one the sync has never seen, and the upload stamps it.
std::shared_ptr<Group> SyncDevice::addGroup(const QString& name, qint64 float1)
{
    auto group = context().insert<Group>();
    group->setUuid(StoreStack::getAppUuid());
    group->setGroupName(name);
    group->setFloat1(float1);
    return group;
}

std::shared_ptr<Category_Plinvo> SyncDevice::addCategory(const QString& name, const QString& icon)
{
    auto category = context().insert<Category_Plinvo>();
    category->setUuid(StoreStack::getAppUuid());
    category->setCategoryName(name);
    category->setIconName(icon);
    category->setString1(QStringLiteral("OTHERS"));
    category->setFloat1(m_core->categories().doAllCategoryCount_isDefault(2) + 1);
    return category;
}

// Sets the relation and the parent uuid together, as the app's rows hold both; the category may
// not be null.
std::shared_ptr<Categoryproperty> SyncDevice::addTemplateField(const std::shared_ptr<Category_Plinvo>& category,
                                                               const QString& name, qint64 order)
{
    auto field = context().insert<Categoryproperty>();
    field->setUuid(StoreStack::getAppUuid());
    field->setCateName(name);
    field->setOrderNum(order);
    field->setCategory(category);
    field->setParentUuid(category->uuid());
    return field;
}

std::shared_ptr<Logitem> SyncDevice::addItem(const QString& name, const std::shared_ptr<Category_Plinvo>& category,
                                             const std::shared_ptr<Group>& group)
{
    // An item without a category goes into the website category, which must exist because its uuid
    // is read below. Without a group, the second parent uuid stays unset and travels as the nil
    // marker.
    const auto owner = category ? category : m_core->categories().doGetCategoryByUuid(website());
    auto item = context().insert<Logitem>();
    item->setUuid(StoreStack::getAppUuid());
    item->setItemValue(seal(name));
    item->setItemNote(seal("note of " + name));
    item->setCategory(owner);
    item->setParentUuid(owner->uuid());
    if (group) {
        item->setGroup(group);
        item->setParentUuid2(group->uuid());
    }
    return item;
}

std::shared_ptr<Logproperty> SyncDevice::addField(const std::shared_ptr<Logitem>& item, const QString& name,
                                                  const QString& value, qint64 order)
{
    auto field = context().insert<Logproperty>();
    field->setUuid(StoreStack::getAppUuid());
    field->setPropertyName(name);
    field->setPropertyValue(seal(value));
    // Varies the field type with the order so that tests meet several: order 1 gives 1, and order
    // 8 gives 1 again.
    field->setFieldType(order % 7);
    field->setOrderNum(order);
    field->setLogitem(item);
    field->setParentUuid(item->uuid());
    return field;
}

std::shared_ptr<Logimage> SyncDevice::addImage(const std::shared_ptr<Logitem>& item, const QByteArray& picture,
                                               qint64 order)
{
    auto image = context().insert<Logimage>();
    image->setUuid(StoreStack::getAppUuid());
    // Encrypted under the master password, as the row's texts are; the result is used unchecked,
    // so the encryption has to succeed.
    image->setImage(*Sarvex::data_encrypt(picture, m_password));
    image->setOrderNum(order);
    image->setLogitem(item);
    image->setParentUuid(item->uuid());
    return image;
}

void SyncDevice::saveAndPush(const std::shared_ptr<platform::ManagedObject>& row)
{
    context().save();
    m_core->cloud().dropbox_LocalChangeToServer(row);
}

// One line for each row with status 0. Built-in categories and template fields are left out
// because they never go up. A group "Work" with uuid G1, float1 of 3 and no date reads
// group|G1|Work|3|0. Sorting makes the result independent of the order of the fetch.
QStringList SyncDevice::liveData()
{
    QStringList lines;
    for (const auto& g : context().fetch<Group>()) {
        if (g->status() == 0)
            lines << QStringList{"group", g->uuid(), g->groupName(), QString::number(g->float1()), when(*g)}.join('|');
    }
    for (const auto& c : context().fetch<Category_Plinvo>()) {
        if (c->status() == 0 && c->isDefault() == 0)
            lines << QStringList{"cate", c->uuid(), c->categoryName(), c->iconName(), QString::number(c->float1()),
                                 c->string1(), when(*c)}
                         .join('|');
    }
    for (const auto& f : context().fetch<Categoryproperty>()) {
        if (f->status() == 0 && f->isDefault() == 0)
            lines << QStringList{"ctperty", f->uuid(), f->parentUuid(), relationUuid(*f, "category"), f->cateName(),
                                 QString::number(f->fieldType()), QString::number(f->orderNum()), when(*f)}
                         .join('|');
    }
    for (const auto& i : context().fetch<Logitem>()) {
        if (i->status() == 0)
            lines << QStringList{"log", i->uuid(), i->parentUuid(), relationUuid(*i, "category"), i->parentUuid2(),
                                 relationUuid(*i, "group"), unseal(i->itemValue()), unseal(i->itemNote()),
                                 QString::number(i->isFavorite()), QString::number(i->float1()),
                                 QString::number(i->float2()), when(*i)}
                         .join('|');
    }
    for (const auto& f : context().fetch<Logproperty>()) {
        if (f->status() == 0)
            lines << QStringList{"lgperty", f->uuid(), f->parentUuid(), relationUuid(*f, "logitem"), f->propertyName(),
                                 unseal(f->propertyValue()), QString::number(f->fieldType()),
                                 QString::number(f->orderNum()), when(*f)}
                         .join('|');
    }
    for (const auto& p : context().fetch<Logimage>()) {
        if (p->status() == 0) {
            // A picture that does not decrypt becomes a fixed word, so it shows up as a difference
            // between two devices instead of ending the test.
            const auto picture = Sarvex::data_decrypt(p->image(), m_password);
            lines << QStringList{"lgimage", p->uuid(), p->parentUuid(), relationUuid(*p, "logitem"),
                                 picture ? QString::fromLatin1(picture->toHex()) : "<unreadable>",
                                 QString::number(p->orderNum()), when(*p)}
                         .join('|');
        }
    }
    lines.sort();
    return lines;
}

// Empty if the query fails, and also if there are no or several records with the uuid, so a
// duplicate reads as missing.
std::optional<platform::CloudRecord> SyncDevice::record(SyncKind::Id kind, const QString& uuid)
{
    const auto records = table(kind).query({{SyncKind::of(kind).uuidField(), uuid}});
    return records && records->size() == 1 ? std::optional(records->first()) : std::nullopt;
}

// Tombstone records are included and duplicates appear twice. A failed query looks the same as an
// empty table.
QStringList SyncDevice::recordUuids(SyncKind::Id kind)
{
    QStringList uuids;
    const SyncKind& k = SyncKind::of(kind);
    for (const auto& record : table(kind).query().value_or(QList<platform::CloudRecord>()))
        uuids << record.field(k.uuidField()).value_or(platform::CloudValue()).toText();
    uuids.sort();
    return uuids;
}

// Gives the whole content of the tables in the form of a change set, so a test can run the
// download pass as if every record had just arrived.
DropboxSyncHelper::Changes SyncDevice::everyRecord()
{
    DropboxSyncHelper::Changes changes;
    for (const SyncKind* kind : SyncKind::all())
        changes.insert(kind->table, datastore()->table(kind->table).query().value_or(QList<platform::CloudRecord>()));
    return changes;
}

// The raw tables as text, tombstones and sealed values included, for telling whether anything at
// all in the records has changed. Fields are sorted inside a line and lines among each other.
QStringList SyncDevice::records()
{
    QStringList lines;
    for (const SyncKind* kind : SyncKind::all()) {
        for (const auto& record : table(kind->id).query().value_or(QList<platform::CloudRecord>())) {
            const platform::CloudFields fields = record.fields();
            QStringList values;
            for (auto it = fields.begin(); it != fields.end(); ++it)
                values << it.key() + "=" + QString::fromUtf8(QJsonDocument(it.value().toJson()).toJson(QJsonDocument::Compact));
            values.sort();
            lines << kind->table + "|" + values.join('|');
        }
    }
    lines.sort();
    return lines;
}

// Runs the event loop until all devices have been connected and idle for more than 300 ms on end.
// Any busy poll starts that time again: if the last one was at 500 ms, true comes after 800 ms at
// the earliest. A device that never connects makes it run into the deadline and return false.
bool settle(std::initializer_list<SyncDevice*> devices, int timeoutMs)
{
    QDeadlineTimer deadline(timeoutMs);
    QElapsedTimer quiet;
    quiet.start();
    while (!deadline.hasExpired()) {
        QElapsedTimer poll;
        poll.start();
        // Handles events for about 20 ms at most, but a single handler can take longer. One that
        // runs for 120 ms counts as work below, even if each status already looks idle again.
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        // A poll that ran work (a connect, a sync) may have posted more: the
        // quiet time starts after it.
        bool busy = poll.elapsed() > 50;
        QThread::msleep(2);
        for (SyncDevice* device : devices) {
            const auto store = device->datastore();
            const auto status = store ? store->status() : platform::CloudDatastoreStatus();
            busy = busy || !status.connected || status.incoming || status.outgoing;
        }
        if (busy)
            quiet.restart();
        else if (quiet.elapsed() > 300)
            return true;
    }
    return false;
}

// The first settle lets each device take in what is already under way, the push then sends what
// each still has to tell, and the second settle brings that to the others. It is one round, not a
// loop until nothing changes.
bool converge(std::initializer_list<SyncDevice*> devices)
{
    if (!settle(devices))
        return false;
    for (SyncDevice* device : devices)
        device->keeper().dropbox_LocalChangeToServer(nullptr);
    return settle(devices);
}

// All devices are connected before the first is unlocked, so that none starts its automatic sync
// while another is still signing in.
bool startLinked(const RecordService& service, const RecordServiceAccount& account,
                 std::initializer_list<SyncDevice*> devices)
{
    for (SyncDevice* device : devices) {
        if (!device->linkAndConnect(service, account))
            return false;
    }
    for (SyncDevice* device : devices)
        device->unlock();
    return settle(devices);
}

// Changes a store file past the app's own context, for states the app would not write itself. The
// statement is not run if the file does not open. The close is called in either case because
// SQLite usually gives a handle even for a failed open, and closing null does nothing.
bool execOnStore(const QString& path, const char* sql)
{
    sqlite3* db = nullptr;
    const bool opened = sqlite3_open(path.toUtf8().constData(), &db) == SQLITE_OK;
    const bool done = opened && sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
    sqlite3_close(db);
    return done;
}

// Each case gets an account of its own, so no records are left over from another. The skip macro
// returns from here, so without a service neither the folder nor the clock is touched.
void SyncServiceTest::SetUp()
{
    const auto found = RecordService::fromEnvironment();
    if (!found)
        GTEST_SKIP() << "record service not running: eval \"$(scripts/record-service up)\" to run this case";
    service = *found;
    const auto fresh = service.addAccount();
    if (!fresh)
        GTEST_SKIP() << "the record service cannot make an account of this case's own";
    account = *fresh;
    // The folder, the manual clock and its time are shared by the whole process, so they are set
    // before a test makes its first device and undone in TearDown().
    platform::Paths::setDataFolder(processFolder.path());
    platform::Clock::setManual(true);
    platform::Clock::setNow(t0());
}

// An own service ends here and not in TearDown(), which may still have to start its server again.
SyncServiceTest::~SyncServiceTest()
{
    if (m_ownService)
        service.run("down");
}

// Call it before linking a device, since link() uses the service and account it is given at that
// moment. The flag is set before the account is made, so the service is taken down even if that
// fails.
bool SyncServiceTest::useOwnService()
{
    const auto own = service.startOwn();
    if (!own)
        return false;
    service = *own;
    m_ownService = true;
    const auto fresh = service.addAccount();
    if (fresh)
        account = *fresh;
    return fresh.has_value();
}

bool SyncServiceTest::stopServer()
{
    if (!m_ownService) {
        // Other cases may be using the shared service, so stopping it is refused and counts as a
        // test failure.
        ADD_FAILURE() << "the shared service stays up: call useOwnService() first";
        return false;
    }
    // Set before the command runs, so TearDown() starts the server again even if the stop fails
    // halfway.
    m_serverStopped = true;
    return service.run("stop-server");
}

bool SyncServiceTest::startServer()
{
    // The flag is cleared only when the command succeeds, so after a failed start TearDown() tries
    // once more.
    m_serverStopped = !service.run("start-server");
    return !m_serverStopped;
}

void SyncServiceTest::TearDown()
{
    if (m_serverStopped)
        startServer();
    // Without this the next test in the process would run on a frozen clock and in this case's
    // folder.
    platform::Clock::setManual(false);
    platform::Paths::setDataFolder(QString());
}
