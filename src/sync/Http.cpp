/*
 * Runs the backup server for one screen and turns its state into the text the screen shows. Two
 * things feed that text: the outcome of starting the server and the table of network interfaces,
 * which arrives through a callback. displayInfoUpdate joins them and stays silent until a table is
 * there.
 */
#include "sync/Http.h"

#include "platform/http/HttpServer.h"
#include "sync/HttpDelegate.h"
#include "sync/MyHTTPConnection.h"
#include "sync/WifiBackup.h"

const QString Http::NoConnectionText = QStringLiteral("Wifi: No Connection!\n");

std::unique_ptr<Http> Http::initWithServer(WifiBackup& backup)
{
    std::unique_ptr<Http> http(new Http(backup));
    http->start();
    return http;
}

Http::Http(WifiBackup& backup)
    : m_backup(backup)
    , m_server(std::make_unique<platform::HttpServer>())
{
}

Http::~Http()
{
    m_server->stop();
}

void Http::start()
{
    m_server->setType(QStringLiteral("_http._tcp."));
    // The factory holds a pointer to the backup, not to this object, so the backup must outlive
    // the server.
    m_server->setConnectionFactory([backup = &m_backup] { return std::make_unique<MyHTTPConnection>(*backup); });
    m_server->setDocumentRoot(m_backup.documentsFolder());
    m_server->setListenAddress(m_backup.listenAddress());
    m_server->setPort(m_backup.port());

    m_backup.pagePictures();
    // Set before the lookup begins, because its callback drops a table that arrives while this is
    // false, as after stop().
    m_listening = true;
    m_backup.lookUpAddresses(this, [this](const platform::InterfaceTable& table) {
        if (m_listening)
            displayInfoUpdate(table);
    });
    if (!m_server->start(&m_startError)) {
        // displayInfoUpdate knows a failed start only by a non-empty text, so an empty one is
        // filled in; otherwise the address of a server that is not running would be shown.
        if (m_startError.isEmpty())
            m_startError = QStringLiteral("unknown error");
        qWarning("Error starting HTTP Server: %s", qPrintable(m_startError));
    }
    displayInfoUpdate();
}

void Http::stop()
{
    if (m_delegate)
        m_delegate->stop();
    m_listening = false;
    m_server->stop();
}

void Http::displayInfoUpdate(const std::optional<platform::InterfaceTable>& table)
{
    if (table)
        m_addresses = table;
    if (!m_addresses)
        return;
    if (!m_startError.isEmpty()) {
        // An address that cannot answer is not shown.
        display(QStringLiteral("The backup server could not start: %1\n").arg(m_startError));
        return;
    }
    const QString address = m_addresses->preferredAddress();
    display(address.isEmpty() ? NoConnectionText
                              : QStringLiteral("http://%1:%2\n").arg(address).arg(m_server->port()));
}

// Without a delegate the text is dropped, which is the case for whatever start() displays inside
// initWithServer.
void Http::display(const QString& text)
{
    if (m_delegate)
        m_delegate->displayInfo(text);
}

bool Http::isRunning() const
{
    return m_server->isRunning();
}

quint16 Http::port() const
{
    return m_server->port();
}
