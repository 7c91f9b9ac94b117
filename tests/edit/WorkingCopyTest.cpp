// The item working copy on real store files: drafts that no other writer
// sees, one transaction per save, nothing left behind by a cancel.
#include "EditStore.h"
#include "StoreFaults.h"

#include "core/DeletionRule.h"
#include "edit/ItemNameRules.h"
#include "edit/ItemSave.h"
#include "lock/security/MasterPasswordChange.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// The item's entries before any edit, as uuid, position and readable value. Fields and pictures
// share one numbering, which is why the picture holds position 1 between the two fields.
const QStringList kStoredBefore{"F-login:0:anna", "P-1:1:picture", "F-pin:2:1234"};

// Rows of every entity but the groups, which the unrelated saves change.
QStringList withoutGroups(const QStringList& dump)
{
    QStringList out;
    for (const QString& row : dump)
        if (!row.startsWith("Group|"))
            out << row;
    return out;
}

// The name and note most saves here pass, with no group. Tests that need another name or a group
// change the returned copy.
ItemValues valuesOf(EditStore&)
{
    return {QStringLiteral("Savings"), QStringLiteral("the note"), nullptr, false};
}

} // namespace

TEST(WorkingCopy, LoadsTheItemsLiveRowsAsDraftsNoFetchSees)
{
    EditStore f;
    // With status 1 the field stays in the store but is no live entry: the fetch below counts it
    // as the third field, while the loaded copy leaves it out.
    f.field("old", "gone", 5, true)->setStatus(1);
    f.context().save();
    ItemWorkingCopy copy(f.core());
    copy.load(f.item, nullptr);

    EXPECT_EQ(EditStore::listed(copy), (QStringList{"F-login:anna", "P-1:picture", "F-pin:1234"}));
    EXPECT_EQ(f.context().fetch<Logproperty>().size(), 3u) << "the drafts are not rows of the context";
    EXPECT_EQ(f->items().doGetLogPropertyByLogItem(f.item, false).size(), 2u);
    // Loading must not mark anything as changed, or the next save of some other screen would write
    // on behalf of the editor.
    EXPECT_FALSE(f.context().hasChanges());
    EXPECT_FALSE(copy.picture(copy.entryAt(1)).isNull());
}

TEST(WorkingCopy, SaveNumbersFieldsAndPicturesTogetherAndKeepsTheirUuids)
{
    EditStore f;
    ItemWorkingCopy copy(f.core());
    copy.load(f.item, nullptr);
    // The pin moves to the front, giving pin, login, picture. The new field joins at the end, so
    // the save numbers them 0 to 3 in that order.
    copy.move(2, 0);
    auto added = copy.addField("email", 5);
    const QString addedUuid = added->uuid(); // the handle reads as empty once the store reopens
    copy.changeValue(added, "anna@example.org");

    // save takes the item handle by reference and can set it, as it does for a new item, so it is
    // given a copy of the fixture's handle.
    auto item = f.item;
    ASSERT_EQ(ItemSave::save(f.core(), copy, item, f.category, valuesOf(f)), ItemSave::Outcome::Saved);

    const QStringList expected{"F-pin:0:1234", "F-login:1:anna", "P-1:2:picture",
                               addedUuid + ":3:anna@example.org"};
    EXPECT_EQ(f.storedEntries(), expected);
    // The owner's uuid matters as much as the relation: rows whose parentUuid is empty count as
    // ownerless and are dropped by a sync pass.
    for (const auto& field : f.item->logpropertys())
        EXPECT_EQ(field->parentUuid(), "I-1");
    EXPECT_EQ(f.item->logimages().size(), 1u);
    // A successful save empties the working copy; to go on editing, the item has to be loaded
    // again.
    EXPECT_TRUE(copy.entries().empty());
    f.reopen();
    EXPECT_EQ(f.storedEntries(), expected);
    // Three fields are pin, login and email. The picture belongs to another entity and isn't
    // counted here.
    EXPECT_EQ(f.context().fetch<Logproperty>().size(), 3u) << "the old rows were replaced, not kept beside";
}

