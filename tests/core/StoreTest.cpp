// The store file and its context: what is saved comes back, pending changes
// are visible, save and a change are all or nothing, bad files are refused
// untouched with the true reason.
#include "StoreFaults.h"
#include "TempDocuments.h"
#include "core/AppCore.h"
#include "core/DataBaseManger.h"
#include "core/model/Category_Plinvo.h"
#include "core/model/Group.h"
#include "core/model/Logimage.h"
#include "core/model/Logitem.h"
#include "core/model/Logproperty.h"
#include "core/model/Setting.h"
#include "core/model/TarnelModel.h"

#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>
#include <sys/stat.h>

using platform::ManagedObjectContext;
using StoreFaults::execSql;
using StoreFaults::fileHash;

namespace {

// Opens a store and keeps the outcome instead of asserting it, so a test can also look at the
// reason for a refusal. The context lives as long as this object, which is why many tests use an
// inner scope to close the file before they read it again.
struct Store
{
    explicit Store(const QString& path)
        : context(tarnelModel())
    {
        QString error;
        ok = context.open(path, &error);
        // The parameterless name means the local text here, so the member needs this-> to receive
        // it.
        this->error = error;
    }
    ManagedObjectContext context;
    bool ok = false;
    QString error;
};

std::shared_ptr<Logitem> addItem(ManagedObjectContext& c, const QString& uuid)
{
    auto item = c.insert<Logitem>();
    item->setUuid(uuid);
    return item;
}

// A store file at path holding one saved item, closed again.
void saveOneItem(const QString& path, const QString& uuid)
{
    // The store closes when the function returns. A failed ASSERT leaves this helper alone, and
    // the calling test goes on.
    Store s(path);
    addItem(s.context, uuid);
    ASSERT_TRUE(s.context.save());
}

// Reads the items through a fetch, so pending insertions and deletions count. The tests compare
// the result with a list in order of insertion, which makes the order of a fetch part of what they
// check.
std::vector<QString> uuids(const ManagedObjectContext& c)
{
    std::vector<QString> out;
    for (auto& i : c.fetch<Logitem>())
        out.push_back(i->uuid());
    return out;
}

// A row's values as the context holds them, readably, then its links: the
// partners' row ids as the context has them, or as the file holds them
// when a path is given, where a link to a row that is gone still shows.
std::vector<std::string> wholeRow(const platform::ManagedObject& row, const QString& file = {})
{
    std::vector<std::string> out;
    for (int a = 0; a < row.entity().attributes.size(); ++a) {
        // Dates become milliseconds and data becomes hex, so that neither a time zone nor an
        // unprintable byte blurs a difference. A date might read "QDateTime 1700000000123". The
        // type name in front keeps a number apart from a text with the same digits.
        const QVariant v = row.value(a);
        const QString text = v.typeId() == QMetaType::QDateTime ? QString::number(v.toDateTime().toMSecsSinceEpoch())
            : v.typeId() == QMetaType::QByteArray              ? QString::fromLatin1(v.toByteArray().toHex())
                                                                : v.toString();
        out.push_back(v.isNull() ? "null" : QStringLiteral("%1 %2").arg(v.typeName(), text).toStdString());
    }
    const auto& links = row.entity().toOne;
    // Without a file the links come from the context, and a missing partner is written as 0, which
    // is also what SQLite returns for a NULL column below. The two forms can therefore be compared
    // directly.
    if (file.isEmpty()) {
        for (int r = 0; r < links.size(); ++r)
            out.push_back("link " + std::to_string(row.toOne(r) ? row.toOne(r)->rowId() : 0));
        return out;
    }
    sqlite3* db = nullptr;
    sqlite3_open_v2(file.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    // The link columns are read with plain SQL because a context might hide a link whose partner
    // is gone. If the file still held partner 2 after its deletion, this would give "link 2" where
    // the context gives "link 0".
    for (const auto& link : links) {
        const QByteArray sql = QStringLiteral("SELECT \"%1\" FROM \"%2\" WHERE pk=%3")
                                   .arg(link.name, row.entity().name)
                                   .arg(row.rowId())
                                   .toUtf8();
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(db, sql.constData(), -1, &st, nullptr);
        // -1 stands for a row that is not in the file or a query that could not be prepared, since
        // stepping a null statement does not return a row. It differs from the 0 of an absent
        // link, so such a failure shows in the comparison.
        out.push_back("link " + std::to_string(sqlite3_step(st) == SQLITE_ROW ? sqlite3_column_int64(st, 0) : -1));
        sqlite3_finalize(st);
    }
    sqlite3_close(db);
    return out;
}

} // namespace

TEST(Store, SavedValuesAndRelationsComeBackAfterReopen)
{
    TempDocuments docs;
    const QString path = docs.file("Tarnel.sqlite");
    // The last three digits are milliseconds, so a store that kept whole seconds would fail the
    // comparison below.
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
        // The length is needed because the first byte is zero: taken as a terminated text, the
        // data would be empty. The 0xff at the end is not valid UTF-8, so the bytes would not
        // survive being treated as text either.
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
    // The value was saved as an empty text and the note was not set at all. Both are empty to
    // isEmpty(), so isNull() is what tells them apart.
    EXPECT_FALSE(item->itemValue().isNull());
    EXPECT_TRUE(item->itemValue().isEmpty());
    EXPECT_TRUE(item->itemNote().isNull());
    EXPECT_EQ(item->accessDate(), when);
    EXPECT_EQ(item->float1(), 7);
    // The status was not set before the save, so it reads as zero.
    EXPECT_EQ(item->status(), 0);
    ASSERT_TRUE(item->category());
    EXPECT_EQ(item->category()->categoryName(), "Bank");
    // Only the item's link to its category was set. The category's set of items, like the item's
    // set of images, has to be rebuilt from such links when the file is loaded.
    ASSERT_EQ(item->category()->logitems().size(), 1u);
    ASSERT_EQ(item->logimages().size(), 1u);
    EXPECT_EQ(item->logimages()[0]->image(), QByteArray("\x00\x01\xff", 3));
    EXPECT_EQ(s.context.fetch<Setting>()[0]->float3(), 1);
}

// A saved row is written in part: whatever mix of columns and links a save
// changes, in rows of different entities, and whatever a failed save left
// pending, the file ends up with each row exactly as the context has it,
// with no link to a row that is gone.
TEST(Store, EachSaveLeavesTheFileHoldingTheRowAsTheContextHasIt)
{
    TempDocuments docs;
    const QString path = docs.file("Tarnel.sqlite");
    // This store stays open through all steps, so each save builds on what the earlier ones left
    // in the same context.
    Store s(path);
    auto bank = s.context.insert<Category_Plinvo>();
    auto shop = s.context.insert<Category_Plinvo>();
    auto home = s.context.insert<Group>();
    auto item = addItem(s.context, "I1");
    item->setItemValue("name");
    item->setItemNote("note");
    item->setFloat2(2.5);
    item->setCategory(bank);
    item->setGroup(home);
    auto other = addItem(s.context, "I2");
    auto field = s.context.insert<Logproperty>();
    field->setPropertyName("user");
    field->setLogitem(item);
    ASSERT_TRUE(s.context.save());

    // A step changes rows through the captured handles and is then saved. One marked refused runs
    // while updates of Logitem fail, so its save must return false and the file must keep its
    // former content.
    struct Step
    {
        const char* what;
        std::function<void()> change;
        bool refused = false;
    };
    const std::vector<Step> steps{
        {"two columns apart and a link cleared",
         [&] {
             item->setItemNote("another note");
             item->setValue(Logitem::String2, "last column");
             item->setGroup(nullptr);
         }},
        {"the same columns again",
         [&] {
             item->setItemNote("a third note");
             item->setValue(Logitem::String2, "");
         }},
        {"a column set and set back, a link moved",
         [&] {
             // The value ends as it was saved, while the category moves from bank to shop; the
             // saved row has to show the old text with the new link.
             item->setItemValue("other");
             item->setItemValue("name");
             item->setCategory(shop);
         }},
        {"a change whose save fails", [&] { item->setIsFavorite(1); }, true},
        {"a further change after it",
         [&] {
             // The favorite flag of the refused step is still pending here. This save has to write
             // it together with the number and the group, although this step does not touch it.
             item->setFloat2(0);
             item->setGroup(home);
         }},
        {"the same column number in two entities",
         [&] {
             item->setItemNote("note four");
             field->setPropertyName("password");
         }},
        {"a column emptied, another made absent, a date set",
         [&] {
             item->setItemValue("");
             item->setItemNote(QString());
             item->setAccessDate(QDateTime::fromMSecsSinceEpoch(1700000000123, Qt::UTC));
         }},
        {"a link to a partner made and deleted before any save",
         [&] {
             // The partner is gone before the file ever held it. Its row id must not reach the
             // item's link column, so the link has to read 0 in the file.
             auto passing = s.context.insert<Group>();
             item->setGroup(passing);
             s.context.deleteObject(passing);
         }},
        {"a row moved to a saved partner deleted in the same save",
         [&] {
             // The field leaves one saved item for another that is deleted at once. Writing the
             // move as it was made would leave a link to a missing row; the file must hold no link
             // instead.
             field->setLogitem(other);
             s.context.deleteObject(other);
         }},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        if (step.refused)
            StoreFaults::refuseWrites(path, "UPDATE", "Logitem");
        // Taken before the change, when the context and the file agree, since the step before the
        // refused one was saved. It is what the file must still hold after a refusal.
        const auto before = wholeRow(*item);
        step.change();
        EXPECT_EQ(s.context.save(), !step.refused);
        if (step.refused)
            StoreFaults::allowWrites(path);
        // A new store for each step reads the file from scratch, while the one under test stays
        // open and keeps its pending changes.
        Store file(path);
        // The file also holds the second item until the last step deletes it, so the row is picked
        // by its id and not by its position.
        const auto items = file.context.fetch<Logitem>([&](const Logitem& i) { return i.rowId() == item->rowId(); });
        const auto fields = file.context.fetch<Logproperty>();
        ASSERT_EQ(items.size(), 1u);
        ASSERT_EQ(fields.size(), 1u);
        // The left side takes its values from the newly loaded row and its links straight from the
        // file. After a refused step it must match the earlier state, because the context already
        // holds the change that the file lacks.
        EXPECT_EQ(wholeRow(*items[0], path), step.refused ? before : wholeRow(*item));
        // The field is compared after each step, also those that change only the item, so a write
        // that reached the wrong row or table would show.
        EXPECT_EQ(wholeRow(*fields[0], path), wholeRow(*field));
    }
    // The refused change got into the file with a later save and was not lost.
    EXPECT_EQ(item->isFavorite(), 1);
    EXPECT_FALSE(field->logitem());
}

// Texts read back shared between rows must still be each row's own: runs,
// near twins of one length, empty and absent texts, non-ASCII, and a column
// whose texts only start repeating after many that do not.
TEST(Store, TextsComeBackAsEachRowSavedThemWhereverTheyRepeat)
{
    TempDocuments docs;
    const QString path = docs.file("Tarnel.sqlite");
    QStringList names, notes;
    for (int i = 0; i < 300; ++i) {
        // The texts differ by one letter, by case or by one non-ASCII letter, and the last two are
        // empty and absent. A lookup that went by length or by part of a text would mix them up.
        static const QString twins[] = {"Name", "Namf", "Näme", "name", "", QString()};
        // Each text comes in a run of three and the cycle repeats after eighteen rows: rows 0 to 2
        // get "Name", rows 3 to 5 "Namf", rows 15 to 17 no text, and row 18 "Name" again.
        names << twins[(i / 3) % 6];
        // The first hundred notes are all different, "note 000" to "note 099". From row 100 on,
        // "note 10" and "note 11" alternate, so a text equals the one two rows back and not its
        // neighbour.
        notes << (i < 100 ? QStringLiteral("note %1").arg(i, 3, 10, QChar('0')) : QStringLiteral("note 1%1").arg(i % 2));
    }
    {
        Store s(path);
        for (int i = 0; i < names.size(); ++i) {
            auto item = addItem(s.context, QString::number(i));
            item->setItemValue(names[i]);
            item->setItemNote(notes[i]);
        }
        ASSERT_TRUE(s.context.save());
    }
    Store s(path);
    const auto items = s.context.fetch<Logitem>();
    ASSERT_EQ(int(items.size()), names.size());
    for (int i = 0; i < names.size(); ++i) {
        EXPECT_EQ(items[i]->itemValue(), names[i]) << i;
        // Needed beside the comparison above, because QString calls an absent and an empty text
        // equal.
        EXPECT_EQ(items[i]->itemValue().isNull(), names[i].isNull()) << i;
        EXPECT_EQ(items[i]->itemNote(), notes[i]) << i;
    }
    items[0]->setItemValue("changed");
    // Row 18 is the first row of the second cycle and holds the same "Name" as row 0. If both used
    // one stored text and the change were made in place, this row would read "changed" as well.
    EXPECT_EQ(items[3 * 6]->itemValue(), names[0]) << "a shared text changes for its own row only";
}

TEST(Store, FetchesSeePendingChangesAndRollbackRestoresTheSavedState)
{
    TempDocuments docs;
    Store s(docs.file("Tarnel.sqlite"));
    auto a = addItem(s.context, "A");
    auto b = addItem(s.context, "B");
    a->setItemNote("saved note");
    ASSERT_TRUE(s.context.save());

    // One insertion, one deletion and one changed value are pending at the same time, and the
    // fetches below have to take all three into account without a save.
    auto c = addItem(s.context, "C");
    s.context.deleteObject(b);
    a->setItemNote("changed");
    EXPECT_EQ(uuids(s.context), (std::vector<QString>{"A", "C"}));
    // The filter is given the pending note. The file still holds "saved note", so a filter run on
    // the saved rows would find nothing.
    EXPECT_EQ(s.context.fetch<Logitem>([](const Logitem& i) { return i.itemNote() == "changed"; }).size(), 1u);

    s.context.rollback();
    // The deleted item returns to its former place and the new one is gone.
    EXPECT_EQ(uuids(s.context), (std::vector<QString>{"A", "B"}));
    // Read through the handle taken before the rollback: the row itself is restored, so handles
    // held elsewhere stay usable.
    EXPECT_EQ(a->itemNote(), "saved note");
    EXPECT_TRUE(c->isGone());
    EXPECT_TRUE(c->uuid().isNull()); // a dropped row reads as empty
    EXPECT_FALSE(s.context.hasChanges());
}

TEST(Store, RollbackRestoresEachChangedValueAsLastSavedWhateverTheOrderOfChanges)
{
    TempDocuments docs;
    Store s(docs.file("Tarnel.sqlite"));
    auto a = addItem(s.context, "A");
    a->setItemNote("first note");
    a->setItemValue("first value");
    ASSERT_TRUE(s.context.save());
    // Saving twice moves the state to return to. A rollback that kept the values of the first save
    // would bring back "first note".
    a->setItemNote("second note");
    ASSERT_TRUE(s.context.save());

    // Changed twice, changed once, changed and put back, left alone.
    a->setItemNote("middle");
    a->setUuid("A2");
    a->setItemNote("last");
    a->setItemValue("other");
    a->setItemValue("first value");
    // This text was absent when saved, so the rollback has to make it absent again and not merely
    // empty.
    a->setParentUuid2("new");
    s.context.rollback();
    EXPECT_EQ(a->itemNote(), "second note");
    EXPECT_EQ(a->uuid(), "A");
    EXPECT_EQ(a->itemValue(), "first value");
    EXPECT_TRUE(a->parentUuid2().isNull());
    EXPECT_FALSE(s.context.hasChanges());

    // A change that cannot be saved goes back to what was pending before
    // it, and a rollback then to what was saved.
    a->setItemNote("pending");
    StoreFaults::refuseWrites(docs.file("Tarnel.sqlite"), "UPDATE", "Logitem");
    // The note now has three states: "second note" saved, "pending" before the change and "in the
    // change" within it. The value has no pending state of its own, so undoing the change takes it
    // straight to what was saved.
    EXPECT_FALSE(s.context.performChange([&] {
        a->setItemNote("in the change");
        a->setItemValue("in the change");
    }));
    EXPECT_EQ(a->itemNote(), "pending");
    EXPECT_EQ(a->itemValue(), "first value");
    // The failed change must not have replaced the saved state with the pending one, or this
    // rollback would stop at "pending".
    s.context.rollback();
    EXPECT_EQ(a->itemNote(), "second note");
    EXPECT_EQ(a->itemValue(), "first value");
}

TEST(Store, RelationSetsFollowTheToOneSideAndRollback)
{
    TempDocuments docs;
    Store s(docs.file("Tarnel.sqlite"));
    auto item = addItem(s.context, "I");
    auto p1 = s.context.insert<Logproperty>();
    auto p2 = s.context.insert<Logproperty>();
    // Tests set the link on the field's side, and the item's set is expected to follow without
    // being told.
    p1->setLogitem(item);
    p2->setLogitem(item);
    ASSERT_TRUE(s.context.save());

    // The two fields leave the set in different ways, one by losing its link and one by being
    // deleted. The rollback must undo both, which brings the set from none back to two.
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
        // The field is not deleted and its link is not cleared by hand; the deletion of the item
        // has to do that.
        s.context.deleteObject(item);
        ASSERT_TRUE(s.context.save());
        EXPECT_TRUE(item->uuid().isNull());
        EXPECT_TRUE(item->logpropertys().empty());
        EXPECT_EQ(field->logitem(), nullptr);
        // A new row never takes the id of the removed one.
        auto again = addItem(s.context, "J");
        ASSERT_TRUE(s.context.save());
        // Had the new item been given the id of the removed one, a link left behind would now lead
        // to it.
        EXPECT_EQ(field->logitem(), nullptr);
    }
    Store s(path);
    auto fields = s.context.fetch<Logproperty>();
    ASSERT_EQ(fields.size(), 1u);
    // After a reopen the context knows only what the file says, so this shows that the link was
    // cleared there as well.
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

