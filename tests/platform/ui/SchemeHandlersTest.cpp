/*
 * Tests both halves of the scheme handling: finding out from desktop entries whether some program
 * takes a scheme, and opening a URL. The first fixture points the XDG folders into a temporary
 * home and writes entries there. The second puts a scripted opener in place and collects the URLs
 * reported as failed. Opening ends asynchronously, so those tests wait for the script's record or
 * for the failure handler.
 */
#include "platform/ui/SchemeHandlers.h"

#include "FakeDesktopOpener.h"
#include "ScopedEnvironment.h"
#include "TempDocuments.h"
#include "UrlCatcher.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>
#include <gtest/gtest.h>

using platform::SchemeHandlers;

namespace {

class SchemeHandlersTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Both variables are redirected, so entries installed on the machine running the tests
        // can't affect the answers.
        environment.set("XDG_DATA_HOME", home.file("user").toUtf8());
        environment.set("XDG_DATA_DIRS", home.file("system").toUtf8());
        // Opening a QFile for writing creates no folders, so writeEntry() needs these to exist.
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

    // The entry lies in a subfolder, its scheme is second in the list, and the URL spells it with
    // capitals, which QUrl lowers. A scheme named only in the action group must not count.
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
    // Three levels up from this source file's folder is the top of the tree, so the test reads the
    // entry that is really shipped.
    const QString shipped = QFileInfo(QStringLiteral(__FILE__)).dir().filePath("../../../resources/velkin.desktop");
    ASSERT_TRUE(QFile::copy(shipped, home.file("system/applications/velkin.desktop")));
    EXPECT_TRUE(SchemeHandlers::canOpenURL(QUrl("velkin://localhost/importDatabase?x")));
}

// The desktop's opener as a script on a PATH of its own: it records the
// URL it gets and ends with the status each case gives it.
class DesktopOpenerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        SchemeHandlers::setOpenFailedHandler([this](const QUrl& url) { failed << url; });
    }
    // The handler captures this fixture and must be gone before the fixture is.
    void TearDown() override { SchemeHandlers::setOpenFailedHandler({}); }

    bool heardOfFailure() { return QTest::qWaitFor([this] { return !failed.isEmpty(); }, 5000); }

    FakeDesktopOpener desktop;
    QList<QUrl> failed;
};

TEST_F(DesktopOpenerTest, AnAddressTheDesktopOpensIsHandedOverWithoutAWord)
{
    desktop.install("exit 0");
    const QUrl page("https://example.com/a?b=c d");
    EXPECT_TRUE(SchemeHandlers::openURL(page));
    // openURL() can return before the script has run, so its record is awaited.
    EXPECT_TRUE(QTest::qWaitFor([this] { return !desktop.asked().isEmpty(); }, 5000));
    // The opener gets the encoded form: the space in "c d" arrives as "c%20d".
    EXPECT_EQ(desktop.asked(), page.toString(QUrl::FullyEncoded));
    // Time for the opener to end and be heard.
    QTest::qWait(300);
    EXPECT_TRUE(failed.isEmpty());
}

TEST_F(DesktopOpenerTest, TheFailureHandlerHearsWhenNoProgramOpensTheAddress)
{
    const QUrl page("http://example.com/");
    // The opener finds no program for it; and no opener at all.
    desktop.install("exit 3");
    SchemeHandlers::openURL(page);
    ASSERT_TRUE(heardOfFailure());
    EXPECT_EQ(failed, QList<QUrl>{page});

    // Otherwise the first failure would satisfy the next wait straight away.
    failed.clear();
    desktop.remove();
    SchemeHandlers::openURL(page);
    ASSERT_TRUE(heardOfFailure());
    EXPECT_EQ(failed, QList<QUrl>{page});
}

TEST_F(DesktopOpenerTest, AnInProcessHandlerTakesItsSchemeInsteadOfTheDesktop)
{
    desktop.install("exit 0");
    UrlCatcher catcher;
    SchemeHandlers::openURL(QUrl("http://example.com/"));
    // Gives a script started by mistake time to leave its record; checked at once, the empty
    // record would prove nothing.
    QTest::qWait(100);
    EXPECT_EQ(catcher.opened, QList<QUrl>{QUrl("http://example.com/")});
    EXPECT_TRUE(desktop.asked().isEmpty());
    EXPECT_TRUE(failed.isEmpty());
}

} // namespace
