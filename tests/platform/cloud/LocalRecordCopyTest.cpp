/*
 * Exercises a local copy of server records that layers unsent local changes over what the server
 * last sent, and the file that keeps both across restarts. Most tests start from sample(), change
 * it through local writes or applyServer, then look at the merged fields, the query results and
 * the pending changes. commitPending moves the local layer into the server one. The file tests
 * save a copy, load it into an empty one and compare, so they rely on the same queries and pending
 * lists.
 */
#include "platform/cloud/LocalRecordCopy.h"
#include "platform/cloud/RecordCopyFile.h"

#include <QFile>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using platform::CloudFields;
using platform::LocalRecordCopy;
using platform::RecordCopyFile;
using platform::RecordKey;

namespace {

const RecordKey a{"db_log_table", "a"};
const RecordKey b{"db_log_table", "b"};
const RecordKey c{"db_log_table", "c"};

// A copy where a and b came from the server and c was inserted here.
LocalRecordCopy sample()
{
    LocalRecordCopy copy;
    copy.applyServer(a, false, {{"uuid", "u1"}, {"status", 0}});
    copy.applyServer(b, false, {{"uuid", "u2"}, {"status", 0}});
    // Shares its uuid with a, so a query on u1 has two records to find and put in order, while
    // status tells them apart.
    copy.insert(c, {{"uuid", "u1"}, {"status", 1}});
    return copy;
}

// Gives each pending change as id and operation code, such as "c:i" for an inserted c. Sorting
// keeps the checks independent of the order in which pendingChanges lists them.
QStringList ops(const LocalRecordCopy& copy)
{
    QStringList result;
    for (const LocalRecordCopy::PendingChange& change : copy.pendingChanges())
        result << change.key.id + ":" + LocalRecordCopy::opCode(change.op);
    result.sort();
    return result;
}

} // namespace

TEST(LocalRecordCopy, QueriesSeeEveryChangeInIdOrder)
{
    LocalRecordCopy copy = sample();
    EXPECT_EQ(copy.query("db_log_table", {{"uuid", "u1"}}), (QStringList{"a", "c"}));
    EXPECT_EQ(copy.query("db_log_table", {{"uuid", "u1"}, {"status", 1}}), QStringList{"c"});
    EXPECT_EQ(copy.query("db_log_table", {{"status", "0"}}), QStringList()) << "text never equals a number";

    // The index built above follows later writes, deletes and server changes.
    copy.setField(a, "uuid", "u2");
    copy.remove(c);
    copy.applyServer({"db_log_table", "d"}, false, {{"uuid", "u1"}});
    copy.applyServer(b, true, {});
    // Record a has moved to u2, c is removed and d has arrived with u1, so only d is left. Under
    // u2, b is gone by the server's deletion and a has taken its place.
    EXPECT_EQ(copy.query("db_log_table", {{"uuid", "u1"}}), QStringList{"d"});
    EXPECT_EQ(copy.query("db_log_table", {{"uuid", "u2"}}), QStringList{"a"});
    EXPECT_EQ(copy.query("db_log_table", {}), (QStringList{"a", "d"}));
    EXPECT_EQ(copy.query("other_table", {}), QStringList());
}

TEST(LocalRecordCopy, PendingChangesFoldPerRecord)
{
    LocalRecordCopy copy = sample();
    EXPECT_EQ(ops(copy), QStringList{"c:i"});

    EXPECT_FALSE(copy.setField(a, "status", 0)) << "an unchanged value is no change";
    EXPECT_EQ(ops(copy), QStringList{"c:i"});

    // A write to a record still waiting to be inserted joins that insert, so c stays "c:i" and
    // later carries name along with its first two fields.
    copy.setField(c, "name", "x");
    copy.setField(a, "name", "y");
    copy.remove(b);
    EXPECT_EQ(ops(copy), (QStringList{"a:u", "b:d", "c:i"}));
    for (const LocalRecordCopy::PendingChange& change : copy.pendingChanges()) {
        if (change.key == a) {
            EXPECT_EQ(change.fields.keys(), QStringList{"name"}) << "only the written field travels";
        }
        if (change.key == c) {
            EXPECT_EQ(change.fields.keys(), (QStringList{"name", "status", "uuid"}));
        }
        if (change.key == b) {
            EXPECT_TRUE(change.fields.isEmpty()) << "a deletion carries no fields";
        }
    }

    // A record inserted and deleted before any sync never reaches the service.
    copy.remove(c);
    EXPECT_EQ(ops(copy), (QStringList{"a:u", "b:d"}));
    // The service never knew c, so no trace of it is kept, unlike b, whose deletion still has to
    // be sent.
    EXPECT_EQ(copy.find(c), nullptr);
}