    // The save holds a row for each of two tables, and the trigger stops the insertion of the
    // field alone. The item must not stay in the file without it.
    auto item = addItem(s.context, "new");
    auto field = s.context.insert<Logproperty>();
    field->setLogitem(item);
    QString error;
    EXPECT_FALSE(s.context.save(&error));
    EXPECT_TRUE(error.contains("disk says no"));
    EXPECT_TRUE(s.context.hasChanges());
    // The context goes on showing the new item, as the failed save is neither a rollback nor a
    // success.
    EXPECT_EQ(uuids(s.context), (std::vector<QString>{"kept", "new"}));
    {
        // A second store sees what was really committed, which is the first item and nothing of
        // the failed save.
        Store other(path);
        EXPECT_EQ(uuids(other.context), (std::vector<QString>{"kept"}));
    }
    execSql(path, "DROP TRIGGER refuse");
    // No change is made in between, so this save has to write the rows that stayed pending.
    EXPECT_TRUE(s.context.save());
    Store other(path);
    EXPECT_EQ(uuids(other.context), (std::vector<QString>{"kept", "new"}));
    // One field and not two: the failed attempt left nothing that the repeated one would double.
    EXPECT_EQ(other.context.fetch<Logproperty>().size(), 1u);
}

// A column taken away by something else: the write of that column cannot
// be made, and each save says so and keeps the change pending.
TEST(Store, ARowWriteThatCannotBeMadeFailsTheSaveEachTime)
{
    TempDocuments docs;
    const QString path = docs.file("Tarnel.sqlite");
    Store s(path);
    auto item = addItem(s.context, "kept");
    ASSERT_TRUE(s.context.save());
    execSql(path, "ALTER TABLE Logitem DROP COLUMN string2");
    // A save of another column first: the connection learns the new schema.
    item->setItemNote("seen");
    ASSERT_TRUE(s.context.save());
    item->setValue(Logitem::String2, "lost?");
    // The second attempt guards against a failed write that is forgotten: if the first one had
    // dropped the change, this save would have nothing to write and would succeed.
    for (int attempt = 0; attempt < 2; ++attempt) {
        QString error;
        EXPECT_FALSE(s.context.save(&error));
        // The text of the error names the missing column, so the reason given is the one the
        // database had.
        EXPECT_TRUE(error.contains("string2")) << error.toStdString();
        EXPECT_TRUE(s.context.hasChanges());
    }
}

