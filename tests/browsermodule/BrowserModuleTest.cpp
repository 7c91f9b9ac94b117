// The browser as the app shows it: made by the browser module, which the app
// loads the first time the browser is asked for, not at launch.
#include "LaunchedDevice.h"
#include "LoopbackHttpServer.h"

#include "app/BrowserModule.h"

#include <dlfcn.h>

namespace {

const QString kLogin = QStringLiteral(
    "<!doctype html><title>Login</title><form action=/done method=post>"
    "<input type=text name=user id=u><input type=password name=password id=p></form>");

bool moduleLoaded()
{
    void* handle = dlopen(qPrintable(BrowserModule::modulePath()), RTLD_NOW | RTLD_NOLOAD);
    if (handle)
        dlclose(handle);
    return handle != nullptr;
}

class BrowserModuleTest : public LaunchedDevice
{
protected:
    LoopbackHttpServer server;
};

// One test: the module, once loaded, stays for the rest of the process.
TEST_P(BrowserModuleTest, LoadedWithTheFirstBrowserThenFillsAndSendsALogin)
{
    server.setPage("/login", kLogin.toUtf8());
    server.setPage("/done", kLogin.toUtf8());
    launchWithSettings();
    enterPassword(password);
    ASSERT_EQ(shown(), "none");
    EXPECT_FALSE(moduleLoaded()) << "launch and unlock load no web engine";

    delegate->handOverToBrowser(server.url("/login"), addLogin("ann", "pw"), 0);
    EXPECT_TRUE(moduleLoaded());
    ASSERT_TRUE(QTest::qWaitFor([&] { return server.lastBody("/done").contains("password=pw"); }, 20000))
        << "the login page is filled and its form sent";
    EXPECT_TRUE(server.lastBody("/done").contains("user=ann"));
}

INSTANTIATE_TEST_SUITE_P(Devices, BrowserModuleTest, ::testing::Values(platform::DeviceFamily::Phone), deviceName);

} // namespace
