// Shared test entry. Binaries that show screens get an offscreen
// QApplication, so screens can be created, shown, clicked and read without a
// display; the others a QCoreApplication.
#ifdef VELKIN_TEST_GUI
#include "platform/websetup/WebEngineSetup.h"

#include <QApplication>
using TestApplication = QApplication;
#else
#include <QCoreApplication>
using TestApplication = QCoreApplication;
#endif

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    // With TZ unset, glibc looks at /etc/localtime again on every local-time
    // conversion; the tests' manual clock converts on every step it takes.
    // Naming the same zone once lets it read the file once.
    if (qEnvironmentVariableIsEmpty("TZ"))
        qputenv("TZ", ":/etc/localtime");
#ifdef VELKIN_TEST_GUI
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    platform::prepareWebEngine();
#endif
    TestApplication app(argc, argv);
    TestApplication::setApplicationName("velkin-tests");
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