TEST(WorkingCopy, SaveStampsOnlyWhatItChangedOfRowsTheSyncHasSeen)
{
    EditStore f;
    const QDateTime before = f.byUuid<Logimage>("P-1")->accessDate();
    ASSERT_TRUE(before.isValid());
    // The clock stands at 60 seconds for the edit and at 90 for the save, so the time found on the
    // login field tells which of the two stamped it.
    platform::Clock::setNow(StoreFixture::t0().addSecs(60));
    ItemWorkingCopy copy(f.core());
    copy.load(f.item, nullptr);
    const auto login = std::find_if(copy.entries().begin(), copy.entries().end(),
                                    [](const ItemEntry& entry) { return entry->uuid() == "F-login"; });
    // The iterator is dereferenced next, so a missing login has to end the test here.
    ASSERT_NE(login, copy.entries().end());
    ASSERT_TRUE(copy.changeValue(*login, "bob"));
    platform::Clock::setNow(StoreFixture::t0().addSecs(90));
    auto item = f.item;
    const ItemValues values{QStringLiteral("Savings"), QStringLiteral("a new note"), nullptr, false};
    ASSERT_EQ(ItemSave::save(f.core(), copy, item, f.category, values), ItemSave::Outcome::Saved);

    const QDateTime now = platform::Clock::now();
    EXPECT_EQ(f.item->accessDate(), now);
    EXPECT_EQ(f.byUuid<Logproperty>("F-login")->accessDate(), now) << "changed: stamped at the save";
    EXPECT_EQ(f.byUuid<Logimage>("P-1")->accessDate(), before) << "untouched: keeps its time";
    // The pin had no time before the save and gets none from being carried through it.
    EXPECT_FALSE(f.byUuid<Logproperty>("F-pin")->accessDate().isValid());
}

class CancelledEdit : public ::testing::TestWithParam<bool>
{
};

TEST_P(CancelledEdit, LeavesTheStoredItemExactlyAsItWas)
{
    const bool unrelatedSave = GetParam();
    EditStore f;
    const QStringList before = f.dump();
    ItemWorkingCopy copy(f.core());
    copy.load(f.item, nullptr);
    copy.changeValue(copy.entryAt(0), "bob");
    copy.addField("url", 2);
    copy.addPicture(QImage::fromData(EditStore::jpeg(Qt::blue)));
    // The higher index goes first: removing the picture at 1 before this would shift the pin down
    // and make index 2 the new url field.
    copy.remove(copy.entryAt(2));
    copy.remove(copy.entryAt(1));
    if (unrelatedSave) {
        // The save writes everything pending in the shared context, so a draft that had leaked
        // into it would reach the file here, before the cancel.
        f.group->setGroupName("renamed");
        ASSERT_TRUE(f.context().save());
    }

    copy.discard();
    // The sweep runs before the comparison, so a stored row that the edit had cut off from its
    // item would be missing from the dump.
    f->repair().checkLogitemPerty();

    EXPECT_EQ(withoutGroups(f.dump()), withoutGroups(before));
    // The first comparison reads the state in memory, the second what the file really holds.
    f.reopen();
    EXPECT_EQ(withoutGroups(f.dump()), withoutGroups(before));
    EXPECT_EQ(f.storedEntries(), kStoredBefore);
}

INSTANTIATE_TEST_SUITE_P(WithAndWithoutAnotherSave, CancelledEdit, ::testing::Bool());

// Something else that writes to the store during an edit. The name becomes part of the test's
// name, so it may hold only letters, digits and underscores.
struct OtherWriter
{
    const char* name;
    std::function<void(EditStore&)> write;
};

class EditWhileOthersWrite : public ::testing::TestWithParam<OtherWriter>
{
};

