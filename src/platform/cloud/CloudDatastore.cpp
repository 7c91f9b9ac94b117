/*
 * Keeps a local record copy and exchanges changes with the record service over a session whose
 * answers come back through the event loop. Opening queues a first connect; signing in only
 * fetches, while sync sends the pending changes and fetches in the same call. Both hand the answer
 * to apply, which moves m_revision, the point the next exchange starts from. m_link keeps the
 * order: a connect starts only from Down and a sync query goes out only when Up. A failed or lost
 * connection returns to Down and starts the retry timer.
 */
#include "platform/cloud/CloudDatastore.h"

#include <QEventLoop>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMetaObject>
#include <QPointer>
#include <QtDebug>

namespace platform {

namespace {

// The parameters are the device id, the revision to fetch from and the four arrays of
// changeArrays, in the order exchangeParameters puts them.
const char* const kSyncCall = "SELECT cloud.sync($1, $2, $3, $4, $5, $6)";

// The waiting changes as the service's four arrays: tables, record ids,
// operations and field maps, one element per change.
QList<RecordServiceConnection::Parameter> changeArrays(const QList<LocalRecordCopy::PendingChange>& changes)
{
    QList<QByteArray> tables;
    QList<QByteArray> ids;
    QList<QByteArray> ops;
    QList<QByteArray> fields;
    for (QList<QByteArray>* list : {&tables, &ids, &ops, &fields})
        list->reserve(changes.size());
    // One pass fills all four lists, so the same index describes the same change in each. Without
    // changes, four empty arrays still go out and the call keeps its six parameters.
    for (const LocalRecordCopy::PendingChange& change : changes) {
        tables.append(change.key.table.toUtf8());
        ids.append(change.key.id.toUtf8());
        ops.append(LocalRecordCopy::opCode(change.op));
        fields.append(fieldsToJsonText(change.fields));
    }
    using Parameter = RecordServiceConnection::Parameter;
    return {Parameter::textArray(tables), Parameter::textArray(ids), Parameter::textArray(ops),
            Parameter::textArray(fields)};
}

// Signs in, listens for the datastore's notifications and fetches what the
// copy lacks, all on the session's thread.
RecordServiceSession::Reply signIn(RecordServiceConnection& connection, const RecordServiceConnection::Login& login,
                                   int timeoutSeconds, const QList<RecordServiceConnection::Parameter>& fetch)
{
    const bool opened = connection.open(login, timeoutSeconds);
    // Listening starts before the fetch, so a change another device makes between the two is still
    // announced. The other order would leave a gap in which it could be missed.
    const auto channel = opened ? connection.queryValue("SELECT cloud.channel()") : std::nullopt;
    auto reply = channel && connection.listen(QString::fromUtf8(*channel)) ? connection.queryValue(kSyncCall, fetch)
                                                                           : std::nullopt;
    if (reply)
        return {reply, {}};
    const QString error = connection.lastError();
    connection.close();
    return {std::nullopt, error, connection.lastFailure()};
}

} // namespace

CloudDatastore::CloudDatastore(RecordServiceConnection::Login login, PasswordSource password,
                               CloudClientOptions options, QObject* parent)
    : QObject(parent)
    , m_login(std::move(login))
    , m_password(std::move(password))
    , m_options(std::move(options))
    , m_session(m_options.readTimeoutSeconds)
{
    // The login is kept without its password; connectNow asks the password source again for each
    // attempt and fills in a local copy.
    m_login.password.clear();
    m_retry.setSingleShot(true);
    m_retry.setInterval(m_options.retryIntervalMs);
    connect(&m_retry, &QTimer::timeout, this, &CloudDatastore::connectNow);
    connect(&m_session, &RecordServiceSession::notified, this, &CloudDatastore::notified);
    connect(&m_session, &RecordServiceSession::lost, this, &CloudDatastore::connectionLost);
}

CloudDatastore::~CloudDatastore()
{
    close();
}

bool CloudDatastore::open(const QString& path)
{
    if (m_open)
        return true;
    if (!m_file.open(path, m_copy))
        return false;
    m_open = true;
    m_revision = m_file.revision();
    // Records fetched earlier but not yet returned by a sync are kept in the file, so they outlive
    // a restart.
    m_unreported = m_file.unreported();
    m_status.outgoing = m_copy.hasPending();
    // Queued, so the connect begins only after open has returned and the caller is back in the
    // event loop.
    QMetaObject::invokeMethod(this, &CloudDatastore::connectNow, Qt::QueuedConnection);
    return true;
}

void CloudDatastore::close()
{
    if (!m_open)
        return;
    // Saving comes first because save does nothing once m_open is false, and it writes through
    // m_file, which is closed below.
    save();
    m_retry.stop();
    m_session.close();
    m_link = Link::Down;
    m_file.close();
    m_open = false;
    // Assigned directly rather than through setStatus, so this reset notifies no observer.
    m_status = {};
    m_failure = RecordServiceFailure::None;
    // A sync may be waiting further up the stack; it then finds the datastore closed and answers
    // absent.
    wake();
}

CloudTable CloudDatastore::table(const QString& name)
{
    return CloudTable(this, name);
}

void CloudDatastore::addObserver(const void* owner, std::function<void()> block)
{
    m_observers.add(owner, std::move(block));
}

void CloudDatastore::removeObserver(const void* owner)
{
    m_observers.remove(owner);
}

// The caller's event loop turns while the service is waited for; a sync
// asked for meanwhile answers absent.
std::optional<CloudDatastore::Changes> CloudDatastore::sync()
{
    if (!m_open || m_syncing)
        return std::nullopt;
    // The nested event loop can run code that deletes this datastore, so no member may be touched
    // after a wait until this pointer has been checked.
    const QPointer<CloudDatastore> alive(this);
    m_syncing = true;
    if (m_link == Link::Down)
        connectNow();
    // connectNow can fail at once when no password is kept. The link is then Down again and there
    // is nothing to wait for.
    if (m_link == Link::Connecting)
        waitForService();
    if (!alive)
        return std::nullopt;
    std::optional<RecordServiceSession::Reply> reply;
    // Taken before the changes are gathered. If it is 7 here and m_writes is 8 after the wait, a
    // write came in between and apply must leave the pending changes in place.
    const quint64 writes = m_writes;
    if (m_link == Link::Up) {
        // Shared with the callback, so an answer that comes after a close has ended the wait does
        // not write into a finished stack frame.
        auto answer = std::make_shared<std::optional<RecordServiceSession::Reply>>();
        m_session.query(kSyncCall, exchangeParameters(SendPending::Yes), [this, answer](RecordServiceSession::Reply r) {
            *answer = std::move(r);
            wake();
        });
        waitForService();
        if (!alive)
            return std::nullopt;
        reply = *answer;
    }
    m_syncing = false;
    // An answer is dropped if the datastore closed or the link fell during the wait. The revision
    // has not moved, so a later exchange asks from the same point.
    if (!reply || !m_open || m_link != Link::Up)
        return std::nullopt;
    // Changes written while the service was waited for go again, with all
    // the others, next time.
    const SendPending sent = writes == m_writes ? SendPending::Yes : SendPending::No;
    QSet<RecordKey> otherDevices;
    if (!reply->value || !apply(*reply->value, sent, &otherDevices)) {
        qWarning("record service: sync failed: %s", qPrintable(reply->error));
        return std::nullopt;
    }
    // Records fetched at sign-in join those of this answer, and a record in both is returned once.
    // m_unreported is emptied before save, so the file forgets them too.
    const QSet<RecordKey> reported = std::exchange(m_unreported, {}).unite(otherDevices);
    save();
    // Another device may have announced more during the exchange: with 12 announced and the
    // revision now 10, incoming stays set.
    setStatus({m_status.connected, m_announced > m_revision, m_copy.hasPending()});
    // setStatus is silent when the status is unchanged, so work that still waits gets a queued
    // announcement, which notifies even then.
    if (m_status.incoming || m_status.outgoing)
        QMetaObject::invokeMethod(this, &CloudDatastore::announceWaitingWork, Qt::QueuedConnection);

    Changes changes;
    for (const RecordKey& key : reported)
        changes[key.table].append(recordHandle(key));
    // A set has no fixed order; sorting by id makes the result repeatable.
    for (auto& records : changes)
        std::sort(records.begin(), records.end(),
                  [](const CloudRecord& a, const CloudRecord& b) { return a.recordId() < b.recordId(); });
    return changes;
}

void CloudDatastore::waitForService()
{
    QEventLoop loop;
    // m_wait points into this stack frame, so it is cleared before returning unless the datastore
    // was deleted meanwhile. m_syncing allows one wait at a time, so a single pointer is enough.
    m_wait = &loop;
    const QPointer<CloudDatastore> alive(this);
    loop.exec();
    if (alive)
        m_wait = nullptr;
}

void CloudDatastore::wake()
{
    if (m_wait)
        m_wait->quit();
}

QList<RecordServiceConnection::Parameter> CloudDatastore::exchangeParameters(SendPending send) const
{
    // A copy never fetched has revision -1, which goes out as 0; a copy at 42 sends 42.
    QList<RecordServiceConnection::Parameter> parameters{m_file.deviceId().toUtf8(),
                                                         QByteArray::number(qMax<qint64>(m_revision, 0))};
    parameters += changeArrays(send == SendPending::Yes ? m_copy.pendingChanges()
                                                        : QList<LocalRecordCopy::PendingChange>());
    return parameters;
}

// Takes the service's answer to one exchange: the sent changes as sent,
// the records other devices changed applied, the revision moved.
bool CloudDatastore::apply(const QByteArray& reply, SendPending sent, QSet<RecordKey>* otherDevices)
{
    const QJsonObject answer = QJsonDocument::fromJson(reply).object();
    // Checked before anything is changed: unreadable bytes parse to an empty object, and returning
    // here leaves the copy, its pending changes and the revision as they were.
    if (!answer.value("revision").isDouble()) {
        qWarning("record service: unreadable sync answer");
        return false;
    }
    if (sent == SendPending::Yes)
        m_copy.commitPending();
    for (const QJsonValue& value : answer.value("records").toArray()) {
        // Each record is an array of table, id, a boolean and the field map. One without a table
        // or id is skipped, and the revision still moves on.
        const QJsonArray record = value.toArray();
        const RecordKey key{record.at(0).toString(), record.at(1).toString()};
        if (key.table.isEmpty() || key.id.isEmpty())
            continue;
        m_copy.applyServer(key, record.at(2).toBool(), fieldsFromJson(record.at(3).toObject()));
        otherDevices->insert(key);
    }
    m_revision = answer.value("revision").toInteger();
    return true;
}

// Only once signed in and the copy has fetched what it lacks is the
// datastore connected.
void CloudDatastore::connectNow()
{
    // A sync can connect ahead of the timer, so the timer is stopped. The queued call from open
    // may also arrive after a close or after a sync has begun connecting, which the check below
    // ignores.
    m_retry.stop();
    if (!m_open || m_link != Link::Down)
        return;
    const auto password = m_password ? m_password() : std::nullopt;
    if (!password) {
        qWarning("record service: no password kept for %s", qPrintable(m_login.account));
        connectFailed();
        return;
    }
    RecordServiceConnection::Login login = m_login;
    login.password = *password;
    m_link = Link::Connecting;
    // The first function runs on the session's thread, so it captures copies of all it needs and
    // not this object. The second takes the result back into the datastore.
    m_session.post<RecordServiceSession::Reply>(
        [login, timeout = m_options.connectTimeoutSeconds,
         fetch = exchangeParameters(SendPending::No)](RecordServiceConnection& connection) {
            return signIn(connection, login, timeout, fetch);
        },
        [this](const RecordServiceSession::Reply& reply) { signedIn(reply); });
}

void CloudDatastore::signedIn(const RecordServiceSession::Reply& reply)
{
    QSet<RecordKey> fetched;
    if (!reply.value || !apply(*reply.value, SendPending::No, &fetched)) {
        qWarning("record service: cannot connect: %s", qPrintable(reply.error));
        m_session.close();
        // A sign-in that succeeded but brought an unreadable answer carries no failure of its own
        // and is shown as Unreachable.
        setFailure(reply.failure == RecordServiceFailure::None ? RecordServiceFailure::Unreachable : reply.failure);
        connectFailed();
        return;
    }
    setFailure(RecordServiceFailure::None);
    m_link = Link::Up;
    // No sync has returned these records yet, so they are held for the next one.
    m_unreported.unite(fetched);
    save();
    setStatus({true, m_status.incoming, m_status.outgoing});
    QMetaObject::invokeMethod(this, &CloudDatastore::announceWaitingWork, Qt::QueuedConnection);
    wake();
}

void CloudDatastore::connectFailed()
{
    m_link = Link::Down;
    m_retry.start();
    setStatus({false, m_status.incoming, m_status.outgoing});
    wake();
}

void CloudDatastore::announceWaitingWork()
{
    // Incoming is only raised here: a flag already set is kept, and unreported records set it too.
    const CloudDatastoreStatus status{m_status.connected, m_status.incoming || !m_unreported.isEmpty(),
                                      m_copy.hasPending()};
    if (status == m_status && (status.incoming || status.outgoing))
        m_observers.notify(); // work still waits after the connected call
    setStatus(status);
}

void CloudDatastore::connectionLost(const QString& error)
{
    // While still connecting, a failure arrives as the reply to signedIn, so a loss counts only
    // once the link is Up.
    if (!m_open || m_link != Link::Up)
        return;
    qWarning("record service: connection lost: %s", qPrintable(error));
    m_session.close();
    connectFailed();
}

// The payload is "<revision> <device>".
void CloudDatastore::notified(const QByteArray& payload)
{
    const QList<QByteArray> parts = payload.split(' ');
    if (!m_open || parts.size() != 2 || QString::fromUtf8(parts.at(1)) == m_file.deviceId())
        return;
    // The highest number is kept in case announcements arrive out of order. With the revision at
    // 57, "58 x" shows incoming and "57 x" does not.
    m_announced = qMax(m_announced, parts.at(0).toLongLong());
    if (m_announced > m_revision)
        setStatus({m_status.connected, true, m_status.outgoing});
}

void CloudDatastore::wrote(bool changed)
{
    if (!changed)
        return;
    ++m_writes;
    saveSoon();
    setStatus({m_status.connected, m_status.incoming, true});
}

void CloudDatastore::saveSoon()
{
    // Many writes in one turn of the event loop share a single posted save.
    if (m_savePosted)
        return;
    m_savePosted = true;
    QMetaObject::invokeMethod(this, &CloudDatastore::save, Qt::QueuedConnection);
}

void CloudDatastore::save()
{
    // Cleared even when the datastore is closed, or a write after reopening could never post a
    // save.
    m_savePosted = false;
    if (m_open)
        m_file.save(m_copy, m_revision, m_unreported);
}

void CloudDatastore::setFailure(RecordServiceFailure failure)
{
    // Retries that keep failing for the same reason notify the observers once.
    if (failure == m_failure)
        return;
    m_failure = failure;
    m_observers.notify();
}

void CloudDatastore::setStatus(CloudDatastoreStatus status)
{
    if (status == m_status)
        return;
    m_status = status;
    m_observers.notify();
}

} // namespace platform
