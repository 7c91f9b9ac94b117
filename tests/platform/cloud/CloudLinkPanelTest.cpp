#include "CloudServiceTest.h"

#include "platform/cloudpanel/CloudLinkPanel.h"

#include "WindowTaps.h"

#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>

using platform::CloudLinkPanel;

namespace {

struct PanelRun
{
    QList<QUrl> delivered;
    std::shared_ptr<platform::CloudAccount> linked;
};

// Fills the panel as a person would and presses Link; what reaches the URL
// entry point goes on to the manager, as the app's entry point does.
PanelRun submit(CloudDevice& device, const QString& address, const QString& account, const QString& password,
                QString* message = nullptr)
{
    PanelRun run;
    QWidget screen;
    QPointer<CloudLinkPanel> panel = new CloudLinkPanel(*device.manager, address, [&](const QUrl& url) {
        run.delivered.append(url);
        run.linked = device.manager->handleOpenURL(url);
        return true;
    }, &screen);
    screen.show();
    QTest::keyClicks(panel->accountField(), account);
    QTest::keyClicks(panel->passwordField(), password);
    WindowTaps::tap(panel->linkButton());
    EXPECT_TRUE(waitUntil([&] { return !panel || !panel->isSigningIn(); }, 30000));
    if (message)
        *message = panel->isVisible() ? panel->message() : QString();
    return run;
}

} // namespace

TEST_F(CloudServiceTest, ThePanelLinksThroughTheUrlEntryPoint)
{
    CloudDevice device;
    const PanelRun run = submit(device, service.address.toText(), service.first.name, service.first.password);
    ASSERT_EQ(run.delivered.size(), 1);
    EXPECT_FALSE(run.delivered.first().toString(QUrl::FullyDecoded).contains(service.first.password));
    ASSERT_TRUE(run.linked);
    EXPECT_EQ(device.manager->linkedAccount(), run.linked);
}

TEST_F(CloudServiceTest, ThePanelStaysWithAMessageWhenTheLoginFails)
{
    struct Case
    {
        QString address;
        QString password;
    };
    const Case cases[] = {
        {service.address.toText(), "not the password"},
        {"no port here", service.first.password},
    };
    for (const Case& c : cases) {
        CloudDevice device;
        QString message;
        const PanelRun run = submit(device, c.address, service.first.name, c.password, &message);
        EXPECT_TRUE(run.delivered.isEmpty());
        EXPECT_FALSE(message.isEmpty());
        EXPECT_FALSE(message.contains(c.password));
        EXPECT_EQ(device.manager->linkedAccount(), nullptr);
    }
}
