// A store opened with only some entities loaded: the rest loads the first
// time anything reaches past them, whole and as it is in the file; a rest
// that cannot be read, or a file whose check finds damage, closes the
// context and is told.
#include "StoreFaults.h"
#include "TempDocuments.h"
#include "core/model/Logitem.h"
#include "core/model/Logproperty.h"
#include "core/model/Setting.h"
#include "core/model/TarnelModel.h"
#include "platform/store/ManagedObjectContext.h"
#include "platform/store/StoreCheck.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

using platform::ManagedObjectContext;

namespace {

const QStringList kSettingsOnly{Setting::entityName()};

// A store with a settings row and two items of three fields each; the
// item with the highest row id was deleted, so the next id is not the
// highest row's plus one.
QString storeWithItems(const TempDocuments& docs)
{
    const QString path = docs.file("Tarnel.sqlite");
    ManagedObjectContext c(tarnelModel());
    EXPECT_TRUE(c.open(path));
    c.insert<Setting>()->setHint("hint");
    for (const QString uuid : {"A", "B", "GONE"}) {
        auto item = c.insert<Logitem>();
        item->setUuid(uuid);
        for (int f = 0; f < 3; ++f) {
            auto field = c.insert<Logproperty>();
            field->setPropertyName(QStringLiteral("%1 %2").arg(uuid).arg(f));
            field->setLogitem(item);
        }
    }
    EXPECT_TRUE(c.save());
    const auto gone = c.fetch<Logitem>().back();
    for (const auto& field : gone->logpropertys())
        c.deleteObject(field);
    c.deleteObject(gone);
    EXPECT_TRUE(c.save());
    return path;
}

} // namespace

