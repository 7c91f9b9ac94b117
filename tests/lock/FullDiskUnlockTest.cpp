// Wrong-password entries on a real full disk, in a child whose files cannot
// grow: with the erase limit on, no entry goes uncounted, the right password
// included, and nothing of the refused entries is written.
#include "SecurityFixture.h"
#include "StoreFaults.h"
#include "lock/EnterPssLogic.h"

namespace {

class FullDiskUnlock : public SecurityFixture
{
};

TEST_F(FullDiskUnlock, AnEntryThatCannotBeCountedIsRefusedAndTheRightOneWorksOnceItCan)
{
    app->policy().setEraseDateAttemp(true);
    const QString path = app->core().store().storeFilePath();
    StoreFaults::execSql(path, "PRAGMA wal_checkpoint(TRUNCATE)");

    // No room for even a setting's save.
    const int failures = StoreFaults::inChildWithFileLimit(16 * 1024, [&] {
        int failed = 0;
        QStringList told;
        app->core().store().setFailureHandler([&](const QString& title, const QString&) { told << title; });
        EnterPssLogic unlock(*app);
        for (const char* entry : {"wrong 1", "wrong 2", password}) {
            if (unlock.enterApp(entry).kind != EnterPssLogic::Outcome::Wrong) {
                fprintf(stderr, "not refused: %s\n", entry);
                ++failed;
            }
        }
        if (told != QStringList(3, "Not Saved")) {
            fprintf(stderr, "told: %s\n", qPrintable(told.join(", ")));
            ++failed;
        }
        return failed;
    });
    EXPECT_EQ(failures, 0);
    EXPECT_EQ(saved()->setting()->string2().toLongLong(), 0);

    // With room again, the count goes on and the right password unlocks.
    EnterPssLogic unlock(*app);
    EXPECT_EQ(unlock.enterApp("wrong 3").kind, EnterPssLogic::Outcome::Wrong);
    EXPECT_EQ(saved()->setting()->string2().toLongLong(), 1);
    EXPECT_EQ(unlock.enterApp(password).kind, EnterPssLogic::Outcome::Unlocked);
}

} // namespace
