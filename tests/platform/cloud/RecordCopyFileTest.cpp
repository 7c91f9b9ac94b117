// Saves are written on the record copy writer's thread: a file that is busy
// or refuses a write holds up no caller and loses no record.
#include "platform/cloud/LocalRecordCopy.h"
#include "platform/cloud/RecordCopyFile.h"
#include "platform/cloud/RecordCopyWriter.h"

#include <QTemporaryDir>

#include <memory>

#include <gtest/gtest.h>

#include <sqlite3.h>

using platform::LocalRecordCopy;
using platform::RecordCopyFile;
using platform::RecordKey;

namespace {

const RecordKey one{"db_log_table", "one"};
const RecordKey two{"db_log_table", "two"};

// A second connection to the copy, as another process would hold it.
class OtherConnection
{
public:
    explicit OtherConnection(const QString& path) { sqlite3_open(path.toUtf8().constData(), &m_db); }
    ~OtherConnection() { sqlite3_close(m_db); }
    bool exec(const char* sql) { return sqlite3_exec(m_db, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }

private:
    sqlite3* m_db = nullptr;
};

// The records a fresh handle loads from the file.
QStringList storedIds(const QString& path)
{
    LocalRecordCopy copy;
    RecordCopyFile file;
    if (!file.open(path, copy))
        return {"not a copy"};
    return copy.query("db_log_table", {});
}

// A copy set up on disk, and another connection to it.
class RecordCopyWriting : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(file.open(path, copy));
        platform::RecordCopyWriter::instance().waitFor(path); // set up
        other = std::make_unique<OtherConnection>(path);
    }

    QTemporaryDir folder;
    const QString path = folder.filePath("copy.sqlite");
    LocalRecordCopy copy;
    RecordCopyFile file;
    std::unique_ptr<OtherConnection> other;
};

} // namespace

TEST_F(RecordCopyWriting, ASaveWhileTheFileIsLockedReturnsAndLandsOnceTheLockGoes)
{
    ASSERT_TRUE(other->exec("BEGIN IMMEDIATE"));

    copy.insert(one, {{"uuid", "u1"}});
    // Written here, the save would wait out the busy time-out and fail.
    ASSERT_TRUE(file.save(copy, 3, {}));
    ASSERT_TRUE(other->exec("COMMIT"));
    file.close();
    EXPECT_EQ(storedIds(path), QStringList{"one"});
}

TEST_F(RecordCopyWriting, ARecordTheFileRefusedGoesAgainWithTheNextSave)
{
    ASSERT_TRUE(other->exec("CREATE TRIGGER refuse BEFORE INSERT ON records WHEN NEW.id = 'one'"
                           " BEGIN SELECT RAISE(ABORT, 'refused'); END"));

    copy.insert(one, {{"uuid", "u1"}});
    ASSERT_TRUE(file.save(copy, 3, {}));
    platform::RecordCopyWriter::instance().waitFor(path);
    EXPECT_EQ(storedIds(path), QStringList()) << "the whole save is refused, nothing half-written";

    ASSERT_TRUE(other->exec("DROP TRIGGER refuse"));
    copy.insert(two, {{"uuid", "u2"}});
    ASSERT_TRUE(file.save(copy, 4, {}));
    file.close();
    QStringList stored = storedIds(path);
    stored.sort();
    EXPECT_EQ(stored, (QStringList{"one", "two"}));
}