// What a sync pass, a group deletion or the sweep of ownerless rows does
// while an editor holds unsaved changes: neither the edit nor the stored
// item changes, and the later save keeps every field.
TEST_P(EditWhileOthersWrite, KeepsTheEditAndTheStoredItem)
{
    EditStore f;
    // The item is tied to the group by relation and by uuid, so that the group deletion among the
    // writers really concerns it.
    f.item->setGroup(f.group);
    f.item->setParentUuid2(f.group->uuid());
    f.context().save();
    ItemWorkingCopy copy(f.core());
    copy.load(f.item, nullptr);
    copy.changeValue(copy.entryAt(0), "bob");
    auto added = copy.addField("email", 5);
    const QString addedUuid = added->uuid(); // the handle reads as empty once the store reopens
    copy.changeValue(added, "bob@example.org");
    const QStringList edited = EditStore::listed(copy);

    GetParam().write(f);

    // The drafts must match the list taken before the writer ran, and the store must still show
    // the old values, since nothing of the edit has been saved yet.
    EXPECT_EQ(EditStore::listed(copy), edited);
    EXPECT_EQ(f.storedEntries(), kStoredBefore);
    auto item = f.item;
    ASSERT_EQ(ItemSave::save(f.core(), copy, item, f.category, valuesOf(f)), ItemSave::Outcome::Saved);
    f.reopen();
    EXPECT_EQ(f.storedEntries(),
              (QStringList{"F-login:0:bob", "P-1:1:picture", "F-pin:2:1234", addedUuid + ":3:bob@example.org"}));
}

INSTANTIATE_TEST_SUITE_P(
    Writers, EditWhileOthersWrite,
    ::testing::Values(
        OtherWriter{"SyncPass",
                    [](EditStore& f) {
                        // A pass drops ownerless fields and pictures, stamps what
                        // it merged and saves.
                        for (const auto& field : f.context().fetch<Logproperty>())
                            if (field->parentUuid().isEmpty())
                                f.context().deleteObject(field);
                        // The two saves set different times, so each has a real change of the item
                        // to write while the drafts are open.
                        f.item->setAccessDate(StoreFixture::t0().addDays(-2));
                        ASSERT_TRUE(f.context().save());
                        f.item->setAccessDate(StoreFixture::t0().addDays(-1));
                        ASSERT_TRUE(f.context().save());
                    }},
        OtherWriter{"GroupDeletion", [](EditStore& f) { f->groups().doDeleteGroup(f.group, 0); }},
        OtherWriter{"OwnerlessSweep", [](EditStore& f) { f->repair().checkLogitemPerty(); }}),
    [](const ::testing::TestParamInfo<OtherWriter>& info) { return std::string(info.param.name); });

TEST(WorkingCopy, RemovedEntriesTheCloudHasSeenReachItAsTombstones)
{
    EditStore f;
    auto earlier = f.field("earlier", "x", 7, true);
    // This field was deleted before the edit began. Loading passes over it, and the save must
    // leave its tombstone in place along with the new ones.
    DeletionRule::makeTombstone(*earlier);
    f.context().save();
    ItemWorkingCopy copy(f.core());
    copy.load(f.item, nullptr);
    // Removal runs from the last index to the first, so the remaining indexes stay valid.
    copy.remove(copy.entryAt(2)); // pin: never synced
    copy.remove(copy.entryAt(1)); // picture
    copy.remove(copy.entryAt(0)); // login
    auto item = f.item;
    ASSERT_EQ(ItemSave::save(f.core(), copy, item, f.category, valuesOf(f)), ItemSave::Outcome::Saved);
    f.reopen();

    EXPECT_EQ(f.storedEntries(),
              (QStringList{"F-login:0:anna (deleted)", "P-1:1:picture (deleted)", "F-earlier:7:x (deleted)"}));
    EXPECT_TRUE(f.byUuid<Logimage>("P-1")->image().isEmpty()) << "a tombstone keeps no picture";
    // The tombstone keeps its link to the item as well as its old position and value.
    EXPECT_EQ(f.byUuid<Logproperty>("F-login")->logitem(), f.byUuid<Logitem>("I-1"));
    // A field that was never synced needs no tombstone and is erased outright.
    EXPECT_EQ(f.byUuid<Logproperty>("F-pin"), nullptr);
}

// Takes away one row the pending save depends on, paired with the outcome the save must then
// report.
struct RemovedRow
{
    const char* name;
    std::function<void(EditStore&)> remove;
    ItemSave::Outcome outcome;
};

class SaveAfterRemoval : public ::testing::TestWithParam<RemovedRow>
{
};