TEST(Store, AProcessKilledDuringASaveLeavesThePreviousStateReadable)
{
    TempDocuments docs;
    const QString path = docs.file("Tarnel.sqlite");
    saveOneItem(path, "before");
    // The store is opened and saved in a child process, so that the kill ends it without any
    // closing or cleaning up. The assertion matters: had the child lived, the save could have
    // finished and the check below would test something else.
    ASSERT_TRUE(StoreFaults::killedInChild([&] {
        Store s(path);
        for (int i = 0; i < 50; ++i)
            addItem(s.context, QString::number(i));
        // The hook is set after the fifty items were added and just before the save it is to
        // interrupt.
        s.context.setSaveStepHook(StoreFaults::killAtStep(25));
        s.context.save();
    }));
    Store s(path);
    ASSERT_TRUE(s.ok) << s.error.toStdString();
    // Opening the file again must leave out all fifty rows of the interrupted save, not just those
    // that were not yet written.
    EXPECT_EQ(uuids(s.context), (std::vector<QString>{"before"}));
}

TEST(Store, AChangeThatCannotBeSavedIsUndoneAndWhatWasPendingBeforeStays)
{
    TempDocuments docs;
    const QString path = docs.file("Tarnel.sqlite");
    Store s(path);
    auto kept = addItem(s.context, "kept");
    auto doomed = addItem(s.context, "doomed");
    auto field = s.context.insert<Logproperty>();
    // The field is linked to the item the change will delete, so undoing the change has to restore
    // a link and a set besides the row.
    field->setLogitem(doomed);
    kept->setItemNote("saved note");
    ASSERT_TRUE(s.context.save());
    // Inserted before the change and not saved. It separates the two things the failure must treat
    // differently: the change is undone, this row stays pending.
    addItem(s.context, "pending");
    // Of all the writes below, the deletion of the item is the one refused. The rest must fail
    // with it.
    StoreFaults::refuseWrites(path, "DELETE", "Logitem");

    // Declared outside the change so that the handle outlives it and can be asked afterwards
    // whether its row is gone.
    std::shared_ptr<Logitem> made;
    QString error;
    EXPECT_FALSE(s.context.performChange(
        [&] {
            // The change makes an insertion, a new value, a cleared link and a deletion, so each
            // kind has to be undone.
            made = addItem(s.context, "made");
            kept->setItemNote("changed");
            field->setLogitem(nullptr);
            s.context.deleteObject(doomed);
            // Inside the change, a nested change and a save wait for its end.
            EXPECT_TRUE(s.context.performChange([&] { addItem(s.context, "nested"); }));
            // It returns true although nothing is in the file yet. Code inside a change cannot
            // take this answer as proof of a write; the result of the outermost performChange() is
            // what counts.
            EXPECT_TRUE(s.context.save());
            EXPECT_EQ(uuids(s.context), (std::vector<QString>{"kept", "pending", "made", "nested"}));
        },
        &error));
    EXPECT_TRUE(error.contains("disk full")) << error.toStdString();
    // The deleted item is back in its old place before the pending one, and both the new item and
    // that of the nested change are gone.
    EXPECT_EQ(uuids(s.context), (std::vector<QString>{"kept", "doomed", "pending"}));
    EXPECT_EQ(kept->itemNote(), "saved note");
    // The comparison is of handles, so the link must lead to the very object held here and not to
    // a new one for the same row.
    EXPECT_EQ(field->logitem(), doomed);
    EXPECT_EQ(doomed->logpropertys().size(), 1u);
    EXPECT_TRUE(made->isGone());

    // What was pending before is written by the next save; the change never is.
    StoreFaults::allowWrites(path);
    EXPECT_TRUE(s.context.save());
    {
        Store other(path);
        EXPECT_EQ(uuids(other.context), (std::vector<QString>{"kept", "doomed", "pending"}));
        EXPECT_EQ(other.context.fetch<Logitem>()[0]->itemNote(), "saved note");
        // The second item in the file is the one that was to be deleted, and the field still
        // points to it.
        EXPECT_EQ(other.context.fetch<Logproperty>()[0]->logitem(), other.context.fetch<Logitem>()[1]);
    }

    // The same change, saved, goes in whole.
    EXPECT_TRUE(s.context.performChange([&] {
        // Deletions are allowed again, and the change no longer clears the field's link itself.
        // The last check below therefore shows that the deletion did it.
        kept->setItemNote("changed");
        s.context.deleteObject(doomed);
    }));
    Store after(path);
    EXPECT_EQ(uuids(after.context), (std::vector<QString>{"kept", "pending"}));
    EXPECT_EQ(after.context.fetch<Logproperty>()[0]->logitem(), nullptr);
}

