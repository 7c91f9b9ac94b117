// The client against a service that takes the connection and never answers:
// the event loop keeps turning, input included, while the connect waits.
#include "RecordServiceAccess.h"

#include "platform/cloud/CloudDatastore.h"
#include "platform/cloudpanel/CloudLinkPanel.h"

#include "WindowTaps.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTimer>
#include <QUuid>

#include <gtest/gtest.h>

using platform::CloudDatastore;

namespace {

// Listens on 127.0.0.1, takes every connection and reads nothing.
class SilentService
{
public:
    // Listens without naming a port, so the system picks a free one and address() reads it back.
    SilentService()
    {
        m_server.listen(QHostAddress::LocalHost);
        QObject::connect(&m_server, &QTcpServer::newConnection, [this] {
            while (QTcpSocket* socket = m_server.nextPendingConnection())
                m_held.append(socket);
        });
    }
    platform::RecordServiceAddress address() const { return {"127.0.0.1", m_server.serverPort(), "records"}; }
    int connections() const { return int(m_held.size()); }
    // Nothing in this class closes a socket, so an unconnected one was hung up from the other end.
    // With no connection taken yet the answer is true as well, so a test has to see a connection
    // first.
    bool allClosedByClient() const
    {
        return std::all_of(m_held.begin(), m_held.end(),
                           [](QTcpSocket* s) { return s->state() == QAbstractSocket::UnconnectedState; });
    }

private:
    QTcpServer m_server;
    // The sockets belong to m_server, their parent, and go with it. Entries are not removed when a
    // client hangs up, so the size counts all connections taken so far, not those still open.
    QList<QTcpSocket*> m_held;
};

// Opens a datastore whose first connect stays pending for up to a minute. The short retry interval
// makes a connect that was given up early show as a second connection.
std::unique_ptr<CloudDatastore> silentDatastore(const SilentService& service, const QTemporaryDir& folder)
{
    platform::CloudClientOptions options;
    options.connectTimeoutSeconds = 60;
    options.retryIntervalMs = 100;
    auto datastore = std::make_unique<CloudDatastore>(
        platform::RecordServiceConnection::Login{service.address(), "alice", {}},
        [] { return std::optional<QString>("password"); }, options);
    // Opening has to succeed although the service has not answered.
    EXPECT_TRUE(datastore->open(folder.filePath("records.sqlite")));
    return datastore;
}

} // namespace

TEST(SilentService, InputIsAnsweredWhileTheConnectWaitsAndClosingEndsTheWait)
{
    SilentService service;
    QTemporaryDir folder;
    auto datastore = silentDatastore(service, folder);
    ASSERT_TRUE(waitUntil([&] { return service.connections() == 1; }))
        << "the loop turns while the client waits for the service";

    QLineEdit field;
    field.show();
    // Posted, not sent: the key reaches the field only when the event loop turns, which is what is
    // being checked.
    QCoreApplication::postEvent(&field, new QKeyEvent(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, "a"));
    EXPECT_TRUE(waitUntil([&] { return field.text() == "a"; })) << "typing is answered during the connect";
    EXPECT_FALSE(datastore->status().connected);
    EXPECT_EQ(service.connections(), 1) << "still the first connect";

    datastore.reset();
    // The close reaches the service's sockets through the event loop, so their state is polled.
    EXPECT_TRUE(waitUntil([&] { return service.allClosedByClient(); })) << "the abandoned connect is hung up";
}

// Closes the datastore from inside its own running sync, which then has to return false rather
// than wait on.
TEST(SilentService, ASyncWhileTheServiceIsSilentAnswersAbsentOnceTheDatastoreCloses)
{
    SilentService service;
    QTemporaryDir folder;
    auto datastore = silentDatastore(service, folder);
    // Tells a sync that was ended by the close from one that returned false at once: in the latter
    // case the timer would not have run.
    bool closed = false;
    QTimer::singleShot(0, [&] {
        // Runs inside the sync's wait.
        EXPECT_TRUE(waitUntil([&] { return service.connections() == 1; }));
        datastore->close();
        closed = true;
    });
    EXPECT_FALSE(datastore->sync());
    EXPECT_TRUE(closed);
}

namespace {

// Passes bytes between the client and the service until told to go silent;
// then it drops everything, as a link that died would.
class MutingProxy
{
public:
    explicit MutingProxy(const platform::RecordServiceAddress& service) : m_service(service)
    {
        m_server.listen(QHostAddress::LocalHost);
        QObject::connect(&m_server, &QTcpServer::newConnection, [this] {
            while (QTcpSocket* client = m_server.nextPendingConnection())
                pair(client);
        });
    }
    // Names the real service's database with the proxy's own port, so a client needs no other
    // change to go through the proxy.
    platform::RecordServiceAddress address() const { return {"127.0.0.1", m_server.serverPort(), m_service.database}; }
    // The sockets stay open while silent, so the client gets no hang-up and can only notice that
    // answers fail to come.
    void setSilent(bool silent) { m_silent = silent; }

private:
    // Gives each client a connection of its own to the service. The upstream socket is the
    // client's child, and the client is the server's, so both last until the proxy goes.
    void pair(QTcpSocket* client)
    {
        auto* upstream = new QTcpSocket(client);
        upstream->connectToHost(m_service.host, m_service.port);
        const auto pass = [this](QTcpSocket* from, QTcpSocket* to) {
            // Reads before looking at m_silent: bytes that come during the silence are thrown
            // away. Left unread, they could be passed on once the silence ends, and the link would
            // seem slow instead of dead.
            const QByteArray bytes = from->readAll();
            if (!m_silent)
                to->write(bytes);
        };
        QObject::connect(client, &QTcpSocket::readyRead, client, [client, upstream, pass] { pass(client, upstream); });
        QObject::connect(upstream, &QTcpSocket::readyRead, client, [client, upstream, pass] { pass(upstream, client); });
        // A hang-up by the service is passed on, so the client does not wait on a connection with
        // nobody behind it.
        QObject::connect(upstream, &QTcpSocket::disconnected, client, &QTcpSocket::disconnectFromHost);
    }

