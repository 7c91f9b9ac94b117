// The record service's link panel: a login the service accepts reaches the
// URL entry point, a failed one stays with one line saying why, every
// control can be reached on a phone's and a tablet's window, the card hides
// what lies beneath, and the keyboard alone signs in.
#include "CloudServiceTest.h"

#include "platform/cloudpanel/CloudLinkPanel.h"
#include "platform/cloudpanel/CloudLinkLook.h"
#include "platform/ui/Window.h"

#include "PixelChecks.h"
#include "QtPrinters.h"
#include "WindowTaps.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTcpServer>
#include <QTest>

using platform::CloudLinkPanel;

namespace {

// What one run of the panel brought about. The callback in PanelOnScreen fills the URLs and the
// account, submit() the message.
struct PanelRun
{
    QList<QUrl> delivered;
    // Stays null when no URL came, and is null when the manager refused the last one.
    std::shared_ptr<platform::CloudAccount> linked;
    QString message; // what the panel says when it stays
};

// A screen of a phone's size with the panel laid over it; what reaches the
// URL entry point goes on to the manager, as the app's entry point does.
struct PanelOnScreen
{
    // An invalid size, which a default QSize is, selects a phone's size. The panel's callback
    // holds run and device by reference, so both must outlive this object.
    PanelOnScreen(CloudDevice& device, const QString& address, PanelRun& run, QSize size = {})
    {
        screen.resize(size.isValid() ? size : platform::Window::phoneSize(true));
        // Fills the window under the panel, so that a case can change its text and see whether the
        // change shows through.
        beneath = new QLabel(QStringLiteral("What lies beneath"), &screen);
        beneath->setGeometry(screen.rect());
        panel = new CloudLinkPanel(*device.manager, address, [&run, &device](const QUrl& url) {
            run.delivered.append(url);
            run.linked = device.manager->handleOpenURL(url);
            return true;
        }, &screen);
        screen.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&screen));
    }

    // The answer is there once the panel is gone or has stopped signing in. The panel can be
    // deleted during the wait, so the pointer is tested before it is followed.
    bool waitForAnswer() { return waitUntil([&] { return !panel || !panel->isSigningIn(); }, 30000); }

    QWidget screen;
    QLabel* beneath;
    // Turns null when the panel is deleted, which can happen while the screen is still up.
    QPointer<CloudLinkPanel> panel;
};

// Fills the panel as a person would and taps Link.
PanelRun submit(CloudDevice& device, const QString& address, const QString& account, const QString& password)
{
    PanelRun run;
    PanelOnScreen on(device, address, run);
    QTest::keyClicks(on.panel->accountField(), account);
    QTest::keyClicks(on.panel->passwordField(), password);
    WindowTaps::tap(on.panel->linkButton());
    EXPECT_TRUE(on.waitForAnswer());
    // The panel may be gone or hidden by now. Only one still on the screen has a message to read;
    // otherwise run.message stays empty.
    if (on.panel && on.panel->isVisible())
        run.message = on.panel->message();
    return run;
}

// A port on 127.0.0.1 that nothing listens on.
quint16 unusedPort()
{
    // listen() without a port lets the system choose a free one. The server closes as it leaves
    // the scope, after its number has been read.
    QTcpServer server;
    server.listen(QHostAddress::LocalHost);
    return server.serverPort();
}

} // namespace

TEST_F(CloudServiceTest, ThePanelLinksThroughTheUrlEntryPoint)
{
    CloudDevice device;
    const PanelRun run = submit(device, service.address.toText(), service.first.name, service.first.password);
    ASSERT_EQ(run.delivered.size(), 1);
    // Decoded in full, so that a percent-encoded password would be found too.
    EXPECT_FALSE(run.delivered.first().toString(QUrl::FullyDecoded).contains(service.first.password));
    ASSERT_TRUE(run.linked);
    EXPECT_EQ(device.manager->linkedAccount(), run.linked);
}

TEST_F(CloudServiceTest, ThePanelStaysWithOneLineSayingWhyTheLoginFailed)
{
    // A copy of the working address with only host and port changed, so the missing server is the
    // one reason left for the login to fail.
    platform::RecordServiceAddress stopped = service.address;
    stopped.host = QStringLiteral("127.0.0.1");
    stopped.port = unusedPort();
    // Expected both for a wrong password and for an unknown account: the panel does not say which
    // of the two was wrong.
    const QString refused = QStringLiteral("The service refused the login: wrong account or password.");
    struct Case
    {
        QString address;
        QString account;
        QString password;
        QString message;
    };
    const Case cases[] = {
        {service.address.toText(), service.first.name, "not the password", refused},
        {service.address.toText(), "nobody_of_this_service", service.first.password, refused},
        {stopped.toText(), service.first.name, service.first.password,
         "The record service at " + stopped.toText() + " cannot be reached."},
        {"no port here", service.first.name, service.first.password, "Write the service as host:port/database."},
        {service.address.toText(), "", service.first.password, "Enter the account name."},
    };
    // Each row gets a new device, so neither a link nor a message can come from an earlier
    // attempt.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message.toStdString());
        CloudDevice device;
        const PanelRun run = submit(device, c.address, c.account, c.password);
        EXPECT_TRUE(run.delivered.isEmpty());
        EXPECT_EQ(run.message, c.message);
        EXPECT_EQ(device.manager->linkedAccount(), nullptr);
    }
}

