// Rows and their sync records: what a record holds, how it comes back as a
// row on a device with another master password, and values that do not
// decrypt.
#include "SyncDevice.h"

#include "LogCapture.h"
#include "sync/NilMarker.h"

using platform::CloudFields;
using platform::CloudRecord;
using platform::CloudValue;

// Device a sends one row of each kind, and device b, which has another master password, builds its
// rows from the records alone. The pass phrase is what both share: a value is unsealed with a's
// password, sealed with the pass phrase for the record, and sealed again with b's password on
// arrival.
TEST_F(SyncServiceTest, EveryKindGoesUpUnderThePassPhraseAndComesBackUnderTheOtherMasterPassword)
{
    SyncDevice a("first master password");
    const auto group = a.addGroup("Work", 3);
    const auto category = a.addCategory("Boats");
    a.addTemplateField(category, "Hull", 1);
    const auto item = a.addItem("Sloop", category, group);
    a.addField(item, "Mooring", "pier 9", 0);
    // The length is given because the bytes are raw data: the byte 0x89 and the 17 characters
    // after it make 18.
    const auto image = a.addImage(item, QByteArray("\x89PNG picture bytes", 18), 1);
    const auto ungrouped = a.addItem("Webmail");
    a.context().save();
    const auto builtIns = a.context().fetch<Category_Plinvo>([](const auto& c) { return c.isDefault() == 1; });
    ASSERT_TRUE(a.linkAndConnect(service, account));

    // Moves the clock away from t0, so that the stamp set by the upload can be told from the time
    // the rows were made.
    at(5);
    a.keeper().isFlash_LocalToServer(nullptr);

    EXPECT_EQ(item->accessDate(), t0().addSecs(5)) << "a row the sync never saw is stamped as it goes up";
    const auto log = a.record(SyncKind::Item, item->uuid());
    const auto other = a.record(SyncKind::Item, ungrouped->uuid());
    const auto imageRecord = a.record(SyncKind::Image, image->uuid());
    ASSERT_TRUE(log && other && imageRecord);
    EXPECT_EQ(log->field("log_accessDate"), CloudValue(t0().addSecs(5)));
    EXPECT_EQ(Sarvex::decrypt(log->field("log_value")->toText(), SyncDevice::passPhrase()), "Sloop");
    EXPECT_NE(log->field("log_value")->toText(), item->itemValue());
    EXPECT_EQ(log->field("log_p2uuid"), CloudValue(group->uuid()));
    EXPECT_EQ(other->field("log_p2uuid"), CloudValue(NilMarker::text)) << "no group travels as the nil marker";
    const QString picture = imageRecord->field("lgimage_value")->toText();
    // A picture is encrypted bytes written as text, so it is turned back into bytes before it is
    // decrypted.
    EXPECT_EQ(Sarvex::data_decrypt(Sarvex::string_to_data(picture), SyncDevice::passPhrase()),
              QByteArray("\x89PNG picture bytes", 18));
    EXPECT_EQ(a.recordUuids(SyncKind::Category), QStringList{category->uuid()}) << "built-in categories stay home";
    for (const auto& builtIn : builtIns)
        EXPECT_FALSE(builtIn->accessDate().isValid()) << builtIn->categoryName().toStdString();

    // The records reach b through the service only, so a's datastore has to hand them over before
    // b connects.
    ASSERT_TRUE(a.datastore()->sync());
    SyncDevice b("second master password");
    ASSERT_TRUE(b.linkAndConnect(service, account));
    EXPECT_TRUE(b.keeper().isFlash_ServerToLocal(b.everyRecord()));
    // liveData() unseals with each device's own password, so equal lines mean equal texts,
    // relations, order and dates, although the two stores hold different bytes.
    EXPECT_EQ(b.liveData(), a.liveData());
    const auto made = b.byUuid<Category_Plinvo>(category->uuid());
    ASSERT_TRUE(made);
    EXPECT_EQ(made->isDefault(), 0);
    EXPECT_EQ(made->string1(), "OTHERS");
    EXPECT_EQ(b.unseal(b.byUuid<Logitem>(item->uuid())->itemValue()), "Sloop");
}

