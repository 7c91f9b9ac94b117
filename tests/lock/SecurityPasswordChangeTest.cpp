// Changing the master password: every stored secret moves to the new password
// in one save, or nothing moves at all.
#include "StoreFaults.h"
#include "SecurityFixture.h"

#include "core/Sarvex.h"
#include "core/model/Category_Plinvo.h"
#include "core/model/Categoryproperty.h"
#include "core/model/Group.h"
#include "core/model/Logimage.h"
#include "core/model/Logitem.h"
#include "core/model/Logproperty.h"
#include "lock/EnterPssLogic.h"

#include <QRandomGenerator>

#include <map>

namespace {

using StoreFaults::execSql;

using platform::ManagedObject;
using platform::ManagedObjectContext;

// Each secret of the store, keyed by row and attribute: its clear value under
// the given password, or, when it does not decrypt, the stored value as is.
using Secrets = std::map<QString, QVariant>;

QString key(const ManagedObject& row, int attribute)
{
    return QString("%1 %2 %3").arg(row.entity().name).arg(row.rowId()).arg(attribute);
}

template <class T>
void addTexts(Secrets& out, const ManagedObjectContext& c, std::initializer_list<int> attributes, const QString& pw)
{
    for (const auto& row : c.fetch<T>())
        for (int a : attributes) {
            const QVariant stored = row->value(a);
            const auto plain = stored.isNull() ? std::nullopt : Sarvex::decrypt(stored.toString(), pw);
            out[key(*row, a)] = plain ? QVariant("clear " + *plain) : stored;
        }
}

Secrets secrets(const ManagedObjectContext& c, const QString& pw)
{
    Secrets out;
    addTexts<Logproperty>(out, c, {Logproperty::PropertyValue}, pw);
    addTexts<Logitem>(out, c, {Logitem::ItemValue, Logitem::ItemNote}, pw);
    addTexts<Setting>(out, c, {Setting::String1}, pw);
    for (const auto& row : c.fetch<Logimage>()) {
        const QByteArray stored = row->image();
        const auto plain = stored.isNull() ? std::nullopt : Sarvex::data_decrypt(stored, pw);
        out[key(*row, Logimage::Image)] = plain ? QVariant("clear " + plain->toHex()) : QVariant(stored);
    }
    return out;
}

// What is stored in clear, and what the cloud sync looks at.
QStringList plainState(const ManagedObjectContext& c)
{
    QStringList out;
    auto identity = [&](const SyncRecord& r) {
        out << QString("%1 %2 %3 %4").arg(r.uuid()).arg(r.status()).arg(r.accessDate().toMSecsSinceEpoch());
    };
    for (const auto& r : c.fetch<Category_Plinvo>()) {
        identity(*r);
        out << r->categoryName();
    }
    for (const auto& r : c.fetch<Categoryproperty>()) {
        identity(*r);
        out << r->cateName();
    }
    for (const auto& r : c.fetch<Group>()) {
        identity(*r);
        out << r->groupName();
    }
    for (const auto& r : c.fetch<Logitem>())
        identity(*r);
    for (const auto& r : c.fetch<Logproperty>())
        identity(*r);
    for (const auto& r : c.fetch<Logimage>())
        identity(*r);
    return out;
}

QByteArray picture(int size)
{
    QByteArray bytes(size, Qt::Uninitialized);
    QRandomGenerator generator(size);
    for (char& b : bytes)
        b = char(generator.bounded(256));
    return bytes;
}


class SecurityPasswordChange : public SecurityFixture
{
protected:
    void SetUp() override
    {
        SecurityFixture::SetUp();
        fillStore();
        before = secrets(*app->core().store().managedObjectContext(), password);
        plainBefore = plainState(*app->core().store().managedObjectContext());
    }