// No login takes place here, so the case does without the record service and its fixture; the
// address is mere text for the field.
TEST(CloudLinkPanel, EveryControlIsReachableAndTheCardHidesWhatLiesBeneath)
{
    for (const QSize size : {platform::Window::phoneSize(false), platform::Window::phoneSize(true),
                             platform::Window::tabletSize(true), platform::Window::tabletSize(false)}) {
        SCOPED_TRACE(std::to_string(size.width()) + "x" + std::to_string(size.height()));
        CloudDevice device;
        PanelRun run;
        PanelOnScreen on(device, QStringLiteral("127.0.0.1:1/records"), run, size);
        CloudLinkPanel* panel = on.panel;
        ASSERT_TRUE(panel);
        EXPECT_EQ(panel->geometry(), on.screen.rect()) << "the panel covers the screen it lies on";
        for (QWidget* control : std::initializer_list<QWidget*>{panel->addressField(), panel->accountField(),
                                                                panel->passwordField(), panel->linkButton(),
                                                                panel->cancelButton()})
            EXPECT_TRUE(WindowTaps::reachable(control));
        // The margin counts on both sides: in a window 400 wide, a margin of 10 would allow a card
        // of at most 380.
        EXPECT_LE(panel->card()->width(), size.width() - 2 * platform::CloudLinkLook::Margin)
            << "the card keeps clear of the edges";

        const QRect card = PixelChecks::areaIn(panel->card(), &on.screen);
        // More than half of the card's pixels must have this exact colour; the rest is left to
        // text, fields and buttons.
        EXPECT_GT(PixelChecks::shareOf(PixelChecks::grab(&on.screen, card), QColor(38, 38, 38)), 0.5)
            << "the card is drawn in the cells' grey";
        // The label's text is changed while the panel lies over it, and the picture of the whole
        // window must stay the same. A translucent panel would let the new text through.
        EXPECT_TRUE(PixelChecks::hidesChangesBeneath(&on.screen, on.screen.rect(), [&] {
            on.beneath->setText(QStringLiteral("Something else entirely, written large"));
        }));
    }
}

TEST_F(CloudServiceTest, TheKeyboardAloneSignsInAndEscapeCancels)
{
    CloudDevice device;
    // Both panels below report into this one run, so the single delivered URL at the end also
    // shows that the cancelled panel delivered nothing.
    PanelRun run;
    {
        PanelOnScreen on(device, service.address.toText(), run);
        on.screen.activateWindow();
        // hasFocus() holds only in the active window, so activation has to be awaited before the
        // focus is checked.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&on.screen));
        // Keys go to the window rather than to a named field, so the panel's own focus and key
        // handling decides where they end up, as with a real keyboard.
        QWindow* window = on.screen.windowHandle();
        EXPECT_TRUE(on.panel->accountField()->hasFocus()) << "the address is there: the account is next";
        QTest::keyClick(window, Qt::Key_Escape);
        EXPECT_TRUE(!on.panel || !on.panel->isVisible()) << "Escape cancels";
    }
    PanelOnScreen on(device, QString(), run);
    on.screen.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&on.screen));
    QWindow* window = on.screen.windowHandle();
    EXPECT_TRUE(on.panel->addressField()->hasFocus()) << "no address yet: it comes first";
    QTest::keyClicks(QApplication::focusWidget(), service.address.toText());
    // Return in the address field moves on to the account and does not submit yet.
    QTest::keyClick(window, Qt::Key_Return);
    EXPECT_TRUE(on.panel->accountField()->hasFocus());
    QTest::keyClicks(QApplication::focusWidget(), service.first.name);
    QTest::keyClick(window, Qt::Key_Tab);
    EXPECT_TRUE(on.panel->passwordField()->hasFocus());
    QTest::keyClicks(QApplication::focusWidget(), service.first.password);
    // From the password field the same key submits, with no tap on the link button.
    QTest::keyClick(window, Qt::Key_Return);
    ASSERT_TRUE(on.waitForAnswer());
    ASSERT_EQ(run.delivered.size(), 1);
    EXPECT_TRUE(run.linked);
}
