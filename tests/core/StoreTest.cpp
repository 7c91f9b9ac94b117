// The store file and its context: what is saved comes back, pending changes
// are visible, save is all or nothing, bad files are refused untouched.
#include "TempDocuments.h"
#include "core/AppCore.h"
#include "core/DataBaseManger.h"
#include "core/model/Category_Plinvo.h"
#include "core/model/Logimage.h"
#include "core/model/Logitem.h"
#include "core/model/Logproperty.h"
#include "core/model/Setting.h"
#include "core/model/TarnelModel.h"

#include <QCryptographicHash>
#include <QFile>

#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

using platform::ManagedObjectContext;

namespace {

struct Store
{
    explicit Store(const QString& path)
        : context(tarnelModel())
    {
        QString error;
        ok = context.open(path, &error);
        this->error = error;
    }
    ManagedObjectContext context;
    bool ok = false;
    QString error;
};

void execSql(const QString& path, const char* sql)
{
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.toUtf8().constData(), &db), SQLITE_OK);
    char* msg = nullptr;
    const int rc = sqlite3_exec(db, sql, nullptr, nullptr, &msg);
    EXPECT_EQ(rc, SQLITE_OK) << (msg ? msg : "");
    sqlite3_free(msg);
    sqlite3_close(db);
}

QByteArray fileHash(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
}

std::shared_ptr<Logitem> addItem(ManagedObjectContext& c, const QString& uuid)
{
    auto item = c.insert<Logitem>();
    item->setUuid(uuid);
    return item;
}

std::vector<QString> uuids(const ManagedObjectContext& c)
{
    std::vector<QString> out;
    for (auto& i : c.fetch<Logitem>())
        out.push_back(i->uuid());
    return out;
}

} // namespace

TEST(Store, SavedValuesAndRelationsComeBackAfterReopen)
{
    TempDocuments docs;
    const QString path = docs.file("Tarnel.sqlite");
    const QDateTime when = QDateTime::fromMSecsSinceEpoch(1700000000123, Qt::UTC);
    {
        Store s(path);
        ASSERT_TRUE(s.ok) << s.error.toStdString();
        auto cat = s.context.insert<Category_Plinvo>();
        cat->setUuid("C1");
        cat->setCategoryName("Bank");
        auto item = addItem(s.context, "I1");
        item->setItemValue("");      // empty, not absent
        item->setAccessDate(when);
        item->setFloat1(7);
        item->setCategory(cat);
        item->setParentUuid("C1");
        auto image = s.context.insert<Logimage>();
        image->setImage(QByteArray("\x00\x01\xff", 3));
        image->setLogitem(item);
        auto setting = s.context.insert<Setting>();
        setting->setFloat3Flag(true);
        ASSERT_TRUE(s.context.save());
    }
    Store s(path);
    ASSERT_TRUE(s.ok);
    auto items = s.context.fetch<Logitem>();
    ASSERT_EQ(items.size(), 1u);
    auto item = items[0];
    EXPECT_FALSE(item->itemValue().isNull());
    EXPECT_TRUE(item->itemValue().isEmpty());
    EXPECT_TRUE(item->itemNote().isNull());
    EXPECT_EQ(item->accessDate(), when);
    EXPECT_EQ(item->float1(), 7);
    EXPECT_EQ(item->status(), 0);
    ASSERT_TRUE(item->category());
    EXPECT_EQ(item->category()->categoryName(), "Bank");
    ASSERT_EQ(item->category()->logitems().size(), 1u);
    ASSERT_EQ(item->logimages().size(), 1u);
    EXPECT_EQ(item->logimages()[0]->image(), QByteArray("\x00\x01\xff", 3));
    EXPECT_EQ(s.context.fetch<Setting>()[0]->float3(), 1);
}

TEST(Store, FetchesSeePendingChangesAndRollbackRestoresTheSavedState)
{
    TempDocuments docs;
    Store s(docs.file("Tarnel.sqlite"));
    auto a = addItem(s.context, "A");
    auto b = addItem(s.context, "B");
    a->setItemNote("saved note");
    ASSERT_TRUE(s.context.save());

    auto c = addItem(s.context, "C");
    s.context.deleteObject(b);
    a->setItemNote("changed");
    EXPECT_EQ(uuids(s.context), (std::vector<QString>{"A", "C"}));
    EXPECT_EQ(s.context.fetch<Logitem>([](const Logitem& i) { return i.itemNote() == "changed"; }).size(), 1u);

    s.context.rollback();
    EXPECT_EQ(uuids(s.context), (std::vector<QString>{"A", "B"}));
    EXPECT_EQ(a->itemNote(), "saved note");
    EXPECT_TRUE(c->isGone());
    EXPECT_TRUE(c->uuid().isNull()); // a dropped row reads as empty
    EXPECT_FALSE(s.context.hasChanges());
}