// Texts with nothing in them (a field never typed into has no value at all,
// a note cleared holds the empty text) go up and come back as the same
// nothing: the next pass, after a save that changed nothing, finds the item
// in step and tells no change.
TEST_F(SyncServiceTest, EmptyTextsComeBackInStep)
{
    SyncDevice a("pw");
    ASSERT_TRUE(startLinked(service, account, {&a}));
    const auto item = a.addItem("Savings");
    // QString() is a null string, which differs from the sealed empty text that addField() stores
    // for "" below. The case covers both forms of nothing.
    item->setItemNote(QString());
    a.addField(item, "login", "", 0)->setPropertyValue(QString());
    a.addField(item, "password", "", 1);
    a.saveAndPush();
    ASSERT_TRUE(settle({&a}));
    // The upload may have told changes of its own by now, so the count is taken after things have
    // settled and only a further rise matters.
    const int changes = a.afterChanges;

    a.saveAndPush();
    ASSERT_TRUE(settle({&a}));
    EXPECT_EQ(a.afterChanges, changes) << "nothing came back changed";
}

// Each case makes one group from a record and reads it back. A field that is exactly the marker
// must come out as no value, whatever type the row expects there, while a text that merely
// contains the marker must stay as it is.
TEST_F(SyncServiceTest, TheNilMarkerReadsAsMissingWhateverTheFieldAndOnlyWhenWhole)
{
    SyncDevice a("pw");
    ASSERT_TRUE(a.linkAndConnect(service, account));
    struct Case
    {
        const char* name;
        CloudFields fields;
        // A QVariant, so that a missing name can be expected as an invalid variant, which a plain
        // QString could not tell from an empty one.
        QVariant groupName;
        qint64 float1;
        QDateTime accessDate;
    };
    const QString marker = NilMarker::text;
    // In the second case the marker sits where a number belongs and reads as 0. The last case also
    // leaves the date out altogether and gives float1 as 4.0, which must come back as an invalid
    // date and the integer 4.
    const std::vector<Case> cases{
        {"marker in text", {{"group_Name", marker}, {"group_float1", 4}, {"group_accessDate", t0()}}, {}, 4, t0()},
        {"marker in number", {{"group_Name", "n"}, {"group_float1", marker}, {"group_accessDate", t0()}}, "n", 0, t0()},
        {"marker in date", {{"group_Name", "n"}, {"group_float1", 4}, {"group_accessDate", marker}}, "n", 4, {}},
        {"text holding the marker", {{"group_Name", "x" + marker}, {"group_float1", 4.0}}, "x" + marker, 4, {}},
    };
    for (const Case& c : cases) {
        CloudFields fields = c.fields;
        // A fresh uuid for each case, so that byUuid() cannot find the row of an earlier one.
        const QString uuid = StoreStack::getAppUuid();
        fields.insert("group_uuid", uuid);
        // A null row asks the conversion to make a new one.
        a.keeper().serToLal_Group_serData(nullptr, *a.table(SyncKind::Group).insert(fields));
        const auto row = a.byUuid<Group>(uuid);
        ASSERT_TRUE(row) << c.name;
        EXPECT_EQ(row->value("groupName"), c.groupName) << c.name;
        EXPECT_EQ(row->float1(), c.float1) << c.name;
        EXPECT_EQ(row->accessDate(), c.accessDate) << c.name;
    }
}