TEST(Store, FilesThatCannotBeUsedAreRefusedUntouchedWithTheTrueReason)
{
    // A case builds a file at the given path and names a part of the error that opening it must
    // give. Matching a part leaves the wording around it free.
    struct Case
    {
        const char* name;
        std::function<void(const QString&)> make;
        const char* reason;
    };
    // Makes a valid store with forty items and closes it by leaving the scope, so that the damage
    // done next meets a finished file whose tables hold rows.
    auto withItems = [](const QString& p) {
        Store s(p);
        for (int i = 0; i < 40; ++i)
            addItem(s.context, QString::number(i));
        ASSERT_TRUE(s.context.save());
    };
    const std::vector<Case> cases{
        {"newer schema",
         [](const QString& p) {
             { Store s(p); }
             // The file is a valid store in all but this entry, so the refusal can come from the
             // version alone.
             execSql(p, "UPDATE store_metadata SET value='99' WHERE key='version'");
         },
         "schema version 99"},
        {"another model",
         [](const QString& p) {
             { Store s(p); }
             execSql(p, "UPDATE store_metadata SET value='Other' WHERE key='model'");
         },
         "another model"},
        {"unknown sqlite schema", [](const QString& p) { execSql(p, "CREATE TABLE notes(x TEXT)"); },
         "unknown store schema"},
        {"not a database",
         [](const QString& p) {
             QFile f(p);
             f.open(QIODevice::WriteOnly);
             // Not even the header that begins a SQLite file is there.
             f.write(QByteArray(4096, 'x'));
         },
         "not a store file"},
        // A read of the row-id counters that fails is an error, not a zero.
        {"damaged row-id counters",
         [&](const QString& p) {
             withItems(p);
             StoreFaults::damagePage(p, "sqlite_sequence");
         },
         "the store file is damaged"},
        {"damaged table page",
         [&](const QString& p) {
             withItems(p);
             StoreFaults::damagePage(p, "Logitem");
         },
         "the store file is damaged"},
    };
    for (const auto& c : cases) {
        TempDocuments docs;
        const QString path = docs.file("Tarnel.sqlite");
        c.make(path);
        // Hashed after the file was prepared and before it is opened, so a difference can only
        // come from the attempt to open it.
        const QByteArray before = fileHash(path);
        Store s(path);
        EXPECT_FALSE(s.ok) << c.name;
        EXPECT_TRUE(s.error.contains(c.reason)) << c.name << ": " << s.error.toStdString();
        // Compared while the refused store object still exists: the refusal itself must leave the
        // bytes alone.
        EXPECT_EQ(fileHash(path), before) << c.name;
    }
}