TEST(Store, RelationSetsFollowTheToOneSideAndRollback)
{
    TempDocuments docs;
    Store s(docs.file("Tarnel.sqlite"));
    auto item = addItem(s.context, "I");
    auto p1 = s.context.insert<Logproperty>();
    auto p2 = s.context.insert<Logproperty>();
    p1->setLogitem(item);
    p2->setLogitem(item);
    ASSERT_TRUE(s.context.save());

    p2->setLogitem(nullptr);
    EXPECT_EQ(item->logpropertys().size(), 1u);
    s.context.deleteObject(p1);
    EXPECT_TRUE(item->logpropertys().empty());
    s.context.rollback();
    EXPECT_EQ(item->logpropertys().size(), 2u);
}

TEST(Store, DeletedRowsReadEmptyAndTheirPartnersForgetThem)
{
    TempDocuments docs;
    const QString path = docs.file("Tarnel.sqlite");
    {
        Store s(path);
        auto item = addItem(s.context, "I");
        auto field = s.context.insert<Logproperty>();
        field->setLogitem(item);
        ASSERT_TRUE(s.context.save());
        s.context.deleteObject(item);
        ASSERT_TRUE(s.context.save());
        EXPECT_TRUE(item->uuid().isNull());
        EXPECT_TRUE(item->logpropertys().empty());
        EXPECT_EQ(field->logitem(), nullptr);
        // A new row never takes the id of the removed one.
        auto again = addItem(s.context, "J");
        ASSERT_TRUE(s.context.save());
        EXPECT_EQ(field->logitem(), nullptr);
    }
    Store s(path);
    auto fields = s.context.fetch<Logproperty>();
    ASSERT_EQ(fields.size(), 1u);
    EXPECT_EQ(fields[0]->logitem(), nullptr);
}

TEST(Store, AFailedSaveWritesNothingAndKeepsChangesPending)
{
    TempDocuments docs;
    const QString path = docs.file("Tarnel.sqlite");
    Store s(path);
    addItem(s.context, "kept");
    ASSERT_TRUE(s.context.save());
    // Writes to fields fail, after the items of the same save were written.
    execSql(path, "CREATE TRIGGER refuse BEFORE INSERT ON Logproperty BEGIN SELECT RAISE(ABORT, 'disk says no'); END");

    auto item = addItem(s.context, "new");
    auto field = s.context.insert<Logproperty>();
    field->setLogitem(item);
    QString error;
    EXPECT_FALSE(s.context.save(&error));
    EXPECT_TRUE(error.contains("disk says no"));
    EXPECT_TRUE(s.context.hasChanges());
    EXPECT_EQ(uuids(s.context), (std::vector<QString>{"kept", "new"}));
    {
        Store other(path);
        EXPECT_EQ(uuids(other.context), (std::vector<QString>{"kept"}));
    }
    execSql(path, "DROP TRIGGER refuse");
    EXPECT_TRUE(s.context.save());
    Store other(path);
    EXPECT_EQ(uuids(other.context), (std::vector<QString>{"kept", "new"}));
    EXPECT_EQ(other.context.fetch<Logproperty>().size(), 1u);
}

TEST(Store, AProcessKilledDuringASaveLeavesThePreviousStateReadable)
{
    TempDocuments docs;
    const QString path = docs.file("Tarnel.sqlite");
    {
        Store s(path);
        addItem(s.context, "before");
        ASSERT_TRUE(s.context.save());
    }
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        Store s(path);
        for (int i = 0; i < 50; ++i)
            addItem(s.context, QString::number(i));
        s.context.setSaveStepHook([](int step) {
            if (step == 25)
                ::kill(::getpid(), SIGKILL);
        });
        s.context.save();
        _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status));
    Store s(path);
    ASSERT_TRUE(s.ok) << s.error.toStdString();
    EXPECT_EQ(uuids(s.context), (std::vector<QString>{"before"}));
}

