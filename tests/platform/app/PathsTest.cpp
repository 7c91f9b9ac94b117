/*
 * Checks where Paths puts the documents, config and temporary folders, first from the XDG
 * variables and then under an explicit data folder. The fixture points the variables into a
 * temporary home. The folder overrides are static state of Paths, so TearDown() resets them and no
 * case inherits those of another.
 */
#include "platform/app/Paths.h"

#include "ScopedEnvironment.h"
#include "TempDocuments.h"

#include <QDir>
#include <gtest/gtest.h>

using platform::Paths;

namespace {

// Compares cleaned paths with a '/' after the folder, so /a/bc does not count as inside /a/b, and
// a folder is not inside itself.
bool inside(const QString& path, const QString& folder)
{
    return QDir::cleanPath(path).startsWith(QDir::cleanPath(folder) + '/');
}

class PathsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        environment.set("XDG_DATA_HOME", home.file("share").toUtf8());
        environment.set("XDG_CONFIG_HOME", home.file("config").toUtf8());
    }
    void TearDown() override
    {
        Paths::setDataFolder({});
        Paths::setDocumentsFolder({});
    }

    TempDocuments home;
    ScopedEnvironment environment;
};

TEST_F(PathsTest, DefaultFoldersKeepSettingsAndStagingOutOfDocuments)
{
    const QString documents = Paths::documentsFolder();
    EXPECT_TRUE(inside(documents, home.file("share")));
    EXPECT_TRUE(inside(Paths::configFolder(), home.file("config")));
    EXPECT_FALSE(inside(Paths::temporaryFolder(), documents));
    EXPECT_TRUE(QFileInfo(documents).isDir());
}

TEST_F(PathsTest, DataFolderHoldsEveryFolderOfOneDevice)
{
    Paths::setDataFolder(home.file("device"));
    const QString root = home.file("device");
    EXPECT_EQ(Paths::documentsFolder(), root + "/Documents");
    EXPECT_EQ(Paths::configFolder(), root + "/config");
    EXPECT_TRUE(inside(Paths::temporaryFolder(), root));
    EXPECT_FALSE(inside(Paths::temporaryFolder(), Paths::documentsFolder()));
    EXPECT_FALSE(inside(Paths::configFolder(), Paths::documentsFolder()));

    // The narrower setting wins for the documents alone; the config folder stays under the data
    // folder.
    Paths::setDocumentsFolder(home.file("store-only"));
    EXPECT_EQ(Paths::documentsFolder(), home.file("store-only"));
    EXPECT_EQ(Paths::configFolder(), root + "/config");
}

} // namespace
