#include "platform/ui/SchemeHandlers.h"

#include "ScopedEnvironment.h"
#include "TempDocuments.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

using platform::SchemeHandlers;

namespace {

class SchemeHandlersTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        environment.set("XDG_DATA_HOME", home.file("user").toUtf8());
        environment.set("XDG_DATA_DIRS", home.file("system").toUtf8());
        QDir().mkpath(home.file("user/applications/vendor"));
        QDir().mkpath(home.file("system/applications"));
    }

    void writeEntry(const QString& path, const QByteArray& text)
    {
        QFile file(home.file(path));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }

    TempDocuments home;
    ScopedEnvironment environment;
};

TEST_F(SchemeHandlersTest, InstalledEntryRegistersItsSchemes)
{
    const QUrl lite("PlinvoLite://localhost/importTip");
    EXPECT_FALSE(SchemeHandlers::canOpenURL(lite));

    writeEntry("user/applications/vendor/lite.desktop",
               "[Desktop Entry]\nType=Application\nName=Lite\nExec=lite %u\n"
               "MimeType=text/plain;x-scheme-handler/plinvolite;\n"
               "[Desktop Action other]\nMimeType=x-scheme-handler/elsewhere;\n");
    EXPECT_TRUE(SchemeHandlers::canOpenURL(lite));
    EXPECT_FALSE(SchemeHandlers::canOpenURL(QUrl("elsewhere://x")));
    EXPECT_FALSE(SchemeHandlers::canOpenURL(QUrl("plinvo://x")));
}

TEST_F(SchemeHandlersTest, HiddenEntryRegistersNothing)
{
    writeEntry("system/applications/lite.desktop",
               "[Desktop Entry]\nHidden=true\nMimeType=x-scheme-handler/plinvolite;\n");
    EXPECT_FALSE(SchemeHandlers::canOpenURL(QUrl("plinvolite://localhost/importTip")));
}

TEST_F(SchemeHandlersTest, TheAppsOwnEntryRegistersTheVelkinScheme)
{
    const QString shipped = QFileInfo(QStringLiteral(__FILE__)).dir().filePath("../../../resources/velkin.desktop");
    ASSERT_TRUE(QFile::copy(shipped, home.file("system/applications/velkin.desktop")));
    EXPECT_TRUE(SchemeHandlers::canOpenURL(QUrl("velkin://localhost/importDatabase?x")));
}

} // namespace