// The tests run as root, which no folder permission stops: the store is
// opened in a child process that permissions bind.
TEST(Store, AStoreInAReadOnlyFolderIsRefusedWithTheFolderNamed)
{
    // Both an existing file and one yet to be created are tried, since the folder has to be named
    // in either case.
    for (const bool existing : {true, false}) {
        TempDocuments docs;
        const QString folder = docs.file("Documents");
        QDir().mkpath(folder);
        const QString path = folder + "/Tarnel.sqlite";
        if (existing)
            saveOneItem(path, "kept");
        const QByteArray before = fileHash(path);
        ::chmod(QFile::encodeName(folder).constData(), 0500);
        // GoogleTest does not count a failure that happens in another process. The child therefore
        // returns 0 or 1 as its verdict and prints the actual error for whoever reads a failed
        // run.
        const int result = StoreFaults::inChildBoundByPermissions([&] {
            Store s(path);
            // Being refused is not enough: the message has to carry the full path of the folder,
            // so that the person knows what to change.
            const bool named = !s.ok && s.error.contains("the folder " + folder + " is read-only");
            if (!named)
                fprintf(stderr, "open: %s\n", qPrintable(s.error));
            return named ? 0 : 1;
        });
        ::chmod(QFile::encodeName(folder).constData(), 0700);
        EXPECT_EQ(result, 0) << (existing ? "existing store" : "new store");
        EXPECT_EQ(fileHash(path), before);
    }
}