// A save never writes a group that is gone and never brings a deleted item
// or category back.
TEST_P(SaveAfterRemoval, SavesNothing)
{
    EditStore f;
    ItemWorkingCopy copy(f.core());
    copy.load(f.item, nullptr);
    copy.changeValue(copy.entryAt(0), "bob");
    ItemValues values = valuesOf(f);
    // The save has to name the group, or the two cases that take the group away would give it
    // nothing to miss.
    values.group = f.group;
    GetParam().remove(f);
    f.context().save();
    // Taken after the removal was stored, so any difference below comes from the refused save
    // alone.
    const QStringList before = f.dump();

    auto item = f.item;
    EXPECT_EQ(ItemSave::save(f.core(), copy, item, f.category, values), GetParam().outcome);
    EXPECT_EQ(f.dump(), before);
    // A refused save must leave nothing pending either, since the next save of the context would
    // write it.
    EXPECT_FALSE(f.context().hasChanges());
}

INSTANTIATE_TEST_SUITE_P(
    Rows, SaveAfterRemoval,
    ::testing::Values(
        RemovedRow{"GroupTombstoned", [](EditStore& f) { DeletionRule::makeTombstone(*f.group); },
                   ItemSave::Outcome::GroupGone},
        RemovedRow{"GroupRemoved", [](EditStore& f) { f.context().deleteObject(f.group); },
                   ItemSave::Outcome::GroupGone},
        RemovedRow{"ItemTombstoned", [](EditStore& f) { f->items().doDeleteLogitem(f.item); },
                   ItemSave::Outcome::ItemGone},
        RemovedRow{"CategoryTombstoned", [](EditStore& f) { DeletionRule::makeTombstone(*f.category); },
                   ItemSave::Outcome::CategoryGone}),
    [](const ::testing::TestParamInfo<RemovedRow>& info) { return std::string(info.param.name); });

TEST(WorkingCopy, AFailedSaveKeepsTheEditAndLeavesTheStoreAsItWas)
{
    EditStore f;
    ItemWorkingCopy copy(f.core());
    copy.load(f.item, nullptr);
    copy.changeValue(copy.entryAt(0), "bob");
    auto added = copy.addField("email", 5);
    const QString addedUuid = added->uuid(); // the handle reads as empty once the store reopens
    // Removing the pin moves the new email field from position 3 to 2, where the later successful
    // save stores it.
    copy.remove(copy.entryAt(2));
    const QStringList edited = EditStore::listed(copy);
    const QStringList before = f.dump();
    // A save inserts its fields as new rows in place of the old ones, so refusing inserts into
    // this one table makes it fail.
    StoreFaults::refuseWrites(f.storePath(), "INSERT", "Logproperty");
    QStringList told;
    f->store().setFailureHandler([&](const QString& title, const QString& message) { told << title + ": " + message; });

    auto item = f.item;
    ItemValues values = valuesOf(f);
    values.name = "Renamed";
    EXPECT_EQ(ItemSave::save(f.core(), copy, item, f.category, values), ItemSave::Outcome::Failed);
    ASSERT_EQ(told.size(), 1) << "told once";
    EXPECT_TRUE(told[0].startsWith("Not Saved: ") && told[0].contains("disk full")) << told[0].toStdString();
    EXPECT_EQ(f.dump(), before) << "the failed save is undone in memory";
    EXPECT_EQ(EditStore::listed(copy), edited);
    // Writes are still refused here, so this save succeeds only if the failed one left no field
    // waiting to be inserted.
    ASSERT_TRUE(f.context().save()) << "a later save of another screen writes nothing of it";

    StoreFaults::allowWrites(f.storePath());
    // The same working copy is saved again without repeating any edit, which works only because
    // the failure left its drafts alone.
    ASSERT_EQ(ItemSave::save(f.core(), copy, item, f.category, values), ItemSave::Outcome::Saved);
    f.reopen();
    EXPECT_EQ(f.storedEntries(), (QStringList{"F-login:0:bob", "P-1:1:picture", addedUuid + ":2:<none>"}));
    EXPECT_EQ(EditStore::plain(f.byUuid<Logitem>("I-1")->itemValue()), "Renamed");
}

