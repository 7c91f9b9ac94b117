/*
 * Tests how devices of one account exchange records, on two levels. The cases on CloudServiceTest
 * drive CloudDatastore: a local write marks the copy as outgoing, sync() sends it up and returns
 * what other devices changed, and a notification raises incoming when there is something to fetch.
 * They share accounts, so they work in freshly named tables and look at those alone. The cases on
 * NewAccountTest call cloud.sync() in SQL as an account made for the case, which lets them expect
 * exact revisions and row counts.
 */
#include "CloudServiceTest.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

using platform::CloudDatastore;
using platform::CloudDatastoreStatus;
using platform::CloudFields;
using platform::CloudRecord;

namespace {

// Keeps the order of the records. A query that could not answer gives an empty list as well, so a
// case that cares about the difference has to test the optional itself.
QStringList ids(const std::optional<QList<CloudRecord>>& records)
{
    QStringList result;
    for (const CloudRecord& record : records.value_or(QList<CloudRecord>()))
        result << record.recordId();
    return result;
}

// A failed sync gives a marker instead of an empty list, so that a check for "no changes" cannot
// pass because the sync failed.
QStringList changedIds(const std::optional<CloudDatastore::Changes>& changes, const QString& table)
{
    return changes ? ids(changes->value(table)) : QStringList{"<sync failed>"};
}

} // namespace

TEST_F(CloudServiceTest, RecordsAreWrittenReadQueriedAndDeleted)
{
    Linked a = linkedDevice();
    ASSERT_TRUE(a.datastore);
    auto table = a.datastore->table(freshTable());
    // Ends in 123 milliseconds, so a time cut to whole seconds would not compare equal.
    const QDateTime when = QDateTime::fromMSecsSinceEpoch(1700000000123, Qt::UTC);
    const auto first = table.insert({{"uuid", "one"}, {"status", 0}, {"when", when}, {"order", 1.5}});
    const auto second = table.insert({{"uuid", "two"}, {"status", 0}});
    ASSERT_TRUE(first && second);

    EXPECT_EQ(first->field("when"), platform::CloudValue(when));
    EXPECT_EQ(first->field("missing"), std::nullopt);
    EXPECT_EQ(ids(table.query({{"uuid", "one"}})), QStringList{first->recordId()});
    EXPECT_EQ(ids(table.query({{"status", 0}})).size(), 2);
    // The records hold the integer 0. The real 0.0 equals it as a number but is a value of another
    // type, so the query matches nothing.
    EXPECT_EQ(ids(table.query({{"status", 0.0}})), QStringList()) << "typed equality";

    // second is a handle onto the stored record, so the write shows in the next query without a
    // sync in between.
    second->setField("status", 1);
    EXPECT_EQ(ids(table.query({{"status", 0}})), QStringList{first->recordId()});
    first->deleteRecord();
    EXPECT_TRUE(first->isDeleted());
    EXPECT_EQ(first->field("uuid"), std::nullopt);
    EXPECT_TRUE(a.datastore->status().outgoing);

    ASSERT_TRUE(a.datastore->sync());
    EXPECT_FALSE(a.datastore->status().outgoing);

    // Another device of the account gets the outcome, not the steps.
    Linked b = linkedDevice();
    ASSERT_TRUE(b.datastore);
    auto theirs = b.datastore->table(table.name());
    EXPECT_EQ(ids(theirs.query()), QStringList{second->recordId()});
    EXPECT_EQ(theirs.query()->first().fields(), (CloudFields{{"uuid", "two"}, {"status", 1}}));
}