    platform::RecordServiceAddress m_service;
    QTcpServer m_server;
    bool m_silent = false;
};

} // namespace

// Runs against a real record service. Where none is found the skip in SetUp keeps the test body
// from running, so a body can count on service being filled in.
class ServiceThatFallsSilent : public ::testing::Test
{
protected:
    void SetUp() override
    {
        const auto found = RecordService::fromEnvironment();
        if (!found)
            GTEST_SKIP() << "record service not running";
        service = *found;
    }
    RecordService service;
};

// Takes one change through a link that dies and comes back: the sync fails, the change stays
// outgoing, and a new connection delivers it. The proxy works on this thread's event loop, so
// bytes move only while something here turns that loop.
TEST_F(ServiceThatFallsSilent, ASyncGivesUpAfterTheReadTimeOutAndTheClientConnectsAgain)
{
    MutingProxy proxy(service.address);
    QTemporaryDir folder;
    platform::CloudClientOptions options;
    options.readTimeoutSeconds = 1;
    options.retryIntervalMs = 100;
    CloudDatastore datastore({proxy.address(), service.first.name, {}},
                             [this] { return std::optional<QString>(service.first.password); }, options);
    ASSERT_TRUE(datastore.open(folder.filePath("records.sqlite")));
    ASSERT_TRUE(waitUntil([&] { return datastore.status().connected; }));

    // A new name for each run keeps it apart from tables that other runs left in the same service.
    // Id128 gives 32 hex digits without braces or dashes.
    auto table = datastore.table("t_" + QUuid::createUuid().toString(QUuid::Id128));
    ASSERT_TRUE(table.insert({{"uuid", "one"}}));
    proxy.setSilent(true);
    EXPECT_FALSE(datastore.sync()) << "no answer within the read time-out";
    EXPECT_TRUE(waitUntil([&] { return !datastore.status().connected; }));
    EXPECT_TRUE(datastore.status().outgoing) << "the change still waits";

    proxy.setSilent(false);
    // A connection tried during the silence had its first bytes dropped and cannot complete, so
    // this waits for a later try.
    ASSERT_TRUE(waitUntil([&] { return datastore.status().connected; }, 10000)) << "connected again";
    ASSERT_TRUE(datastore.sync());
    EXPECT_FALSE(datastore.status().outgoing);
}

// The link panel's sign-in waits on the service's thread: the panel says so,
// the window goes on, and an answer that comes after Cancel finds nothing.
TEST(SilentService, TheLinkPanelWaitsWithTheWindowGoingOn)
{
    // Both ways out of the wait must leave the device without a linked account and deliver no
    // address.
    for (const bool cancel : {true, false}) {
        SCOPED_TRACE(cancel ? "cancelled" : "left to its time-out");
        SilentService service;
        CloudDevice device;
        QList<QUrl> delivered;
        // Declared after the device and the list, so the panel, its child, is destroyed before the
        // things it was given.
        QWidget screen;
        // Cancel may delete the panel; the guarded pointer then turns null instead of dangling.
        QPointer<platform::CloudLinkPanel> panel = new platform::CloudLinkPanel(
            *device.manager, service.address().toText(),
            [&](const QUrl& url) {
                delivered.append(url);
                return true;
            },
            &screen);
        screen.show();
        QTest::keyClicks(panel->accountField(), "alice");
        QTest::keyClicks(panel->passwordField(), "password");
        WindowTaps::tap(panel->linkButton());
        ASSERT_TRUE(panel);
        EXPECT_TRUE(panel->isSigningIn());
        EXPECT_EQ(panel->message(), "Signing in…");
        EXPECT_FALSE(panel->linkButton()->isEnabled());
        ASSERT_TRUE(waitUntil([&] { return service.connections() == 1; })) << "the loop turns during the sign-in";

        if (cancel) {
            WindowTaps::tap(panel->cancelButton());
            // Either ending is accepted, a deleted panel or a hidden one.
            EXPECT_TRUE(!panel || !panel->isVisible());
            // The connect gives up after its time-out and hangs up.
            EXPECT_TRUE(waitUntil([&] { return service.allClosedByClient(); }, 10000));
            // Turns the event loop a little longer, so that an answer arriving after the hang-up
            // has its chance to do harm before the checks below.
            QTest::qWait(50);
        } else {
            ASSERT_TRUE(waitUntil([&] { return !panel->isSigningIn(); }, 10000));
            EXPECT_EQ(panel->message(), "The record service at " + service.address().toText() + " cannot be reached.")
                << "a service that never answers is one that cannot be reached";
            EXPECT_TRUE(panel->linkButton()->isEnabled());
        }
        EXPECT_TRUE(delivered.isEmpty());
        EXPECT_EQ(device.manager->linkedAccount(), nullptr);
    }
}