TEST(LocalRecordCopy, WritesToARecordDeletedOnTheServerAreDropped)
{
    LocalRecordCopy copy = sample();
    copy.setField(a, "name", "mine");
    // The server's deletion wins over the pending write: "mine" disappears from both the fields
    // and the pending changes, leaving only c's insert.
    copy.applyServer(a, true, {});
    EXPECT_FALSE(copy.fields(a));
    EXPECT_EQ(ops(copy), QStringList{"c:i"});
    EXPECT_FALSE(copy.setField(a, "name", "again"));
    EXPECT_FALSE(copy.insert(a, {{"name", "again"}})) << "a deleted id is not reused";
}

TEST(LocalRecordCopy, ServerChangesStayUnderLocalOnes)
{
    LocalRecordCopy copy = sample();
    copy.setField(a, "name", "mine");
    copy.applyServer(a, false, {{"uuid", "u1"}, {"status", 1}, {"name", "theirs"}});
    // Merging is per field: name has a local write that hides "theirs", while status has none, so
    // the server's new 1 shows through.
    EXPECT_EQ(copy.fields(a)->value("name"), "mine");
    EXPECT_EQ(copy.fields(a)->value("status"), 1);

    copy.commitPending();
    EXPECT_FALSE(copy.hasPending());
    // The local value has replaced "theirs" in the server layer, and c now counts as known to the
    // server.
    EXPECT_EQ(copy.find(a)->server.value("name"), "mine");
    EXPECT_TRUE(copy.find(c)->onServer);
}

TEST(RecordCopyFile, KeepsRecordsPendingChangesAndRevisionAcrossReopening)
{
    // Declared first and so destroyed last, which keeps the directory in place until the file
    // object using it is gone.
    QTemporaryDir folder;
    const QString path = folder.filePath("copy.sqlite");
    QString device;
    {
        LocalRecordCopy copy = sample();
        copy.setField(a, "when", QDateTime::fromMSecsSinceEpoch(1234, Qt::UTC));
        RecordCopyFile file;
        ASSERT_TRUE(file.open(path, copy));
        EXPECT_EQ(file.revision(), -1) << "a new copy has never been fetched";
        device = file.deviceId();
        ASSERT_TRUE(file.save(copy, 7, {b}));
        copy.remove(c);
        // Saving again after c was removed must also take c out of the file, or the reopened copy
        // would bring its insert back.
        ASSERT_TRUE(file.save(copy, 7, {b}));
    }
    LocalRecordCopy copy;
    RecordCopyFile file;
    ASSERT_TRUE(file.open(path, copy));
    EXPECT_EQ(file.deviceId(), device);
    EXPECT_EQ(file.revision(), 7);
    EXPECT_EQ(file.unreported(), QSet<RecordKey>{b});
    // The change to a is still unsent after reopening, so it must return as pending and not as a
    // server value.
    EXPECT_EQ(ops(copy), QStringList{"a:u"});
    EXPECT_EQ(copy.fields(a)->value("when"), QDateTime::fromMSecsSinceEpoch(1234, Qt::UTC));
    EXPECT_EQ(copy.find(c), nullptr);
    EXPECT_EQ(copy.query("db_log_table", {{"uuid", "u1"}}), QStringList{"a"});
}

TEST(RecordCopyFile, RefusesAFileThatIsNoCopyAndLeavesIt)
{
    QTemporaryDir folder;
    const QString path = folder.filePath("other.sqlite");
    {
        // The inner scope closes the file, so its bytes are written out before open looks at them.
        QFile other(path);
        ASSERT_TRUE(other.open(QIODevice::WriteOnly));
        other.write("not a database at all, but someone's file");
    }
    LocalRecordCopy copy;
    RecordCopyFile file;
    EXPECT_FALSE(file.open(path, copy));
    QFile other(path);
    ASSERT_TRUE(other.open(QIODevice::ReadOnly));
    EXPECT_EQ(other.readAll(), QByteArray("not a database at all, but someone's file"));
}