TEST_F(CloudServiceTest, TwoDevicesSeeEachOthersChangesThroughSync)
{
    Linked a = linkedDevice();
    Linked b = linkedDevice();
    ASSERT_TRUE(a.datastore && b.datastore);
    // Takes in what other cases have left in the shared account before this one starts.
    b.datastore->sync();
    const QString name = freshTable();

    const auto record = a.datastore->table(name).insert({{"uuid", "x"}, {"name", "first"}});
    ASSERT_TRUE(a.datastore->sync());
    const auto arrived = b.datastore->sync();
    ASSERT_EQ(changedIds(arrived, name), QStringList{record->recordId()});
    // Copied out of the change list and yet a live handle: setField() on it below writes to b's
    // copy and goes up with b's next sync.
    const CloudRecord onB = arrived->value(name).first();
    EXPECT_EQ(onB.field("name"), platform::CloudValue("first"));

    onB.setField("name", "second");
    const auto own = b.datastore->sync();
    EXPECT_EQ(changedIds(own, name), QStringList()) << "a device's own changes are not reported back";
    const auto back = a.datastore->sync();
    EXPECT_EQ(changedIds(back, name), QStringList{record->recordId()});
    // record dates from the insert and still reads the new value, so it looks its fields up in the
    // copy and is no snapshot.
    EXPECT_EQ(record->field("name"), platform::CloudValue("second"));

    CloudRecord(onB).deleteRecord();
    b.datastore->sync();
    // A deletion is reported like any other change, by the record's id; whether the record still
    // exists has to be asked of the record.
    EXPECT_EQ(changedIds(a.datastore->sync(), name), QStringList{record->recordId()});
    EXPECT_TRUE(record->isDeleted());
    EXPECT_EQ(ids(a.datastore->table(name).query()), QStringList());
}

TEST_F(CloudServiceTest, IncomingIsRaisedByTheServiceNotification)
{
    Linked a = linkedDevice();
    Linked b = linkedDevice();
    ASSERT_TRUE(a.datastore && b.datastore);
    // The first download can raise incoming by itself until a sync takes it over. With that done,
    // what the observer sees comes from a's insert.
    b.datastore->sync();
    QList<CloudDatastoreStatus> seen;
    b.datastore->addObserver(this, [&] { seen.append(b.datastore->status()); });

    a.datastore->table(freshTable()).insert({{"uuid", "x"}});
    a.datastore->sync();
    // The status and the observers' call come through the event loop one
    // after the other: wait for the call.
    ASSERT_TRUE(waitUntil([&] { return !seen.isEmpty() && seen.last().incoming; }));
    EXPECT_TRUE(b.datastore->status().incoming);

    // The device's own sync raises nothing on itself.
    seen.clear();
    b.datastore->sync();
    a.datastore->sync();
    // This wait runs out on purpose. It keeps the event loop going long enough for a stray
    // notification to arrive, as its absence cannot be awaited.
    waitUntil([] { return false; }, 300);
    EXPECT_FALSE(a.datastore->status().incoming);
    EXPECT_FALSE(b.datastore->status().incoming);
}

TEST_F(CloudServiceTest, EachFieldKeepsTheLastArrivingWrite)
{
    Linked a = linkedDevice();
    Linked b = linkedDevice();
    ASSERT_TRUE(a.datastore && b.datastore);
    const QString name = freshTable();
    const auto onA = a.datastore->table(name).insert({{"uuid", "x"}, {"name", "n0"}, {"note", "m0"}, {"order", 0}});
    a.datastore->sync();
    const auto onB = b.datastore->sync()->value(name).first();

    // Both devices write name, but order is written by a alone and note by b alone. b syncs last,
    // so its name wins, while a's order 1 and b's note both stay: the merge goes field by field,
    // not by whole record.
    onA->setField("name", "from A");
    onA->setField("order", 1);
    onB.setField("name", "from B");
    onB.setField("note", "from B");
    ASSERT_TRUE(a.datastore->sync());
    ASSERT_TRUE(b.datastore->sync()); // arrives last
    // b's writes went up after a's sync, so a has to sync once more before its copy can match.
    a.datastore->sync();

    const CloudFields expected{{"uuid", "x"}, {"name", "from B"}, {"note", "from B"}, {"order", 1}};
    EXPECT_EQ(onA->fields(), expected);
    EXPECT_EQ(onB.fields(), expected);
}

TEST_F(CloudServiceTest, AWriteToARecordDeletedOnTheServiceIsDropped)
{
    Linked a = linkedDevice();
    Linked b = linkedDevice();
    ASSERT_TRUE(a.datastore && b.datastore);
    const QString name = freshTable();
    const auto onA = a.datastore->table(name).insert({{"uuid", "x"}});
    a.datastore->sync();
    const auto onB = b.datastore->sync()->value(name).first();

    onA->deleteRecord();
    a.datastore->sync();
    // b has not synced since the deletion, so on its side the record still exists and takes the
    // write.
    onB.setField("name", "edited after the delete");
    const auto changes = b.datastore->sync();
    EXPECT_EQ(changedIds(changes, name), QStringList{onB.recordId()});
    EXPECT_TRUE(onB.isDeleted());
    // The dropped write is not kept for another try; otherwise it would stay outgoing for good.
    EXPECT_FALSE(b.datastore->status().outgoing);

    // A third device starts with no copy, so it shows what the service holds and not what a or b
    // remember.
    Linked c = linkedDevice();
    ASSERT_TRUE(c.datastore);
    EXPECT_EQ(ids(c.datastore->table(name).query()), QStringList()) << "the record stays deleted";
}