TEST(WorkingCopy, AFailedSaveOfANewItemLeavesNoItem)
{
    EditStore f;
    ItemWorkingCopy copy(f.core());
    // A null item starts a new one in the given category. This category brings no fields of its
    // own, so the one added below makes the final count 1.
    copy.load(nullptr, f.category);
    copy.addField("login", 0);
    StoreFaults::refuseWrites(f.storePath(), "INSERT", "Logitem");

    std::shared_ptr<Logitem> item;
    ItemValues values{"New one", "", nullptr, true};
    EXPECT_EQ(ItemSave::save(f.core(), copy, item, f.category, values), ItemSave::Outcome::Failed);
    // The caller's handle is set only by a save that succeeds, so it never points to an item that
    // was undone.
    EXPECT_EQ(item, nullptr);
    EXPECT_EQ(f.context().fetch<Logitem>().size(), 1u);
    EXPECT_EQ(copy.count(), 1);
}

// A process killed at any point inside the save leaves the old item or the
// new one, never an item without its fields.
TEST(WorkingCopy, AProcessKilledInsideSaveLeavesTheOldItemOrTheNew)
{
    const QStringList newEntries{"F-login:0:bob", "P-1:1:picture"};
    int killedInside = 0;
    for (int step = 0; step < 12; ++step) {
        // Each step gets a fresh store, so a save that went through in one round can't pass for
        // the result of the next.
        EditStore f;
        const bool killed = StoreFaults::killedInChild([&] {
            ItemWorkingCopy copy(f.core());
            copy.load(f.item, nullptr);
            copy.changeValue(copy.entryAt(0), "bob");
            copy.remove(copy.entryAt(2));
            // The hook is set only after loading and editing, so the steps it counts belong to the
            // save.
            f.context().setSaveStepHook(StoreFaults::killAtStep(step));
            auto item = f.item;
            ItemSave::save(f.core(), copy, item, f.category, valuesOf(f));
        });
        if (killed)
            ++killedInside;
        // The work was done in another process, so the store is opened again to read what actually
        // reached the file.
        f.reopen();
        const QStringList stored = f.storedEntries();
        EXPECT_TRUE(stored == kStoredBefore || stored == newEntries) << "killed at step " << step << ": "
                                                                     << stored.join(", ").toStdString();
        EXPECT_EQ(f.context().fetch<Logitem>().size(), 1u);
    }
    // A step number beyond the save's last step kills nothing, so fewer than twelve kills are
    // fine. More than three are required, or the loop would mostly check saves that finished.
    EXPECT_GT(killedInside, 3);
}

TEST(WorkingCopy, AMasterPasswordChangeReencryptsOpenDrafts)
{
    EditStore f;
    ItemWorkingCopy copy(f.core());
    copy.load(f.item, nullptr);
    copy.changeValue(copy.entryAt(0), "bob");
    // The new picture goes behind login, picture and pin, at index 3. Together with the changed
    // value it gives the password change both kinds of draft to re-encrypt.
    copy.addPicture(QImage::fromData(EditStore::jpeg(Qt::green)));

    MasterPasswordChange change(f.context(), nullptr, EditStore::password, "new secret", "hint");
    ASSERT_TRUE(change.commit());
    // The session is handed the new password only once the commit has succeeded; the drafts are
    // read after both steps.
    f->session().setTarnel("new secret");

    EXPECT_EQ(copy.plainValue(copy.entryAt(0)), QString("bob"));
    EXPECT_FALSE(copy.picture(copy.entryAt(3)).isNull());
    auto item = f.item;
    ASSERT_EQ(ItemSave::save(f.core(), copy, item, f.category, valuesOf(f)), ItemSave::Outcome::Saved);
    // Decrypting with the new password shows that the save stored both the field and the item name
    // under it, not under the old one.
    EXPECT_EQ(*Sarvex::decrypt(f.byUuid<Logproperty>("F-login")->propertyValue(), "new secret"), "bob");
    EXPECT_EQ(*Sarvex::decrypt(f.byUuid<Logitem>("I-1")->itemValue(), "new secret"), "Savings");
}

