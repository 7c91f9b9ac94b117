// The item editor and the group manager beside a running sync: each of their
// saves reaches the other device without a push of its own, and a sync pass
// while an item is open in the editor leaves the editor's drafts as they are
// and shows them to no one until Save.
#include "SyncDevice.h"

#include "categories/EditGroupLogic.h"
#include "edit/EditLogItemLogic.h"
#include "edit/ItemSave.h"
#include "sync/MergeRules.h"

#include <functional>

namespace {

// The working list as "uuid:value".
QStringList listed(const ItemWorkingCopy& copy)
{
    QStringList out;
    for (const ItemEntry& entry : copy.entries())
        out << entry->uuid() + ":" + copy.plainValue(entry).value_or("<none>");
    return out;
}

class EditorSync : public SyncServiceTest
{
protected:
    void SetUp() override
    {
        SyncServiceTest::SetUp();
        if (IsSkipped())
            return;
        item = a.addItem("Bank");
        login = a.addField(item, "Login", "anna", 0)->uuid();
        pin = a.addField(item, "Pin", "1234", 1)->uuid();
        a.saveAndPush();
        ASSERT_TRUE(startLinked(service, account, {&a, &b}));
        ASSERT_EQ(b.liveData(), a.liveData());
    }

    // The value of the live stored field of the uuid.
    static QString storedValue(SyncDevice& device, const QString& uuid)
    {
        auto stored = device.byUuid<Logproperty>(uuid);
        if (!stored)
            return QStringLiteral("<none>");
        return stored->status() == 0 ? device.unseal(stored->propertyValue()) : QStringLiteral("<deleted>");
    }

    SyncDevice a{"master password of a"};
    SyncDevice b{"master password of b"};
    std::shared_ptr<Logitem> item;
    // Uuids of the item's fields: a save replaces the stored rows.
    QString login;
    QString pin;
};

} // namespace

TEST_F(EditorSync, EverySaveOfTheEditorsReachesTheOtherDevice)
{
    EditLogItemLogic editor(a.core(), 0);
    EditGroupLogic groups(a.core());
    const std::vector<std::pair<const char*, std::function<void()>>> steps{
        {"Save of an edit",
         [&] {
             editor.editLogItem = item;
             editor.load(true);
             ASSERT_EQ(editor.editOrDone(), EditLogItemLogic::Step::SwitchedToEdit);
             ItemWorkingCopy& copy = editor.workingCopy();
             copy.changeValue(copy.entryAt(0), "bob");
             copy.changeValue(copy.addField("Email", 0), "bob@example.org");
             ASSERT_EQ(editor.editOrDone(), EditLogItemLogic::Step::Saved);
         }},
        {"Star in view mode", [&] { ASSERT_TRUE(editor.toggleFavourite()); }},
        {"Save of a new item",
         [&] {
             EditLogItemLogic added(a.core(), 0);
             added.editCategory = item->category();
             added.load(true);
             added.name = "Mail";
             ASSERT_EQ(added.editOrDone(), EditLogItemLogic::Step::Saved);
         }},
        {"New group", [&] { ASSERT_TRUE(groups.DofinishAdd("Work")); }},
        {"Deletion", [&] { ASSERT_TRUE(editor.deleteItem()); }},
    };
    int seconds = 10;
    for (const auto& [name, step] : steps) {
        at(seconds += 10);
        const QStringList before = b.liveData();
        step();
        ASSERT_TRUE(settle({&a, &b})) << name;
        EXPECT_NE(b.liveData(), before) << name << " reached the other device";
        EXPECT_EQ(b.liveData(), a.liveData()) << name;
    }
}