TEST(Store, FilesThatAreNotThisStoreAreRefusedUntouched)
{
    struct Case
    {
        const char* name;
        std::function<void(const QString&)> make;
    };
    const std::vector<Case> cases{
        {"newer schema",
         [](const QString& p) {
             { Store s(p); }
             execSql(p, "UPDATE store_metadata SET value='99' WHERE key='version'");
         }},
        {"another model",
         [](const QString& p) {
             { Store s(p); }
             execSql(p, "UPDATE store_metadata SET value='Other' WHERE key='model'");
         }},
        {"unknown sqlite schema", [](const QString& p) { execSql(p, "CREATE TABLE notes(x TEXT)"); }},
        {"not a database",
         [](const QString& p) {
             QFile f(p);
             f.open(QIODevice::WriteOnly);
             f.write(QByteArray(4096, 'x'));
         }},
    };
    for (const auto& c : cases) {
        TempDocuments docs;
        const QString path = docs.file("Tarnel.sqlite");
        c.make(path);
        const QByteArray before = fileHash(path);
        Store s(path);
        EXPECT_FALSE(s.ok) << c.name;
        EXPECT_FALSE(s.error.isEmpty()) << c.name;
        EXPECT_EQ(fileHash(path), before) << c.name;
    }
}

TEST(Store, AnOlderFileGainsMissingColumnsAndKeepsItsRows)
{
    TempDocuments docs;
    const QString path = docs.file("Tarnel.sqlite");
    {
        Store s(path);
        addItem(s.context, "old");
        ASSERT_TRUE(s.context.save());
    }
    execSql(path, "ALTER TABLE Logitem DROP COLUMN string2; DROP TABLE AddTable3;");
    Store s(path);
    ASSERT_TRUE(s.ok) << s.error.toStdString();
    EXPECT_EQ(uuids(s.context), (std::vector<QString>{"old"}));
    s.context.fetch<Logitem>()[0]->setValue("string2", "x");
    s.context.insertObject("AddTable3");
    EXPECT_TRUE(s.context.save());
}

TEST(AppCoreStore, EraseAllForgetsEverythingAndLeavesNoSecretInTheFiles)
{
    TempDocuments docs;
    AppCore app(DataFolder::below(docs.path()));
    auto* c = app.store().managedObjectContext();
    auto setting = c->insert<Setting>();
    setting->setHint("UNIQUE-SECRET-HINT-0123456789");
    app.session().setAppSetting(setting);
    auto item = c->insert<Logitem>();
    item->setItemNote("UNIQUE-SECRET-NOTE-0123456789");
    c->insertObject("Session");
    c->insertObject("AddTable1");
    app.store().saveContext();
    app.session().setTarnel("master");

    app.eraseAllDate();
    EXPECT_TRUE(app.session().Tarnel().isNull() || app.session().Tarnel().isEmpty());
    for (const auto& e : tarnelModel().entities())
        EXPECT_TRUE(c->objects(e.name).empty()) << e.name.toStdString();
    EXPECT_TRUE(app.session().appSetting()->hint().isNull()); // the held handle reads as empty
    for (const QString name : {"Tarnel.sqlite", "Tarnel.sqlite-wal"}) {
        QFile f(QDir(app.folder().documents).filePath(name));
        if (!f.open(QIODevice::ReadOnly))
            continue;
        const QByteArray bytes = f.readAll();
        EXPECT_FALSE(bytes.contains("UNIQUE-SECRET")) << name.toStdString();
    }
}

TEST(AppCoreStore, DataBaseMangerSeesUserRowsOfEveryStatus)
{
    TempDocuments docs;
    AppCore app(DataFolder::below(docs.path()));
    auto* c = app.store().managedObjectContext();
    auto builtIn = c->insert<Category_Plinvo>();
    builtIn->setIsDefault(1);
    auto mine = c->insert<Category_Plinvo>();
    mine->setUuid("U1");
    mine->setStatus(1);
    auto other = c->insert<Category_Plinvo>();
    other->setUuid("U2");
    app.store().saveContext();

    DataBaseManger* db = &app.database();
    EXPECT_EQ(db->getDataArray_TableName_searchSubPre("Category_Plinvo").size(), 2u);
    auto byUuid = db->getDataArray_TableName_searchSubPre("Category_Plinvo", QVariantMap{{"uuid", "U1"}});
    ASSERT_EQ(byUuid.size(), 1u);
    EXPECT_EQ(byUuid[0], mine);

    auto row = db->addTableCell("Group");
    EXPECT_FALSE(c->hasChanges()); // saved at once, before the caller fills it
    db->deleleTAbleCell(row);
    EXPECT_TRUE(row->isGone());
}
