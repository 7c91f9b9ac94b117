// The store's write-ahead log: a long log is folded into the file beside the
// saves, the last connection's close leaves no log, and wiping freed space
// waits for a fold under way.
#include "StoreFaults.h"
#include "core/model/Logimage.h"
#include "core/model/Logitem.h"
#include "core/model/TarnelModel.h"
#include "platform/store/ManagedObjectContext.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>
#include <sqlite3.h>

using platform::ManagedObjectContext;

namespace {

int pageSize(const QString& path)
{
    sqlite3* db = nullptr;
    sqlite3_stmt* st = nullptr;
    int size = 0;
    if (sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK
        && sqlite3_prepare_v2(db, "PRAGMA page_size", -1, &st, nullptr) == SQLITE_OK && sqlite3_step(st) == SQLITE_ROW)
        size = sqlite3_column_int(st, 0);
    sqlite3_finalize(st);
    sqlite3_close(db);
    return size;
}

// A store file as earlier versions made it, with 4 KiB pages: a log of
// 1,000 frames is 4 MB.
QString smallPageStore(const QTemporaryDir& dir)
{
    const QString path = dir.filePath("Tarnel.sqlite");
    {
        ManagedObjectContext context(tarnelModel());
        EXPECT_TRUE(context.open(path));
    }
    StoreFaults::execSql(path, "PRAGMA journal_mode=DELETE; PRAGMA page_size=4096; VACUUM; PRAGMA journal_mode=WAL");
    return path;
}

// Pictures enough to take the log past 1,000 frames of 4 KiB.
void savePictures(ManagedObjectContext& context, int count, char fill)
{
    for (int i = 0; i < count; ++i) {
        auto item = context.insert<Logitem>();
        item->setUuid(QStringLiteral("item-%1-%2").arg(fill).arg(i));
        auto picture = context.insert<Logimage>();
        picture->setImage(QByteArray(6000, fill));
        picture->setLogitem(item);
    }
    ASSERT_TRUE(context.save());
}

qint64 logSize(const QString& path)
{
    return QFileInfo(path + "-wal").size();
}

} // namespace

TEST(StoreLog, ANewStoreHasLargePagesAndAnOlderOneKeepsItsOwn)
{
    QTemporaryDir dir;
    const QString fresh = dir.filePath("fresh.sqlite");
    {
        ManagedObjectContext context(tarnelModel());
        ASSERT_TRUE(context.open(fresh));
    }
    EXPECT_EQ(pageSize(fresh), 65536);

    const QString older = smallPageStore(dir);
    {
        ManagedObjectContext context(tarnelModel());
        ASSERT_TRUE(context.open(older));
        savePictures(context, 10, 'a');
    }
    EXPECT_EQ(pageSize(older), 4096);
}

// The file grows by what the log held without any further save, and what
// was saved meanwhile is all there after a reopen.
TEST(StoreLog, ALongLogIsFoldedIntoTheFileWhileSavesGoOn)
{
    QTemporaryDir dir;
    const QString path = smallPageStore(dir);
    const qint64 before = QFileInfo(path).size();
    {
        ManagedObjectContext context(tarnelModel());
        ASSERT_TRUE(context.open(path));
        savePictures(context, 800, 'b');
        for (char fill : {'c', 'd', 'e'})
            savePictures(context, 50, fill);
        QDeadlineTimer deadline(20000);
        while (QFileInfo(path).size() < before + 800 * 6000 && !deadline.hasExpired())
            QThread::msleep(10);
        EXPECT_GE(QFileInfo(path).size(), before + 800 * 6000);
    }
    // The last connection gone, the log is folded in and removed.
    EXPECT_FALSE(QFile::exists(path + "-wal"));
    ManagedObjectContext context(tarnelModel());
    ASSERT_TRUE(context.open(path));
    EXPECT_EQ(context.fetch<Logimage>().size(), 950u);
    for (const auto& picture : context.fetch<Logimage>())
        ASSERT_EQ(picture->image().size(), 6000);
}

// Right after a save that starts a fold, wiping freed space still folds the
// whole log and empties it.
TEST(StoreLog, WipingFreedSpaceWaitsForAFoldUnderWay)
{
    QTemporaryDir dir;
    const QString path = smallPageStore(dir);
    ManagedObjectContext context(tarnelModel());
    ASSERT_TRUE(context.open(path));
    savePictures(context, 800, 'S');
    for (const auto& picture : context.fetch<Logimage>())
        context.deleteObject(picture);
    ASSERT_TRUE(context.save());
    ASSERT_TRUE(context.purgeFreedSpace());
    EXPECT_EQ(logSize(path), 0);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_FALSE(file.readAll().contains(QByteArray(64, 'S')));
}
