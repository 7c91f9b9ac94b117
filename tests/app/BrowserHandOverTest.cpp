// The item editor's Open as the app hands it to the built-in browser: the
// browser opens on the item's address and the item's login goes into it.
#include "LaunchedDevice.h"
#include "LoopbackHttpServer.h"

#include "browse/root/MainViewController_ipad.h"
#include "browse/root/RootViewController.h"
#include "browser/BrowserPage.h"
#include "browser/BrowserViewController.h"
#include "browser/BrowserViewController_ipad.h"
#include "core/Sarvex.h"
#include "core/model/Logitem.h"
#include "core/model/Logproperty.h"

namespace {

const QString kLogin = QStringLiteral(
    "<!doctype html><title>Login</title><form action=/done method=post>"
    "<input type=text name=user id=u><input type=password name=password id=p></form>");

class BrowserHandOverTest : public LaunchedDevice
{
protected:
    void SetUp() override
    {
        LaunchedDevice::SetUp();
        server.setPage("/login", kLogin.toUtf8());
        server.setPage("/done", kLogin.toUtf8());
        launchWithSettings();
        enterPassword(password);
        ASSERT_EQ(shown(), "none");
    }

    std::shared_ptr<Logitem> addLogin(const QString& user, const QString& secret)
    {
        platform::ManagedObjectContext& context = *delegate->core().store().managedObjectContext();
        auto item = context.insert<Logitem>();
        item->setUuid(StoreStack::getAppUuid());
        item->setItemValue(Sarvex::encrypt("Bank", password));
        qint64 order = 0;
        for (const auto& [name, value] : {std::pair{QString("Login"), user}, std::pair{QString("Password"), secret}}) {
            auto field = context.insert<Logproperty>();
            field->setUuid(StoreStack::getAppUuid());
            field->setPropertyName(name);
            field->setPropertyValue(Sarvex::encrypt(value, password));
            field->setOrderNum(order++);
            field->setLogitem(item);
            field->setParentUuid(item->uuid());
        }
        return item;
    }

    BrowserPage* page()
    {
        if (isTablet())
            return static_cast<BrowserViewController_ipad*>(ipad->mainView()->webBrowViewContor())->page();
        return static_cast<BrowserViewController*>(iphone->rootController()->browserController())->page();
    }

    static constexpr int kPageTimeout = 20000;
    LoopbackHttpServer server;
};

TEST_P(BrowserHandOverTest, TheItemFillsAndSendsTheLoginPageOfItsAddress)
{
    auto bank = addLogin("ann", "pw");
    delegate->handOverToBrowser(server.url("/login"), bank, 0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return server.lastBody("/done").contains("password=pw"); }, kPageTimeout))
        << "the login page is filled and its form sent";
    EXPECT_TRUE(server.lastBody("/done").contains("user=ann"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return page()->urlToLoad() == server.url("/done"); }, kPageTimeout));
}

INSTANTIATE_TEST_SUITE_P(Devices, BrowserHandOverTest,
                         ::testing::Values(platform::DeviceFamily::Phone, platform::DeviceFamily::Tablet), deviceName);

} // namespace