    // Items with fields and pictures, tombstones, editor copies without an
    // owner, absent values, values that do not decrypt, a user category with
    // a template field, a group and the passcode.
    void fillStore()
    {
        auto& c = *app->core().store().managedObjectContext();
        auto text = [](const QString& plain) { return Sarvex::encrypt(plain, password); };
        auto data = [](const QByteArray& plain) { return *Sarvex::data_encrypt(plain, password); };

        auto category = c.insert<Category_Plinvo>();
        category->setUuid(StoreStack::getAppUuid());
        category->setCategoryName("Garden keys");
        category->setAccessDate(QDateTime::fromSecsSinceEpoch(1700000000));
        auto templateField = c.insert<Categoryproperty>();
        templateField->setUuid(StoreStack::getAppUuid());
        templateField->setCateName("Gate code");
        templateField->setCategory(category);
        auto group = c.insert<Group>();
        group->setUuid(StoreStack::getAppUuid());
        group->setGroupName("Family");

        auto addItem = [&](const QString& name) {
            auto item = c.insert<Logitem>();
            item->setUuid(StoreStack::getAppUuid());
            item->setItemValue(text(name));
            item->setItemNote(text("note of " + name));
            item->setCategory(category);
            item->setGroup(group);
            return item;
        };
        auto addField = [&](const std::shared_ptr<Logitem>& item, const QString& stored) {
            auto field = c.insert<Logproperty>();
            field->setUuid(StoreStack::getAppUuid());
            field->setPropertyValue(stored);
            if (item) {
                field->setLogitem(item);
                field->setParentUuid(item->uuid());
            } else {
                field->setParentUuid("");
            }
            return field;
        };
        auto addImage = [&](const std::shared_ptr<Logitem>& item, const QByteArray& stored) {
            auto image = c.insert<Logimage>();
            image->setUuid(StoreStack::getAppUuid());
            image->setImage(stored);
            if (item)
                image->setLogitem(item);
            return image;
        };

        for (int i = 0; i < 3; ++i) {
            auto item = addItem(QString("Item %1 \u00e9\u4e2d").arg(i));
            addField(item, text(QString("user%1").arg(i)));
            addField(item, text("s3cret!"));
            addField(item, text(""));
            addImage(item, data(picture(3000 + i)));
        }
        // Pictures are re-encrypted in batches: more than two batches' worth,
        // with two that do not decrypt just before the sixteenth that does.
        auto first = c.fetch<Logitem>().front();
        for (int i = 0; i < 30; ++i) {
            if (i == 12) {
                addImage(first, picture(33));
                addImage(first, QByteArray());
            }
            addImage(first, data(picture(100 + i)));
        }
        auto bare = addItem("No note");
        bare->setItemNote(QString());
        addField(bare, QString());
        addField(bare, "not a cipher text");
        addImage(bare, picture(17));

        auto gone = addItem("Deleted item");
        gone->setStatus(1);
        gone->setAccessDate(QDateTime::fromSecsSinceEpoch(1700000100));
        addField(gone, text("deleted value"))->setStatus(1);
        auto goneImage = addImage(gone, QByteArray());
        goneImage->setStatus(1);

        addField(nullptr, text("editor copy"));
        addImage(nullptr, data(picture(500)));
        ASSERT_TRUE(c.save());
        app->policy().setSimplePassword(true, "2468");
    }