// The engine would open a file it may not write for reading only, and every
// change would fail later: it is refused at open with the file named.
TEST(Store, AStoreFileSetReadOnlyIsRefusedWithTheFileNamed)
{
    TempDocuments docs;
    const QString path = docs.file("Tarnel.sqlite");
    saveOneItem(path, "kept");
    const QByteArray before = fileHash(path);
    ::chmod(QFile::encodeName(path).constData(), 0400);
    const int result = StoreFaults::inChildBoundByPermissions([&] {
        Store s(path);
        // Here the folder may be written and the file may not, so the message has to name the file
        // and not the folder.
        const bool named = !s.ok && s.error.contains("the store file " + path + " is read-only");
        if (!named)
            fprintf(stderr, "open: %s\n", qPrintable(s.error));
        return named ? 0 : 1;
    });
    ::chmod(QFile::encodeName(path).constData(), 0600);
    EXPECT_EQ(result, 0);
    EXPECT_EQ(fileHash(path), before);
}

TEST(Store, AnOlderFileGainsMissingColumnsAndKeepsItsRows)
{
    TempDocuments docs;
    const QString path = docs.file("Tarnel.sqlite");
    saveOneItem(path, "old");
    // Turns a current store into one that lacks a column and a table, which stands for a file made
    // before the model had them.
    execSql(path, "ALTER TABLE Logitem DROP COLUMN string2; DROP TABLE AddTable3;");
    Store s(path);
    ASSERT_TRUE(s.ok) << s.error.toStdString();
    EXPECT_EQ(uuids(s.context), (std::vector<QString>{"old"}));
    // Writing to the column and inserting into the table that were dropped proves more than a
    // successful open: the save below works only if both are in the file again.
    s.context.fetch<Logitem>()[0]->setValue("string2", "x");
    s.context.insertObject("AddTable3");
    EXPECT_TRUE(s.context.save());
}

