#pragma once

#include "platform/http/InterfaceTable.h"

#include <QObject>
#include <QString>

#include <memory>
#include <optional>

class HttpDelegate;
class WifiBackup;

namespace platform {
class HttpServer;
}

// The Wi-Fi backup server of one Backup & Restore screen: it serves the
// instance's Documents folder while the screen shows, publishes itself on the
// local network, and tells the screen the address to open, once the lookup
// of the device's interfaces has ended, or that it could not start.
class Http : public QObject
{
    Q_OBJECT

public:
    static const QString NoConnectionText; // "Wifi: No Connection!\n"

    // Makes and starts the server; the caller sets the delegate right after.
    static std::unique_ptr<Http> initWithServer(WifiBackup& backup);
    ~Http() override;

    HttpDelegate* delegate() const { return m_delegate; }
    void setDelegate(HttpDelegate* delegate) { m_delegate = delegate; }

    // Tells the delegate, stops hearing the lookup, stops the server (and
    // its publication) and drops every connection.
    void stop();
    // With a table, keeps it; then shows the address text when a table is
    // there.
    void displayInfoUpdate(const std::optional<platform::InterfaceTable>& table = std::nullopt);
    void display(const QString& text);

    bool isRunning() const;
    quint16 port() const;
    // Why the server did not start, or empty.
    QString startError() const { return m_startError; }
    std::optional<platform::InterfaceTable> addresses() const { return m_addresses; }

private:
    explicit Http(WifiBackup& backup);
    void start();

    WifiBackup& m_backup;
    std::unique_ptr<platform::HttpServer> m_server;
    HttpDelegate* m_delegate = nullptr;
    std::optional<platform::InterfaceTable> m_addresses;
    QString m_startError;
    bool m_listening = false;
};