TEST_F(CloudServiceTest, WritingAnUnchangedValueChangesNothing)
{
    Linked a = linkedDevice();
    ASSERT_TRUE(a.datastore);
    const auto record = a.datastore->table(freshTable()).insert({{"uuid", "x"}, {"order", 2}});
    a.datastore->sync();
    int calls = 0;
    a.datastore->addObserver(this, [&] { ++calls; });
    // Same value and same type for both fields, so the copy is not marked as outgoing and no
    // observer is called. The 2.0 further down equals 2 as a number and still counts as a change.
    record->setField("order", 2);
    record->setField("uuid", "x");
    waitUntil([] { return false; }, 200);
    EXPECT_FALSE(a.datastore->status().outgoing);
    EXPECT_EQ(calls, 0);
    record->setField("order", 2.0);
    EXPECT_TRUE(a.datastore->status().outgoing) << "a real is another value than the integer";
}

TEST_F(CloudServiceTest, ConnectedComesOnlyAfterTheFirstFullDownload)
{
    Linked a = linkedDevice();
    ASSERT_TRUE(a.datastore);
    const QString name = freshTable();
    // Twenty records, so that a copy reported as connected while only partly filled would show in
    // the count.
    for (int i = 0; i < 20; ++i)
        a.datastore->table(name).insert({{"uuid", QString::number(i)}, {"order", i}});
    a.datastore->sync();

    // Set up step by step instead of with linkedDevice(), which hands back a datastore that is
    // already connected; the state before the first download would be missed.
    CloudDevice fresh;
    const auto account = fresh.link(service, service.first);
    auto datastore = fresh.manager->openDefaultDatastore(account);
    ASSERT_TRUE(datastore);
    EXPECT_FALSE(datastore->status().connected);
    EXPECT_FALSE(datastore->table(name).query()) << "no answer before the first download";

    // Status and record count as they stood during one observer call. Read after the wait, both
    // could have moved on, and the first call is the one of interest.
    struct Seen
    {
        CloudDatastoreStatus status;
        qsizetype records;
    };
    QList<Seen> seen;
    datastore->addObserver(this, [&] {
        seen.append({datastore->status(), ids(datastore->table(name).query()).size()});
    });
    ASSERT_TRUE(waitUntil([&] { return !seen.isEmpty() && seen.last().status.incoming; }));
    EXPECT_TRUE(seen.first().status.connected);
    EXPECT_FALSE(seen.first().status.incoming) << "incoming follows in a call of its own";
    EXPECT_EQ(seen.first().records, 20) << "connected means the copy is complete";

    const auto changes = datastore->sync();
    EXPECT_EQ(changedIds(changes, name).size(), 20) << "the download is reported by the next sync";
    EXPECT_EQ(changedIds(datastore->sync(), name), QStringList());
}

TEST_F(CloudServiceTest, CannotAnswerIsToldApartFromNoRecords)
{
    Linked a = linkedDevice();
    ASSERT_TRUE(a.datastore);
    const auto empty = a.datastore->table(freshTable()).query();
    // An answer without records is an optional holding an empty list; no answer is an empty
    // optional. Callers have to test the optional before they take a table to be empty.
    ASSERT_TRUE(empty.has_value());
    EXPECT_TRUE(empty->isEmpty());

    // An account object that is not one of the manager's opens nothing.
    auto stranger = std::make_shared<platform::CloudAccount>(a.device->manager.get(), a.account->userId(),
                                                             a.account->service());
    // The stranger carries the user id and service of the linked account, so it is refused for
    // being another object, not for its data.
    EXPECT_EQ(a.device->manager->openDefaultDatastore(stranger), nullptr);

    // An account linked in an earlier run whose service cannot be reached
    // has never downloaded.
    QTemporaryDir folder;
    platform::UserDefaults defaults(folder.filePath("UserDefaults.ini"));
    platform::RecordServiceAddress nowhere = service.address;
    nowhere.port = 1;
    // Writes the entry of a linked account straight into the settings. A sign-in could not produce
    // it, since that needs a service that answers.
    defaults.setObject(QString(R"([{"account": "%1", "service": "%2"}])").arg(service.first.name, nowhere.toText()),
                       "CloudLinkedAccounts");
    platform::CloudClientOptions options;
    options.localFolder = folder.filePath("cloud");
    platform::CloudAccountManager manager("vk3n8q2w7r5t1xa", "m4p9z6c2h8j0s5e", defaults,
                                          std::make_shared<MemoryCredentialStore>(), options);
    auto datastore = manager.openDefaultDatastore(manager.linkedAccount());
    ASSERT_TRUE(datastore);
    // Gives a connection time to come about, so that "not connected" below means more than "not
    // tried yet".
    waitUntil([] { return false; }, 300);
    EXPECT_FALSE(datastore->status().connected);
    EXPECT_FALSE(datastore->table("anything").query());
    EXPECT_FALSE(datastore->table("anything").record("id"));
    EXPECT_FALSE(datastore->sync());
}