TEST_F(SyncServiceTest, ARowTakesTheRelationsItsRecordNames)
{
    SyncDevice a("pw");
    const auto category = a.addCategory("Boats");
    const auto first = a.addGroup("First");
    const auto second = a.addGroup("Second");
    const auto item = a.addItem("Sloop", category, first);
    a.context().save();
    ASSERT_TRUE(a.linkAndConnect(service, account));
    a.keeper().isFlash_LocalToServer(nullptr);

    // Another device moved the item to the second group, then to a category this device lacks.
    at(10);
    const auto found = a.record(SyncKind::Item, item->uuid());
    ASSERT_TRUE(found);
    // setField() works on a const record because a CloudRecord is a handle on the stored record,
    // not a copy of its fields.
    const CloudRecord log = *found;
    log.setField("log_p2uuid", second->uuid());
    // Each change is dated later than the one before, t0, then 10 and 20 seconds on, so that the
    // record is the newer side in each comparison.
    log.setField("log_accessDate", t0().addSecs(10));
    EXPECT_TRUE(a.keeper().syncCompare_LalLog_serData(item, log));
    // A row names its group twice, as a uuid and as a relation, and the two must move together.
    EXPECT_EQ(item->parentUuid2(), second->uuid());
    EXPECT_EQ(item->group(), second);

    at(20);
    log.setField("log_puuid", "0DDBA11-NOT-HERE");
    log.setField("log_p2uuid", NilMarker::text);
    log.setField("log_accessDate", t0().addSecs(20));
    EXPECT_TRUE(a.keeper().syncCompare_LalLog_serData(item, log));
    // The uuid is kept although no such category exists here, while the relation is cleared;
    // leaving the old relation would show the item in a category it has left.
    EXPECT_EQ(item->parentUuid(), "0DDBA11-NOT-HERE");
    EXPECT_EQ(item->category(), nullptr) << "no category relation where this device has no such category";
    // The marker must arrive as a null uuid and not as the marker's own text.
    EXPECT_TRUE(item->parentUuid2().isNull());
    EXPECT_EQ(item->group(), nullptr);
}

// A value that fails to decrypt must not be taken for an empty one, since writing that would wipe
// the text on all devices. In either direction, one unreadable value holds back its whole row or
// record, and the log names the row without giving away any content.
TEST_F(SyncServiceTest, AValueThatDoesNotDecryptIsNeverWrittenAsEmpty)
{
    SyncDevice a("pw");
    const auto readable = a.addItem("Readable");
    const auto unreadable = a.addItem("Unreadable");
    // Sealed with a password that is not the device's, so the upload cannot unseal the note,
    // although the item's name is readable.
    unreadable->setItemNote(Sarvex::encrypt("secret note", "some other password"));
    a.context().save();
    ASSERT_TRUE(a.linkAndConnect(service, account));

    LogCapture log;
    a.keeper().isFlash_LocalToServer(nullptr);
    EXPECT_EQ(a.recordUuids(SyncKind::Item), QStringList{readable->uuid()});
    EXPECT_FALSE(unreadable->accessDate().isValid()) << "the row is left as it was";
    EXPECT_TRUE(log.text().contains(unreadable->uuid()));
    EXPECT_FALSE(log.text().contains("secret note"));
    EXPECT_FALSE(log.text().contains(unreadable->itemNote()));

    // A record whose note does not decrypt under the pass phrase leaves the row as it is.
    at(10);
    const auto found = a.record(SyncKind::Item, readable->uuid());
    ASSERT_TRUE(found);
    const CloudRecord record = *found;
    // The note is unreadable but the new name is fine. Neither may be applied: the comparison
    // returns false and the row keeps its old name too.
    record.setField("log_note", Sarvex::encrypt("garbled", "not the pass phrase"));
    record.setField("log_value", Sarvex::encrypt("Renamed", SyncDevice::passPhrase()));
    record.setField("log_accessDate", t0().addSecs(10));
    const QString before = readable->itemNote();
    EXPECT_FALSE(a.keeper().syncCompare_LalLog_serData(readable, record));
    EXPECT_EQ(readable->itemNote(), before);
    EXPECT_EQ(a.unseal(readable->itemValue()), "Readable");
    EXPECT_TRUE(log.text().contains(readable->uuid()));
    EXPECT_FALSE(log.text().contains("garbled"));
}
