#pragma once

#include "platform/http/HttpResponder.h"
#include "platform/http/InterfaceTable.h"
#include "sync/BackupPage.h"
#include "sync/BackupRestore.h"

#include <QHostAddress>
#include <QObject>
#include <QPointer>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class AlertRegistry;
class AppCore;
class QThread;

namespace platform {
class HttpResponse;
}

// The Wi-Fi backup of one app instance: the folders it serves and restores,
// the archive builds the index page waits for, the uploads that connections
// hand in, and the restore they lead to. It lives as long as the instance;
// servers and their connections come and go around it.
class WifiBackup : public QObject
{
    Q_OBJECT

public:
    enum class UploadResult { Stored, RestorePending, Locked, Failed };

    WifiBackup(AppCore& core, AlertRegistry& alerts, QObject* parent = nullptr);
    ~WifiBackup() override;

    QString documentsFolder() const;
    QString temporaryFolder() const;
    BackupRestore& restore() { return m_restore; }

    // Where servers listen: every IPv4 address on port 50116 unless set.
    void setListenAddress(const QHostAddress& address) { m_address = address; }
    QHostAddress listenAddress() const { return m_address; }
    void setPort(quint16 port) { m_port = port; }
    quint16 port() const { return m_port; }

    // Reads the device's interfaces on a background thread and hands the
    // table to `done` on the main thread, unless `context` is gone by then.
    void lookUpAddresses(QObject* context, std::function<void(const platform::InterfaceTable&)> done);
    // A table handed over in place of the device's own (for tests).
    void setInterfaceTable(std::optional<platform::InterfaceTable> table) { m_interfaces = std::move(table); }

    // Builds the archive anew, puts it in place and then answers with the
    // index page. Requests that come while a build runs wait for the next.
    void rebuildThenAnswer(const platform::HttpResponder& responder);
    // The index page as it is, without a new archive.
    std::unique_ptr<platform::HttpResponse> indexPageResponse();

    // The page's pictures, drawn once: a server draws them as it starts, so
    // that no page request waits for the drawing.
    const QList<BackupPage::Picture>& pagePictures();

    // A fresh path in the temporary folder to receive an upload into.
    QString receivingPath();
    // An upload received at `received`, sent as `name`, goes into Documents
    // and the restore question is asked. Refused while a question is up, and
    // while a lock screen guards the data (no restore past the lock).
    UploadResult takeUpload(const QString& received, const QString& name);
    // Whether an upload would be refused now, and why.
    std::optional<UploadResult> refusal() const;

private:
    void startBuild();
    void buildFinished(const QString& archive, const QString& error, quint64 uploadsAtStart);

    AppCore& m_core;
    BackupRestore m_restore;
    QHostAddress m_address = QHostAddress(QHostAddress::AnyIPv4);
    quint16 m_port;
    std::optional<platform::InterfaceTable> m_interfaces;
    QPointer<QThread> m_build;
    std::vector<platform::HttpResponder> m_waiting;
    std::vector<platform::HttpResponder> m_next;
    QList<BackupPage::Picture> m_pictures;
    quint64 m_uploads = 0;
    quint64 m_received = 0;
};