TEST_F(CloudServiceTest, AnotherAccountIsRefusedByTheService)
{
    Linked a = linkedDevice(service.first);
    ASSERT_TRUE(a.datastore);
    const QString name = freshTable();
    const auto record = a.datastore->table(name).insert({{"uuid", "private"}});
    a.datastore->sync();

    Linked b = linkedDevice(service.second);
    ASSERT_TRUE(b.datastore);
    EXPECT_EQ(ids(b.datastore->table(name).query()), QStringList());
    const auto theirs = b.datastore->table(name).insert({{"uuid", "theirs"}});
    ASSERT_TRUE(b.datastore->sync()) << "an account of the longest name syncs too";

    // Straight SQL as the second account, past the client.
    platform::RecordServiceConnection sql;
    ASSERT_TRUE(sql.open({service.address, service.second.name, service.second.password}, 2));
    const QByteArray owner = service.first.name.toUtf8();
    // Row-level security filters reads instead of refusing them: the query succeeds and counts 0
    // rows of the other owner. A forged insert, in contrast, fails with an error.
    EXPECT_EQ(sql.queryValue("SELECT count(*) FROM cloud.records WHERE owner = $1", {owner}), QByteArray("0"));
    EXPECT_EQ(sql.queryValue("SELECT count(*) FROM cloud.changes WHERE owner = $1", {owner}), QByteArray("0"));
    EXPECT_FALSE(sql.queryValue("INSERT INTO cloud.records (owner, table_name, record_id, revision)"
                                " VALUES ($1, $2, 'forged', 1)", {owner, name.toUtf8()}));
    EXPECT_TRUE(sql.lastError().contains("row-level security")) << sql.lastError().toStdString();
    // The update sits in a WITH clause so that the number of rows it touched comes back as a
    // value; 0 means that it found no row of the other owner to change.
    EXPECT_EQ(sql.queryValue("WITH u AS (UPDATE cloud.records SET deleted = true WHERE owner = $1 RETURNING 1)"
                             " SELECT count(*) FROM u", {owner}), QByteArray("0"));
    EXPECT_FALSE(sql.queryValue("UPDATE cloud.accounts SET display_name = 'x' WHERE owner = $1", {owner}));

    // Looks at the outcome from the first account's side: a newly linked device still finds the
    // record, and the old one is told of no change, so the attempts left no trace.
    Linked check = linkedDevice(service.first);
    ASSERT_TRUE(check.datastore);
    EXPECT_EQ(ids(check.datastore->table(name).query()), QStringList{record->recordId()});
    EXPECT_EQ(changedIds(a.datastore->sync(), name), QStringList());
}