TEST(WorkingCopy, AValueChangesOnlyForOtherText)
{
    EditStore f;
    ItemWorkingCopy copy(f.core());
    copy.load(f.item, nullptr);
    const auto login = ItemWorkingCopy::asField(copy.entryAt(0));
    const auto pin = ItemWorkingCopy::asField(copy.entryAt(2));
    const QDateTime seen = login->accessDate();
    platform::Clock::setNow(StoreFixture::t0().addSecs(30));

    // Setting the text a field already holds reports no change and leaves its time alone, so
    // merely visiting a field doesn't make it look edited.
    EXPECT_FALSE(copy.changeValue(login, "anna"));
    EXPECT_EQ(login->accessDate(), seen);
    EXPECT_TRUE(copy.changeValue(login, "anne"));
    // The draft is stamped at the change itself, before any save.
    EXPECT_EQ(login->accessDate(), platform::Clock::now());
    EXPECT_TRUE(copy.changeValue(pin, "4321"));
    EXPECT_FALSE(pin->accessDate().isValid()) << "a field the sync never saw stays unstamped";

    // A new field has no value at all, so setting the empty text counts as a change, unlike
    // setting "anna" over "anna".
    auto empty = copy.addField("code", 1);
    EXPECT_TRUE(copy.changeValue(empty, "")) << "an absent value differs from the empty text";
    EXPECT_EQ(copy.plainValue(empty), QString(""));
}

TEST(WorkingCopy, ANewItemOfAWebsiteTemplateStartsFromItsFieldsAndTakesItsNameFromTheAddress)
{
    EditStore f;
    f->seeding().App_FirstEnter_init(EditStore::password, "hint");
    const QString templateUuid = f->defaultWebHelper().defualtcateUuid().first();
    auto websiteTemplate = f->categories().doGetCategoryByUuid(templateUuid);
    ASSERT_TRUE(websiteTemplate);
    ItemWorkingCopy copy(f.core());
    copy.load(nullptr, websiteTemplate);
    ASSERT_GE(copy.count(), 2);
    const QString address = f->defaultWebHelper().defualtWebArray().first();
    EXPECT_EQ(copy.plainValue(copy.entryAt(0)), address);
    EXPECT_EQ(ItemNameRules::m_getFirstPopKeyborad(f.core(), websiteTemplate, copy), 1);

    std::shared_ptr<Logitem> item;
    // The name is passed empty, yet the save succeeds because the first entry holds an address to
    // take a name from.
    ASSERT_EQ(ItemSave::save(f.core(), copy, item, websiteTemplate, {"", "", nullptr, false}),
              ItemSave::Outcome::Saved);
    ASSERT_TRUE(item);
    EXPECT_EQ(EditStore::plain(item->itemValue()), ItemNameRules::labelOfAddress(address));
    EXPECT_FALSE(ItemNameRules::labelOfAddress(address).isEmpty());
    EXPECT_FALSE(item->accessDate().isValid());
    EXPECT_EQ(item->parentUuid(), templateUuid);
    // The test adds no entry itself, so all five come from the template.
    EXPECT_EQ(f.storedEntries(item->uuid()).size(), 5);
}

TEST(WorkingCopy, AnItemWithoutANameIsNotSaved)
{
    EditStore f;
    ItemWorkingCopy copy(f.core());
    copy.load(nullptr, f.category);
    std::shared_ptr<Logitem> item;
    // With neither a name nor an address to derive one from, the save stops before it creates an
    // item or changes the context.
    EXPECT_EQ(ItemSave::save(f.core(), copy, item, f.category, {"", "", nullptr, false}),
              ItemSave::Outcome::NameRequired);
    EXPECT_EQ(item, nullptr);
    EXPECT_FALSE(f.context().hasChanges());
}

TEST(ItemNameRules, TheNameOfAnAddressLiesBetweenTheFirstListedPrefixAndSuffix)
{
    const std::vector<std::pair<QString, QString>> cases{
        {"https://www.example.com", "example"},
        {"https://www.Example.com/login?next=1", "Example"},
        {"http://accounts.example.org/signin", "accounts.example"},
        {"www.shop.net", "shop"},
        {"example.com", "example"},
        {"https://intranet/start", "intranet/start"},
        {"HTTP://WWW.BANK.COM", "BANK"},
        // A capital dotted I lower-cases to two characters.
        {"https://www.İstanbulBank.com", "İstanbulBank"},
        {"İİ.www.İzmir.net/x", "İzmir"},
        // ".com" is tried before ".net" and lies before the end of the prefix.
        {"mail.comhttps://x.net", ""},
        {"", ""},
    };
    for (const auto& [address, label] : cases)
        EXPECT_EQ(ItemNameRules::labelOfAddress(address), label) << address.toStdString();
}