TEST_F(EditorSync, ASyncPassWhileEditingLeavesTheDraftsUntouchedAndUnseen)
{
    ItemWorkingCopy copy(a.core());
    copy.load(item, nullptr);
    copy.changeValue(copy.entryAt(0), "bob");
    const auto added = copy.addField("Email", 0);
    copy.changeValue(added, "bob@example.org");
    const QString email = added->uuid();
    copy.remove(copy.entryAt(1));
    const QStringList edited = listed(copy);

    // The other device changes the very field the editor holds, and adds an item.
    at(20);
    auto theirs = b.byUuid<Logproperty>(login);
    theirs->setPropertyValue(b.seal("carol"));
    SyncDevice::touch(*theirs);
    b.addItem("Mail");
    b.saveAndPush();
    ASSERT_TRUE(settle({&a, &b}));
    a.keeper().isFlash_LocalToServer(nullptr);
    ASSERT_TRUE(settle({&a, &b}));

    EXPECT_EQ(listed(copy), edited) << "the drafts keep the edit";
    EXPECT_EQ(storedValue(a, login), "carol") << "the pass changed the stored row, not its draft";
    EXPECT_EQ(storedValue(a, pin), "1234") << "the removal waits for Save";
    EXPECT_EQ(storedValue(a, email), "<none>");
    EXPECT_FALSE(a.recordUuids(SyncKind::ItemField).contains(email));
    EXPECT_EQ(a.liveData(), b.liveData());

    at(30);
    auto stored = item;
    const ItemValues values{"Bank", "note of Bank", nullptr, false};
    ASSERT_EQ(ItemSave::save(a.core(), copy, stored, item->category(), values), ItemSave::Outcome::Saved);
    EXPECT_TRUE(a.recordUuids(SyncKind::ItemField).contains(email)) << "pushed with the save";
    const auto removed = a.record(SyncKind::ItemField, pin);
    ASSERT_TRUE(removed);
    EXPECT_TRUE(MergeRules::isTombstone(SyncKind::of(SyncKind::ItemField), *removed)) << "the removal reached the service";
    ASSERT_TRUE(settle({&a, &b}));
    EXPECT_EQ(storedValue(a, login), "bob");
    EXPECT_EQ(storedValue(a, email), "bob@example.org");
    EXPECT_EQ(storedValue(b, login), "bob");
    EXPECT_EQ(storedValue(b, email), "bob@example.org");
    EXPECT_NE(storedValue(b, pin), "1234");
    EXPECT_EQ(b.liveData(), a.liveData());
}

TEST_F(EditorSync, ASaveCarriesOnlyWhatItChangedOverTheOtherDevicesEdits)
{
    ItemWorkingCopy copy(a.core());
    copy.load(item, nullptr);
    copy.changeValue(copy.entryAt(0), "bob");

    // While the editor is open the other device changes the field and the
    // note the editor leaves alone; the pass brings both into the store.
    at(20);
    const auto theirs = b.byUuid<Logproperty>(pin);
    theirs->setPropertyValue(b.seal("9999"));
    SyncDevice::touch(*theirs);
    const auto theirItem = b.byUuid<Logitem>(item->uuid());
    theirItem->setItemNote(b.seal("note from B"));
    SyncDevice::touch(*theirItem);
    b.saveAndPush();
    ASSERT_TRUE(settle({&a, &b}));
    ASSERT_EQ(storedValue(a, pin), "9999");

    // The save sends the editor's change and nothing it did not touch: its
    // draft of the pin, as read at the load, loses.
    at(30);
    auto stored = item;
    const ItemValues values{"Bank", a.unseal(item->itemNote()), nullptr, false};
    ASSERT_EQ(ItemSave::save(a.core(), copy, stored, item->category(), values), ItemSave::Outcome::Saved);
    ASSERT_TRUE(converge({&a, &b}));
    for (SyncDevice* device : {&a, &b}) {
        EXPECT_EQ(storedValue(*device, login), "bob");
        EXPECT_EQ(storedValue(*device, pin), "9999") << "the other device's edit stays";
        EXPECT_EQ(device->unseal(device->byUuid<Logitem>(item->uuid())->itemNote()), "note from B");
    }
    EXPECT_EQ(b.liveData(), a.liveData());
    EXPECT_EQ(b.records(), a.records());
}