TEST_F(CloudServiceTest, AStoppedServiceLeavesTheCopyAndSyncResumesAfter)
{
    // Stopping a server takes the control script and the service's folder; where either is unknown
    // the case is skipped.
    if (service.control.isEmpty() || service.folder.isEmpty())
        GTEST_SKIP() << "no control over the service";
    // Stopping the shared server would upset the other cases. The move has to come before
    // linkedDevice(), which links to whatever service holds at that moment; the fixture's
    // destructor takes the own service down again.
    ASSERT_TRUE(useOwnService());
    // execute() blocks until the script has ended, so the server's state has changed before the
    // next step; an exit code other than 0 counts as failure.
    const auto control = [&](const char* command) {
        return QProcess::execute("bash", {service.control, command, service.folder}) == 0;
    };
    Linked a = linkedDevice();
    ASSERT_TRUE(a.datastore);
    const QString name = freshTable();
    const auto record = a.datastore->table(name).insert({{"uuid", "before"}});
    ASSERT_TRUE(a.datastore->sync());

    ASSERT_TRUE(control("stop-server"));
    // With the server down, this change and the insert after it go into the local copy alone and
    // wait there as outgoing.
    record->setField("uuid", "during");
    const auto offline = a.datastore->table(name).insert({{"uuid", "offline"}});
    EXPECT_FALSE(a.datastore->sync()) << "no answer without the service";
    waitUntil([&] { return !a.datastore->status().connected; }, 2000);
    EXPECT_FALSE(a.datastore->status().connected);
    EXPECT_TRUE(a.datastore->status().outgoing);
    EXPECT_EQ(ids(a.datastore->table(name).query()).size(), 2) << "the copy still answers";
    EXPECT_EQ(record->field("uuid"), platform::CloudValue("during"));
    EXPECT_TRUE(waitUntil([&] { return a.datastore->failure() == platform::RecordServiceFailure::Unreachable; }))
        << "the next try to connect finds the service out of reach";

    const bool restarted = control("start-server");
    ASSERT_TRUE(restarted);
    // The datastore connects again by itself; nothing in the case asks it to. The sync afterwards
    // sends up what had waited.
    ASSERT_TRUE(waitUntil([&] { return a.datastore->status().connected; }, 10000));
    EXPECT_EQ(a.datastore->failure(), platform::RecordServiceFailure::None);
    ASSERT_TRUE(a.datastore->sync());
    EXPECT_FALSE(a.datastore->status().outgoing);

    // This device is linked after the outage, so it can know "during" and "offline" only from the
    // service.
    Linked b = linkedDevice();
    ASSERT_TRUE(b.datastore);
    EXPECT_EQ(ids(b.datastore->table(name).query({{"uuid", "during"}})), QStringList{record->recordId()});
    EXPECT_EQ(ids(b.datastore->table(name).query({{"uuid", "offline"}})), QStringList{offline->recordId()});
}

// Straight SQL as an account of its own, made for the case.
class NewAccountTest : public CloudServiceTest
{
protected:
    void SetUp() override
    {
        CloudServiceTest::SetUp();
        // GTEST_SKIP() in the base class returns from that function alone. Without this check the
        // set-up would go on with a service that was not found.
        if (IsSkipped())
            return;
        // A new account has no records, and its first sync gets revision 1. The exact revisions
        // and counts in the cases build on that, which the shared accounts could not offer.
        const auto account = service.addAccount();
        if (!account)
            GTEST_SKIP() << "no control over the service";
        ASSERT_TRUE(sql.open({service.address, account->name, account->password}, 2))
            << sql.lastError().toStdString();
    }

    platform::RecordServiceConnection sql;
};