    Secrets before;
    QStringList plainBefore;
};

TEST_F(SecurityPasswordChange, EverySecretMovesToTheNewPasswordAndOnlyTheNewOneUnlocks)
{
    ASSERT_TRUE(app->policy().resetPassword("battery staple", "new hint"));
    EXPECT_EQ(app->core().session().Tarnel(), "battery staple");

    const auto store = saved();
    ASSERT_TRUE(store->ok);
    EXPECT_EQ(secrets(store->context, "battery staple"), before);
    const Secrets stored = secrets(store->context, password);
    for (const auto& [k, value] : before) {
        if (value.toString().startsWith("clear ")) {
            EXPECT_NE(stored.at(k), value) << k.toStdString() << " still decrypts under the old password";
        }
    }
    EXPECT_EQ(store->setting()->hint(), "new hint");
    EXPECT_EQ(Sarvex::decrypt(store->setting()->string1(), "battery staple"), QString("2468"));
    // Names in clear stay, and the sync sees no change.
    EXPECT_EQ(plainState(store->context), plainBefore);

    EnterPssLogic unlock(*app);
    EXPECT_EQ(unlock.enterApp(password).kind, EnterPssLogic::Outcome::Wrong);
    EXPECT_EQ(unlock.enterApp("battery staple").kind, EnterPssLogic::Outcome::Unlocked);
    EXPECT_EQ(app->state().mySPass(), "2468");
}

TEST_F(SecurityPasswordChange, TheSamePasswordBlanksAndAnEmptyHintAreAccepted)
{
    for (const QString& next : {QString(password), QString("   "), QString("x")}) {
        SCOPED_TRACE(next.toStdString());
        ASSERT_TRUE(app->policy().resetPassword(next, ""));
        const auto store = saved();
        EXPECT_EQ(secrets(store->context, next), before);
        EXPECT_EQ(store->setting()->Tarnelword(), Sarvex::encrypt(next, next));
        EXPECT_EQ(store->setting()->hint(), "");
        EXPECT_FALSE(store->setting()->hint().isNull());
    }
}

TEST_F(SecurityPasswordChange, AnEmptyPasswordIsRefusedAndChangesNothing)
{
    EXPECT_FALSE(app->policy().resetPassword("", "hint"));
    EXPECT_EQ(app->core().session().Tarnel(), password);
    const auto store = saved();
    EXPECT_EQ(secrets(store->context, password), before);
    EXPECT_EQ(store->setting()->hint(), "old hint");
}

// The save is made to fail by a trigger installed through a second
// connection: the tests run as root, so a read-only file would not stop it.
TEST_F(SecurityPasswordChange, AFailedSaveLeavesTheStoreAndTheOldPasswordWorking)
{
    const QString path = app->core().store().storeFilePath();
    execSql(path, "CREATE TRIGGER refuse BEFORE UPDATE ON Logimage BEGIN SELECT RAISE(ABORT, 'disk full'); END");

    QString why;
    EXPECT_FALSE(app->policy().resetPassword("battery staple", "new hint", &why));
    EXPECT_TRUE(why.contains("disk full")) << why.toStdString();
    // Nothing of it is left to be written by the next save.
    EXPECT_FALSE(app->core().store().managedObjectContext()->hasChanges());

    EXPECT_EQ(app->core().session().Tarnel(), password);
    EXPECT_EQ(secrets(*app->core().store().managedObjectContext(), password), before);
    EXPECT_EQ(app->core().session().appSetting()->hint(), "old hint");
    {
        const auto store = saved();
        EXPECT_EQ(secrets(store->context, password), before);
        EXPECT_EQ(store->setting()->Tarnelword(), Sarvex::encrypt(password, password));
    }
    // A later save writes nothing of the abandoned change.
    execSql(path, "DROP TRIGGER refuse");
    app->policy().setLockWhenExit(true);
    {
        const auto store = saved();
        EXPECT_EQ(secrets(store->context, password), before);
        EXPECT_EQ(store->setting()->hint(), "old hint");
    }
    EnterPssLogic unlock(*app);
    EXPECT_EQ(unlock.enterApp("battery staple").kind, EnterPssLogic::Outcome::Wrong);
    EXPECT_EQ(unlock.enterApp(password).kind, EnterPssLogic::Outcome::Unlocked);
    EXPECT_EQ(app->state().mySPass(), "2468");

    // Once the store takes writes again, the change goes through whole.
    ASSERT_TRUE(app->policy().resetPassword("battery staple", "new hint"));
    EXPECT_EQ(secrets(saved()->context, "battery staple"), before);
}

// The same on a real full disk, in a child whose files cannot grow: the
// change fails in the engine, and nothing it leaves behind stands in the way
// of a small change that still fits.
TEST_F(SecurityPasswordChange, OnAFullDiskTheFailedChangeLeavesRoomForASmallOne)
{
    // A setting's save logs about 64 KB; this store's rewrite about 320 KB.
    constexpr rlim_t kRoomForASmallChange = 192 * 1024;
    const QString path = app->core().store().storeFilePath();
    execSql(path, "PRAGMA wal_checkpoint(TRUNCATE)");
    const int failures = StoreFaults::inChildWithFileLimit(kRoomForASmallChange, [&] {
        int failed = 0;
        const auto check = [&](bool ok, const char* what) {
            if (!ok) {
                fprintf(stderr, "not so: %s\n", what);
                ++failed;
            }
        };
        QString why;
        check(!app->policy().resetPassword("battery staple", "new hint", &why), "the change fails");
        check(!why.isEmpty(), "the alert says why");
        check(!app->core().store().managedObjectContext()->hasChanges(), "nothing is left pending");
        check(app->policy().setLockWhenExit(true), "a small change is saved");
        EnterPssLogic unlock(*app);
        check(unlock.enterApp("battery staple").kind == EnterPssLogic::Outcome::Wrong, "the new password is wrong");
        check(unlock.enterApp(password).kind == EnterPssLogic::Outcome::Unlocked, "the old password unlocks");
        return failed;
    });
    EXPECT_EQ(failures, 0);
    const auto store = saved();
    EXPECT_EQ(secrets(store->context, password), before);
    EXPECT_EQ(store->setting()->hint(), "old hint");
}

} // namespace
