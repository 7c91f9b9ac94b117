#pragma once

#include "platform/cloud/CloudClientOptions.h"
#include "platform/cloud/CloudDatastoreStatus.h"
#include "platform/cloud/CloudTable.h"
#include "platform/cloud/LocalRecordCopy.h"
#include "platform/cloud/ObserverList.h"
#include "platform/cloud/RecordCopyFile.h"
#include "platform/cloud/RecordServiceSession.h"

#include <QHash>
#include <QObject>
#include <QTimer>

#include <functional>
#include <optional>

class QEventLoop;

namespace platform {

// An account's default datastore: a local copy on this device (SQLite) that
// answers every read and takes every write at once, and a session with the
// record service that `sync` uses to send the waiting changes and fetch the
// changes of other devices. Status changes reach the observers through the
// event loop, folded together, never from inside a write or a sync.
//
// Connecting: right after opening, and again a while after the service is
// lost. On connecting the copy fetches everything it lacks; then the status
// shows connected, and just after that, in a separate change, incoming when
// that fetch brought records of other devices. The session with the service
// lives on a thread of its own: connecting never holds up the event loop.
class CloudDatastore : public QObject
{
    Q_OBJECT

public:
    // The changed records of one sync, by table name.
    using Changes = QHash<QString, QList<CloudRecord>>;
    using PasswordSource = std::function<std::optional<QString>()>;

    CloudDatastore(RecordServiceConnection::Login login, PasswordSource password, CloudClientOptions options,
                   QObject* parent = nullptr);
    ~CloudDatastore() override;

    // Opens the local copy at the path; false when it cannot be used.
    bool open(const QString& path);
    // Saves the copy and ends the session; handles read as deleted after.
    void close();
    bool isOpen() const { return m_open; }

    CloudDatastoreStatus status() const { return m_status; }
    // Why the last sign-in failed, until one succeeds; observers hear of
    // each change.
    RecordServiceFailure failure() const { return m_failure; }
    // Sends the waiting changes in one service transaction and applies what
    // other devices changed since the copy's revision. Returns the records
    // other devices changed that no earlier sync returned, by table; absent
    // when the service cannot be reached (the copy and its waiting changes
    // stay as they were). Signs in first when not connected, waiting at most
    // the connect time-out; each wait for the service ends after the read
    // time-out. The event loop turns while the service is waited for; a sync
    // asked for meanwhile, or one whose datastore is closed meanwhile,
    // answers absent.
    std::optional<Changes> sync();

    CloudTable table(const QString& name);

    // One block per owner; registering again replaces it.
    void addObserver(const void* owner, std::function<void()> block);
    void removeObserver(const void* owner);

private:
    friend class CloudTable;
    friend class CloudRecord;

    // Reads answer once the copy has been fully fetched at least once.
    bool canAnswer() const { return m_open && m_revision >= 0; }
    const LocalRecordCopy& copy() const { return m_copy; }
    CloudRecord recordHandle(const RecordKey& key) { return CloudRecord(this, key); }
    // A local write went in: save soon and show the outgoing change.
    void wrote(bool changed);

    enum class SendPending { No, Yes };
    QList<RecordServiceConnection::Parameter> exchangeParameters(SendPending send) const;
    bool apply(const QByteArray& reply, SendPending sent, QSet<RecordKey>* otherDevices);
    void connectNow();
    void signedIn(const RecordServiceSession::Reply& reply);
    void connectFailed();
    void connectionLost(const QString& error);
    // Runs the event loop until the service's answer or a close wakes it.
    void waitForService();
    void wake();
    void notified(const QByteArray& payload);
    void announceWaitingWork();
    void saveSoon();
    void save();
    void setStatus(CloudDatastoreStatus status);
    void setFailure(RecordServiceFailure failure);

    RecordServiceConnection::Login m_login;
    PasswordSource m_password;
    CloudClientOptions m_options;
    LocalRecordCopy m_copy;
    RecordCopyFile m_file;
    RecordServiceSession m_session;
    ObserverList m_observers;
    QTimer m_retry;
    QSet<RecordKey> m_unreported;
    qint64 m_revision = -1; // -1: never fully fetched
    qint64 m_announced = -1; // the latest revision other devices announced
    quint64 m_writes = 0;
    CloudDatastoreStatus m_status;
    RecordServiceFailure m_failure = RecordServiceFailure::None;
    enum class Link { Down, Connecting, Up };
    Link m_link = Link::Down;
    QEventLoop* m_wait = nullptr;
    bool m_open = false;
    bool m_savePosted = false;
    bool m_syncing = false;
};

} // namespace platform