// The service's answer to each device: every record another device changed
// after the given revision, once, in key order; deleted ones only to a
// device that already holds an earlier revision.
TEST_F(NewAccountTest, TheServiceAnswersWhatOtherDevicesChangedSinceARevision)
{
    // Syncs as the named device from the given revision. An SQL error comes back as an object with
    // just "error" in it, so a check of "revision" fails and the printed answer shows the reason.
    const auto sync = [&](const char* device, int since, const char* changes) {
        // The changes are written here as JSON and go up as the service's arrays.
        const auto answer = sql.queryValue(
            "SELECT cloud.sync($1, $2, array_agg(c.t), array_agg(c.id), array_agg(c.op), array_agg(c.f::text))"
            " FROM jsonb_to_recordset($3::jsonb) AS c(t text, id text, op text, f jsonb)",
            {device, QByteArray::number(since), changes});
        return answer ? QJsonDocument::fromJson(*answer).object() : QJsonObject{{"error", sql.lastError()}};
    };
    // Revision 1: r1 and r2; 2: r1 changed; 3: r2 deleted; 4: another device's r3.
    ASSERT_EQ(sync("a", 0, R"([{"t": "x", "id": "r2", "op": "i", "f": {"n": {"t": "two"}}},
                               {"t": "x", "id": "r1", "op": "i", "f": {"n": {"t": "one"}}}])").value("revision"), 1);
    // The update names only the field m. The expected r1 below has both n and m, so an update
    // merges into the stored fields and does not replace them.
    ASSERT_EQ(sync("a", 1, R"([{"t": "x", "id": "r1", "op": "u", "f": {"m": {"i": 7}}}])").value("revision"), 2);
    ASSERT_EQ(sync("a", 2, R"([{"t": "x", "id": "r2", "op": "d"}])").value("revision"), 3);
    ASSERT_EQ(sync("b", 3, R"([{"t": "w", "id": "r3", "op": "i", "f": {"n": {"d": 5}}}])").value("revision"), 4);

    // A record in the answer is an array of table, id, deleted flag and fields; a deleted one
    // carries an empty field map.
    const QJsonValue r1 = QJsonArray{"x", "r1", false, QJsonObject{{"n", QJsonObject{{"t", "one"}}},
                                                                  {"m", QJsonObject{{"i", 7}}}}};
    const QJsonValue r2Deleted = QJsonArray{"x", "r2", true, QJsonObject{}};
    const QJsonValue r3 = QJsonArray{"w", "r3", false, QJsonObject{{"n", QJsonObject{{"d", 5}}}}};
    // Table "w" sorts before "x", so r3 comes ahead of r1. For c since 2, r1 last changed at
    // revision 2 and is left out, while r2 at 3 and r3 at 4 are sent. For b since 0, r3 is its own
    // and the deletion of r2 concerns nobody who starts from nothing, which leaves r1.
    const struct
    {
        const char* device;
        int since;
        QJsonArray records;
    } cases[] = {
        {"c", 0, {r3, r1}},            // a new device: live records only, r1 once
        {"c", 2, {r3, r2Deleted}},     // after revision 2: the deletion, not r1 again
        {"a", 0, {r3}},                // a device's own changes do not come back
        {"b", 0, {r1}},
        {"c", 4, {}},                  // nothing after the head
    };
    for (const auto& c : cases) {
        // From "[]" the aggregates see no rows and yield NULL arrays, which the service takes as
        // no changes. The head therefore stays at 4 and all rows of the table ask about the same
        // state.
        const QJsonObject answer = sync(c.device, c.since, "[]");
        EXPECT_EQ(answer["revision"], 4) << c.device << " since " << c.since;
        EXPECT_EQ(answer["records"].toArray(), c.records)
            << c.device << " since " << c.since << ": "
            << QJsonDocument(answer).toJson(QJsonDocument::Compact).toStdString();
    }
}

// Text arrays go to the service in the binary form: each element arrives
// byte for byte, whatever quoting or separators it holds.
TEST_F(NewAccountTest, TextArraysReachTheServiceUnchanged)
{
    using Parameter = platform::RecordServiceConnection::Parameter;
    // No element, one empty element, and texts that would need quoting in PostgreSQL's text form
    // of an array, among them the word NULL. The 70000 bytes exceed what a 16-bit length can hold,
    // and the element after them shows that the next one is still found at the right place.
    const QList<QList<QByteArray>> cases{
        {},
        {""},
        {"plain", "with \"quotes\"", "back\\slash", "{braces}", "a,b", "NULL", " spaced ", "ümlaut ✓"},
        {QByteArray(70000, 'x'), "after a long one"},
    };
    for (const QList<QByteArray>& texts : cases) {
        QJsonArray expected;
        for (const QByteArray& text : texts)
            expected.append(QString::fromUtf8(text));
        // to_jsonb() returns the array as the server understood it, so the comparison covers the
        // whole way there and not just what the client built.
        const auto answer = sql.queryValue("SELECT to_jsonb($1::text[])", {Parameter::textArray(texts)});
        ASSERT_TRUE(answer) << sql.lastError().toStdString();
        EXPECT_EQ(QJsonDocument::fromJson(*answer).array(), expected) << answer->left(200).toStdString();
    }
}