TEST(StoreFirstLoad, OnlyTheNamedEntitiesLoadUntilAnotherIsReached)
{
    const TempDocuments docs;
    const QString path = storeWithItems(docs);
    struct Case
    {
        const char* reach;
        std::function<void(ManagedObjectContext&)> run;
    };
    const Case cases[] = {
        {"a fetch", [](ManagedObjectContext& c) { c.fetch<Logitem>(); }},
        {"the rows by entity name", [](ManagedObjectContext& c) { c.objects(Logproperty::entityName()); }},
        {"a new row", [](ManagedObjectContext& c) { c.insert<Logitem>()->setUuid("NEW"); }},
        {"a deletion", [](ManagedObjectContext& c) { c.deleteObject(c.fetch<Setting>().front()); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reach);
        ManagedObjectContext context(tarnelModel());
        ASSERT_TRUE(context.openLoadingFirst(path, kSettingsOnly));
        ASSERT_EQ(context.fetch<Setting>().size(), 1u);
        EXPECT_EQ(context.fetch<Setting>().front()->hint(), "hint");
        EXPECT_FALSE(context.isFullyLoaded()) << "the settings row alone is read";

        c.run(context);
        EXPECT_TRUE(context.isFullyLoaded());
        QStringList items;
        for (const auto& item : context.fetch<Logitem>()) {
            items << item->uuid();
            if (item->uuid() == "NEW")
                EXPECT_GT(item->rowId(), 3) << "the deleted item's id is not used again";
            else
                EXPECT_EQ(item->logpropertys().size(), 3u) << "links between late rows are indexed";
        }
        EXPECT_EQ(items.mid(0, 2), (QStringList{"A", "B"})) << items.join(',').toStdString();
        EXPECT_FALSE(items.contains("GONE"));
        for (const auto& field : context.fetch<Logproperty>())
            EXPECT_TRUE(field->logitem()) << field->propertyName().toStdString();
        const auto fresh = context.insert<Logitem>();
        EXPECT_GT(fresh->rowId(), 3) << "the deleted item's id is not used again";
        context.rollback();
    }
}

TEST(StoreFirstLoad, ALaterLoadThatCannotReadTheFileClosesTheStoreAndTells)
{
    const TempDocuments docs;
    const QString path = storeWithItems(docs);
    ManagedObjectContext context(tarnelModel());
    QStringList told;
    context.setLateLoadFailureHandler([&](const QString& error) { told << error; });
    ASSERT_TRUE(context.openLoadingFirst(path, kSettingsOnly));
    const auto setting = context.fetch<Setting>().front();
    StoreFaults::damagePage(path, "Logproperty");
    const QByteArray damaged = StoreFaults::fileHash(path);

    EXPECT_TRUE(context.fetch<Logitem>().empty()) << "nothing of a half-read rest is shown";
    ASSERT_EQ(told.size(), 1);
    EXPECT_FALSE(told.front().isEmpty());
    EXPECT_FALSE(context.isOpen());
    EXPECT_EQ(setting->hint(), "hint") << "the rows read first stay readable";

    // A change and a deletion afterwards are refused, not written.
    setting->setHint("changed");
    EXPECT_FALSE(context.save());
    context.deleteObject(context.insert<Logitem>());
    context.deleteObject(setting);
    EXPECT_FALSE(context.save());
    context.rollback();
    EXPECT_EQ(setting->hint(), "hint");
    EXPECT_FALSE(context.hasChanges());
    EXPECT_EQ(StoreFaults::fileHash(path), damaged) << "nothing is written";
    EXPECT_EQ(told.size(), 1);
}

// The check for damaged pages runs while the rows read first are in use:
// damage it finds is told once, whether the event loop runs first or a
// fetch or a save reaches the rest, and nothing is written.
TEST(StoreFirstLoad, DamageTheCheckFindsAfterOpeningClosesTheStoreAndTells)
{
    struct Case
    {
        const char* first;
        std::function<void(ManagedObjectContext&)> run;
    };
    const Case cases[] = {
        {"the event loop",
         [](ManagedObjectContext& c) { EXPECT_TRUE(QTest::qWaitFor([&c] { return !c.isOpen(); }, 10000)); }},
        {"a fetch", [](ManagedObjectContext& c) { c.fetch<Logitem>(); }},
        {"a save", [](ManagedObjectContext& c) {
             c.fetch<Setting>().front()->setHint("changed");
             EXPECT_FALSE(c.save());
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.first);
        const TempDocuments docs;
        const QString path = storeWithItems(docs);
        StoreFaults::damagePage(path, "Logitem");
        const QByteArray damaged = StoreFaults::fileHash(path);
        ManagedObjectContext context(tarnelModel());
        QStringList told;
        context.setLateLoadFailureHandler([&](const QString& error) { told << error; });
        ASSERT_TRUE(context.openLoadingFirst(path, kSettingsOnly)) << "the settings page is whole";
        const auto setting = context.fetch<Setting>().front();

        c.run(context);
        QCoreApplication::processEvents();
        ASSERT_EQ(told.size(), 1);
        EXPECT_TRUE(told.front().contains("the store file is damaged")) << told.front().toStdString();
        EXPECT_FALSE(context.isOpen());
        EXPECT_FALSE(context.fileChecked());
        EXPECT_TRUE(context.fetch<Logitem>().empty());
        setting->setHint("changed again");
        EXPECT_FALSE(context.save());
        context.rollback();
        EXPECT_EQ(setting->hint(), "hint") << "the rows read first stay readable";
        EXPECT_EQ(StoreFaults::fileHash(path), damaged) << "nothing is written";
        EXPECT_EQ(told.size(), 1);
    }
}

// An open that must add columns writes: a damaged file is then refused at
// open, before the write, as open() refuses it.
TEST(StoreFirstLoad, AnOpenThatMustWriteChecksTheFileFirst)
{
    const TempDocuments docs;
    const QString path = storeWithItems(docs);
    StoreFaults::execSql(path, "ALTER TABLE Logitem DROP COLUMN string2");
    StoreFaults::damagePage(path, "Logproperty");
    const QByteArray damaged = StoreFaults::fileHash(path);
    ManagedObjectContext context(tarnelModel());
    QString error;
    EXPECT_FALSE(context.openLoadingFirst(path, kSettingsOnly, &error));
    EXPECT_TRUE(error.contains("the store file is damaged")) << error.toStdString();
    EXPECT_EQ(StoreFaults::fileHash(path), damaged);
    EXPECT_FALSE(QFileInfo(path + "-wal").exists() && QFileInfo(path + "-wal").size() > 0);
}

// A check whose thread cannot open the file runs again on the connection
// handed to verdict(), whose answer is then the one that stands; with none,
// the failure to open stands and is not taken for damage.
TEST(StoreFirstLoad, ACheckWhoseThreadCannotOpenTheFileRunsAgainOnTheStoresConnection)
{
    const TempDocuments docs;
    const QString path = storeWithItems(docs);
    const QString damagedPath = docs.file("Damaged.sqlite");
    ASSERT_TRUE(QFile::copy(path, damagedPath));
    StoreFaults::damagePage(damagedPath, "Logproperty");
    const QByteArray unreachable = docs.file("missing/Tarnel.sqlite").toUtf8();

    struct Case
    {
        const char* what;
        QString connectionTo; // none when null
        bool whole;
        int code;
    };
    const Case cases[] = {
        {"a whole file", path, true, 0},
        {"a damaged file", damagedPath, false, SQLITE_CORRUPT},
        {"no connection", QString(), false, SQLITE_CANTOPEN},
    };
    for (const Case& c : cases) {
        sqlite3* db = nullptr;
        if (!c.connectionTo.isNull()) {
            ASSERT_EQ(sqlite3_open_v2(c.connectionTo.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
        }
        int told = 0;
        {
            platform::StoreCheck check(unreachable, [&told] { ++told; });
            const platform::StoreCheck::Verdict& verdict = check.verdict(db);
            EXPECT_EQ(verdict.whole, c.whole) << c.what;
            EXPECT_EQ(verdict.code & 0xff, c.code) << c.what << ": " << verdict.problem.toStdString();
        }
        EXPECT_EQ(told, 0) << c.what << ": only the check's own thread tells";
        sqlite3_close(db);
    }
}