// A store already at this model's schema is only read at open: no log is
// written and the file stays byte for byte the same.
TEST(Store, OpeningACurrentStoreWritesNothing)
{
    TempDocuments docs;
    const QString path = docs.file("Tarnel.sqlite");
    saveOneItem(path, "kept");
    const QByteArray before = fileHash(path);
    {
        Store s(path);
        ASSERT_TRUE(s.ok) << s.error.toStdString();
        // QFileInfo gives 0 for a file that does not exist, so no log and an empty log both pass.
        // It is checked while the store is open, because closing the last connection removes the
        // log and would hide a write.
        EXPECT_EQ(QFileInfo(path + "-wal").size(), 0);
    }
    // By now the store is closed, so this also covers anything that closing it might have folded
    // into the file.
    EXPECT_EQ(fileHash(path), before);
    Store s(path);
    EXPECT_EQ(uuids(s.context), (std::vector<QString>{"kept"}));
}

namespace {

// A store holding secrets in every kind of row, with the master password in
// memory; the failures it tells are counted.
struct SecretStore
{
    explicit SecretStore(const QString& root)
        : app(DataFolder::below(root))
    {
        // The handler keeps a pointer to this object, so a SecretStore has to stay where it was
        // made. It is set before the first save so that failures from then on are recorded.
        app.store().setFailureHandler([this](const QString& title, const QString&) { told << title; });
        auto* c = app.store().managedObjectContext();
        auto setting = c->insert<Setting>();
        // The hint and the note share the beginning that filesHoldASecret() looks for. A text
        // added here without it would not be noticed if it stayed behind.
        setting->setHint("UNIQUE-SECRET-HINT-0123456789");
        app.session().setAppSetting(setting);
        auto item = c->insert<Logitem>();
        item->setItemNote("UNIQUE-SECRET-NOTE-0123456789");
        c->insertObject("Session");
        c->insertObject("AddTable1");
        app.store().saveContext();
        app.session().setTarnel("master");
    }
    QString documents() const { return app.folder().documents; }
    bool filesHoldASecret() const
    {
        // The log can hold pages that are not yet in the main file, or older copies of them, so
        // looking into the main file alone could miss a text. A file that cannot be opened counts
        // as holding none.
        for (const QString name : {"Tarnel.sqlite", "Tarnel.sqlite-wal", "Tarnel.sqlite-shm"}) {
            QFile f(QDir(documents()).filePath(name));
            if (f.open(QIODevice::ReadOnly) && f.readAll().contains("UNIQUE-SECRET"))
                return true;
        }
        return false;
    }

    AppCore app;
    QStringList told;
};

} // namespace