// A sync whose change arrays differ in length is refused and changes nothing.
TEST_F(NewAccountTest, ChangeArraysOfDifferentLengthsAreRefused)
{
    using Parameter = platform::RecordServiceConnection::Parameter;
    // Tables, ids and operations are fixed at two each, so the number of field maps decides: one
    // is too few, two fit.
    const auto sync = [&](const QList<QByteArray>& fields) {
        return sql.queryValue("SELECT cloud.sync('a', 0, $1, $2, $3, $4)",
                              {Parameter::textArray({"x", "x"}), Parameter::textArray({"r1", "r2"}),
                               Parameter::textArray({"i", "i"}), Parameter::textArray(fields)});
    };
    EXPECT_FALSE(sync({R"({"n": {"t": "one"}})"}));
    EXPECT_TRUE(sql.lastError().contains("differ in length")) << sql.lastError().toStdString();
    // The first record had a complete set of entries, yet it is not stored either: the call fails
    // as a whole instead of stopping at the shorter length.
    EXPECT_EQ(sql.queryValue("SELECT count(*) FROM cloud.records"), QByteArray("0"));

    const auto answer = sync({R"({"n": {"t": "one"}})", R"({"n": {"i": 2}})"});
    ASSERT_TRUE(answer) << sql.lastError().toStdString();
    // The first successful call gets revision 1, so the refused one has not used up a number.
    EXPECT_EQ(QJsonDocument::fromJson(*answer).object().value("revision"), 1);
    // Joins both records, in order of id, into one string, because queryValue() hands back a
    // single value.
    EXPECT_EQ(sql.queryValue("SELECT string_agg(record_id || fields::text, ';' ORDER BY record_id) FROM cloud.records"),
              QByteArray(R"(r1{"n": {"t": "one"}};r2{"n": {"i": 2}})"));
}

// The service takes a field map only of one-key values of the four kinds
// with the kind's type; any other makes the whole sync fail and stores
// nothing.
TEST_F(NewAccountTest, OnlyWellFormedFieldMapsAreStored)
{
    using Parameter = platform::RecordServiceConnection::Parameter;
    // The key inside a value names its kind. In these rows t takes a string, i and d take whole
    // numbers, and r takes a number or the string "NaN". 2.0 passes as i because it has no
    // fraction, 1.5 does not. Two keys in one value fail even when both kinds exist, as in the row
    // with r and d.
    const struct
    {
        const char* fields;
        bool stored;
    } cases[] = {
        {R"({})", true},
        {R"({"n": {"t": "x"}, "m": {"i": 7}, "r": {"r": 1.5}, "s": {"r": "NaN"}, "d": {"d": 1700000000000}})", true},
        {R"({"n": {"i": 1000}, "d": {"d": -5}})", true},
        {R"({"n": {"i": 2.0}, "m": {"r": -3}})", true},
        {R"([])", false},
        {R"("text")", false},
        {R"({"n": "x"})", false},
        {R"({"n": null})", false},
        {R"({"n": [1]})", false},
        {R"({"n": {}})", false},
        {R"({"n": {"x": 1}})", false},
        {R"({"n": {"t": "x", "i": 1}})", false},
        {R"({"n": {"t": "x", "x": 1}})", false},
        {R"({"n": {"t": 1}})", false},
        {R"({"n": {"t": null}})", false},
        {R"({"n": {"i": 1.5}})", false},
        {R"({"n": {"i": "1"}})", false},
        {R"({"n": {"r": true}})", false},
        {R"({"n": {"r": {}}})", false},
        {R"({"n": {"d": 1.2}})", false},
        {R"({"n": {"t": "fine"}, "m": {"x": 2}})", false},
        {R"({"n": [{"t": "x"}]})", false},
        {R"({"n": {"t": ["x"]}})", false},
        {R"({"n": {"i": [1]}})", false},
        {R"({"n": {"r": 1, "d": 2}})", false},
        {R"({"n": {"i": -2.5}})", false},
    };
    int id = 0;
    for (const auto& c : cases) {
        // Each row writes a record of its own, r1, r2 and so on, so the count further down speaks
        // for this row alone.
        const QByteArray record = "r" + QByteArray::number(++id);
        const auto answer = sql.queryValue("SELECT cloud.sync('a', 0, $1, $2, $3, $4)",
                                           {Parameter::textArray({"x"}), Parameter::textArray({record}),
                                            Parameter::textArray({"i"}), Parameter::textArray({c.fields})});
        EXPECT_EQ(answer.has_value(), c.stored) << c.fields << ": " << sql.lastError().toStdString();
        // Checked apart from the answer: a refused field map must not leave its record behind
        // without fields.
        EXPECT_EQ(sql.queryValue("SELECT count(*) FROM cloud.records WHERE record_id = $1", {record}),
                  QByteArray(c.stored ? "1" : "0"))
            << c.fields;
    }
}
