/*
 * Checks that UserDefaults keeps typed values in an ini file and that the shared standard instance
 * follows the data folder set in Paths. The persistence cases write through one instance, call
 * synchronize() and read through another on the same path. The data folder is static state, so the
 * fixture resets it after each case.
 */
#include "platform/app/Paths.h"
#include "platform/app/UserDefaults.h"

#include "TempDocuments.h"

#include <QDateTime>
#include <QDir>
#include <gtest/gtest.h>

using platform::Paths;
using platform::UserDefaults;

namespace {

class UserDefaultsTest : public ::testing::Test
{
protected:
    void TearDown() override { Paths::setDataFolder({}); }

    QString file() const { return folder.file("defaults.ini"); }
    TempDocuments folder;
};

TEST_F(UserDefaultsTest, ValuesPersistAcrossInstances)
{
    const QDateTime date(QDate(2024, 5, 6), QTime(7, 8, 9));
    {
        UserDefaults defaults(file());
        defaults.setInteger(1, "haveCheckLite");
        defaults.setInteger(-42, "count");
        // '=' and ';' have a meaning of their own in an ini file, so the text survives only if it
        // is quoted or escaped on the way out.
        defaults.setObject("text with = and ; signs", "note");
        // The explicit length 3 keeps the leading zero byte, at which a plain C string would end.
        // 0xff is not valid UTF-8, so the value has to travel as bytes and not as text.
        defaults.setObject(QByteArray("\x00\x01\xff", 3), "bookmarks");
        defaults.setObject(QStringList({"a", "b"}), "list");
        defaults.setObject(date, "lastAsked");
        defaults.setInteger(1, "UpdateApplicationComplete1.0.0");
        EXPECT_TRUE(defaults.synchronize());
    }
    UserDefaults reopened(file());
    EXPECT_EQ(reopened.integerForKey("haveCheckLite"), 1);
    EXPECT_EQ(reopened.integerForKey("count"), -42);
    EXPECT_EQ(reopened.stringForKey("note"), "text with = and ; signs");
    EXPECT_EQ(reopened.objectForKey("bookmarks").toByteArray(), QByteArray("\x00\x01\xff", 3));
    EXPECT_EQ(reopened.objectForKey("list").toStringList(), QStringList({"a", "b"}));
    EXPECT_EQ(reopened.objectForKey("lastAsked").toDateTime(), date);
    EXPECT_EQ(reopened.integerForKey("UpdateApplicationComplete1.0.0"), 1);
    // Keys are matched whole, dots included: the key ending in 1.0.0 was set, the one ending in
    // 1.0.1 was not and reads 0.
    EXPECT_EQ(reopened.integerForKey("UpdateApplicationComplete1.0.1"), 0);
}

TEST_F(UserDefaultsTest, AbsentAndRemovedKeys)
{
    UserDefaults defaults(file());
    // An absent key reads as 0, a null string or an invalid QVariant, depending on the getter.
    // integerForKey() alone therefore cannot tell an absent key from a stored 0.
    EXPECT_EQ(defaults.integerForKey("IsRestore"), 0);
    EXPECT_TRUE(defaults.stringForKey("IsRestore").isNull());
    EXPECT_FALSE(defaults.objectForKey("IsRestore").isValid());

    defaults.setInteger(1, "IsRestore");
    defaults.setObject("x", "other");
    defaults.removeObjectForKey("IsRestore");
    // Storing an invalid QVariant acts as a removal: the reopened instance no longer finds the "x"
    // set above.
    defaults.setObject(QVariant(), "other");
    defaults.synchronize();

    UserDefaults reopened(file());
    EXPECT_FALSE(reopened.objectForKey("IsRestore").isValid());
    EXPECT_FALSE(reopened.objectForKey("other").isValid());
}

TEST_F(UserDefaultsTest, StandardDefaultsLiveInTheConfigFolderOfTheDataFolder)
{
    const QString deviceA = folder.file("a");
    const QString deviceB = folder.file("b");

    Paths::setDataFolder(deviceA);
    // The same reference is used across both switches of the data folder, so the instance itself
    // has to notice the change; standard() is not called again.
    UserDefaults& defaults = UserDefaults::standard();
    defaults.setInteger(1, "haveCheckLite");
    // Written out before the switch, so that the file exists for the check below and still holds
    // the 1 on the return to the first folder.
    defaults.synchronize();
    EXPECT_TRUE(defaults.fileName().startsWith(Paths::configFolder() + '/'));
    EXPECT_FALSE(defaults.fileName().startsWith(Paths::documentsFolder() + '/'));
    EXPECT_TRUE(QFileInfo::exists(defaults.fileName()));

    Paths::setDataFolder(deviceB);
    EXPECT_EQ(defaults.integerForKey("haveCheckLite"), 0) << "another data folder is another device";

    Paths::setDataFolder(deviceA);
    EXPECT_EQ(defaults.integerForKey("haveCheckLite"), 1);
}

} // namespace