// Whether the store takes the deletions or not (a full disk), nothing
// readable is left and the erase is not reported as a failure.
TEST(AppCoreStore, EraseAllLeavesNoSecretInTheFilesEvenWhenTheStoreCannotWrite)
{
    for (const bool refusesDeletes : {false, true}) {
        SCOPED_TRACE(refusesDeletes ? "store refuses deletes" : "store writes");
        TempDocuments docs;
        SecretStore store(docs.path());
        // A handle kept across the erase, as a window might keep one. Its row must not go on
        // showing the hint.
        const auto heldSetting = store.app.session().appSetting();
        if (refusesDeletes)
            StoreFaults::refuseWrites(store.app.store().storeFilePath(), "DELETE", "Setting");

        // Expected to succeed in both rounds: when rows cannot be deleted, the erase has to reach
        // the same end by another way.
        EXPECT_TRUE(store.app.eraseAllDate());
        EXPECT_TRUE(store.app.session().Tarnel().isEmpty());
        auto* c = store.app.store().managedObjectContext();
        // The loop takes the entities from the model, so one added later is checked without a
        // change here.
        for (const auto& e : tarnelModel().entities())
            EXPECT_TRUE(c->objects(e.name).empty()) << e.name.toStdString();
        EXPECT_TRUE(heldSetting->hint().isNull()); // the held handle reads as empty
        EXPECT_FALSE(store.filesHoldASecret());
        EXPECT_TRUE(store.told.isEmpty());
        // The emptied store takes the next first run.
        c->insert<Setting>();
        // Shows that the store is open and can be written after the erase, in the round with the
        // refused deletions as well.
        EXPECT_TRUE(c->save());
    }
}

// Neither deletable rows nor removable files (a read-only folder, in a child
// process that permissions bind): nothing is said to be erased, the data
// and the session stay as they were, and the person is told once.
TEST(AppCoreStore, AnEraseThatCanDoNothingSaysSoAndKeepsEverything)
{
    TempDocuments docs;
    const int result = StoreFaults::inChildBoundByPermissions([&] {
        SecretStore store(docs.path());
        // Blocks the first way to erase, the deletion of rows. Taking the write permission from
        // the folder below blocks the second, the removal of files.
        StoreFaults::refuseWrites(store.app.store().storeFilePath(), "DELETE", "Setting");
        ::chmod(QFile::encodeName(store.documents()).constData(), 0500);
        const bool erased = store.app.eraseAllDate();
        const auto setting = store.app.session().appSetting();
        // Looks at the session's setting and at the context's items before the permission is given
        // back, so both are seen as the failed erase left them.
        const bool kept = setting && setting->hint() == "UNIQUE-SECRET-HINT-0123456789"
            && store.app.store().managedObjectContext()->fetch<Logitem>().size() == 1;
        ::chmod(QFile::encodeName(store.documents()).constData(), 0700);
        // The list must hold this one title and nothing else, so a second message or a different
        // one fails the test too.
        if (erased || !kept || store.told != QStringList{StoreStack::NotErasedTitle}) {
            fprintf(stderr, "erased %d kept %d told %s\n", erased, kept, qPrintable(store.told.join(", ")));
            return 1;
        }
        return 0;
    });
    EXPECT_EQ(result, 0);
    // A new AppCore in the parent process reads the folder again, which shows that the rows are
    // still in the file and not just in the child's memory.
    AppCore again(DataFolder::below(docs.path()));
    EXPECT_EQ(again.store().managedObjectContext()->fetch<Setting>().size(), 1u);
    EXPECT_EQ(again.store().managedObjectContext()->fetch<Logitem>().size(), 1u);
}

TEST(AppCoreStore, DataBaseMangerSeesUserRowsOfEveryStatus)
{
    TempDocuments docs;
    AppCore app(DataFolder::below(docs.path()));
    auto* c = app.store().managedObjectContext();
    // Differs from the other two by its default flag, and the search below has to leave it out.
    auto builtIn = c->insert<Category_Plinvo>();
    builtIn->setIsDefault(1);
    auto mine = c->insert<Category_Plinvo>();
    mine->setUuid("U1");
    mine->setStatus(1);
    auto other = c->insert<Category_Plinvo>();
    other->setUuid("U2");
    app.store().saveContext();

    DataBaseManger* db = &app.database();
    // Two rows are expected although one has status 1 and the other was given no status, so the
    // status must not narrow the search.
    EXPECT_EQ(db->getDataArray_TableName_searchSubPre("Category_Plinvo").size(), 2u);
    auto byUuid = db->getDataArray_TableName_searchSubPre("Category_Plinvo", QVariantMap{{"uuid", "U1"}});
    ASSERT_EQ(byUuid.size(), 1u);
    // The search returns the context's own object for the row, so a change made through it is seen
    // by other holders.
    EXPECT_EQ(byUuid[0], mine);

    auto row = db->addTableCell("Group");
    EXPECT_FALSE(c->hasChanges()); // saved at once, before the caller fills it
    db->deleleTAbleCell(row);
    // The handle is still held here and has to report that its row is gone.
    EXPECT_TRUE(row->isGone());
}
