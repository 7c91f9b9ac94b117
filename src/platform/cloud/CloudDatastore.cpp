#include "platform/cloud/CloudDatastore.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMetaObject>
#include <QtDebug>

namespace platform {

namespace {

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
    for (const LocalRecordCopy::PendingChange& change : changes) {
        tables.append(change.key.table.toUtf8());
        ids.append(change.key.id.toUtf8());
        ops.append(LocalRecordCopy::opCode(change.op));
        fields.append(QJsonDocument(fieldsToJson(change.fields)).toJson(QJsonDocument::Compact));
    }
    using Parameter = RecordServiceConnection::Parameter;
    return {Parameter::textArray(tables), Parameter::textArray(ids), Parameter::textArray(ops),
            Parameter::textArray(fields)};
}

} // namespace

CloudDatastore::CloudDatastore(RecordServiceConnection::Login login, PasswordSource password,
                               CloudClientOptions options, QObject* parent)
    : QObject(parent)
    , m_login(std::move(login))
    , m_password(std::move(password))
    , m_options(std::move(options))
{
    m_login.password.clear();
    m_retry.setSingleShot(true);
    m_retry.setInterval(m_options.retryIntervalMs);
    connect(&m_retry, &QTimer::timeout, this, [this] { connectNow(); });
    connect(&m_connection, &RecordServiceConnection::notified, this, &CloudDatastore::notified);
    connect(&m_connection, &RecordServiceConnection::lost, this, &CloudDatastore::connectionLost,
            Qt::QueuedConnection);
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
    m_unreported = m_file.unreported();
    m_status.outgoing = m_copy.hasPending();
    QMetaObject::invokeMethod(this, &CloudDatastore::connectNow, Qt::QueuedConnection);
    return true;
}

void CloudDatastore::close()
{
    if (!m_open)
        return;
    save();
    m_retry.stop();
    m_connection.close();
    m_file.close();
    m_open = false;
    m_status = {};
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

std::optional<CloudDatastore::Changes> CloudDatastore::sync()
{
    if (!m_open || (!m_connection.isOpen() && !connectNow()))
        return std::nullopt;
    QSet<RecordKey> otherDevices;
    if (!exchange(SendPending::Yes, &otherDevices))
        return std::nullopt;
    const QSet<RecordKey> reported = std::exchange(m_unreported, {}).unite(otherDevices);
    save();
    setStatus({m_status.connected, false, m_copy.hasPending()});

    Changes changes;
    for (const RecordKey& key : reported)
        changes[key.table].append(recordHandle(key));
    for (auto& records : changes)
        std::sort(records.begin(), records.end(),
                  [](const CloudRecord& a, const CloudRecord& b) { return a.recordId() < b.recordId(); });
    return changes;
}

// One call of the service: sends the waiting changes if asked, and on
// success takes them as sent, applies the records other devices changed and
// moves the revision.
bool CloudDatastore::exchange(SendPending send, QSet<RecordKey>* otherDevices)
{
    QList<RecordServiceConnection::Parameter> parameters{m_file.deviceId().toUtf8(),
                                                         QByteArray::number(qMax<qint64>(m_revision, 0))};
    parameters += changeArrays(send == SendPending::Yes ? m_copy.pendingChanges()
                                                        : QList<LocalRecordCopy::PendingChange>());
    const auto reply = m_connection.queryValue(kSyncCall, parameters);
    if (!reply) {
        qWarning("record service: sync failed: %s", qPrintable(m_connection.lastError()));
        return false;
    }
    const QJsonObject answer = QJsonDocument::fromJson(*reply).object();
    if (!answer.value("revision").isDouble()) {
        qWarning("record service: unreadable sync answer");
        return false;
    }
    if (send == SendPending::Yes)
        m_copy.commitPending();
    for (const QJsonValue& value : answer.value("records").toArray()) {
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

// Signs in, listens for the datastore's notifications and fetches what the
// copy lacks; only then is the datastore connected.
bool CloudDatastore::connectNow()
{
    m_retry.stop();
    if (!m_open)
        return false;
    if (m_status.connected && m_connection.isOpen())
        return true;
    const auto password = m_password ? m_password() : std::nullopt;
    RecordServiceConnection::Login login = m_login;
    login.password = password.value_or(QString());
    const bool opened = password && m_connection.open(login, m_options.connectTimeoutSeconds);
    const auto channel = opened ? m_connection.queryValue("SELECT cloud.channel()") : std::nullopt;
    QSet<RecordKey> fetched;
    if (!channel || !m_connection.listen(QString::fromUtf8(*channel)) || !exchange(SendPending::No, &fetched)) {
        if (!password)
            qWarning("record service: no password kept for %s", qPrintable(m_login.account));
        else
            qWarning("record service: cannot connect: %s", qPrintable(m_connection.lastError()));
        m_connection.close();
        m_retry.start();
        setStatus({false, m_status.incoming, m_status.outgoing});
        return false;
    }
    m_unreported.unite(fetched);
    save();
    setStatus({true, m_status.incoming, m_status.outgoing});
    QMetaObject::invokeMethod(this, &CloudDatastore::announceWaitingWork, Qt::QueuedConnection);
    return true;
}

void CloudDatastore::announceWaitingWork()
{
    const CloudDatastoreStatus status{m_status.connected, m_status.incoming || !m_unreported.isEmpty(),
                                      m_copy.hasPending()};
    if (status == m_status && (status.incoming || status.outgoing))
        m_observers.notify(); // work still waits after the connected call
    setStatus(status);
}

void CloudDatastore::connectionLost()
{
    if (!m_open || m_connection.isOpen())
        return;
    qWarning("record service: connection lost: %s", qPrintable(m_connection.lastError()));
    setStatus({false, m_status.incoming, m_status.outgoing});
    m_retry.start();
}

// The payload is "<revision> <device>".
void CloudDatastore::notified(const QByteArray& payload)
{
    const QList<QByteArray> parts = payload.split(' ');
    if (parts.size() != 2 || QString::fromUtf8(parts.at(1)) == m_file.deviceId())
        return;
    if (parts.at(0).toLongLong() > m_revision)
        setStatus({m_status.connected, true, m_status.outgoing});
}

void CloudDatastore::wrote(bool changed)
{
    if (!changed)
        return;
    saveSoon();
    setStatus({m_status.connected, m_status.incoming, true});
}

void CloudDatastore::saveSoon()
{
    if (m_savePosted)
        return;
    m_savePosted = true;
    QMetaObject::invokeMethod(this, &CloudDatastore::save, Qt::QueuedConnection);
}

void CloudDatastore::save()
{
    m_savePosted = false;
    if (m_open)
        m_file.save(m_copy, m_revision, m_unreported);
}

void CloudDatastore::setStatus(CloudDatastoreStatus status)
{
    if (status == m_status)
        return;
    m_status = status;
    m_observers.notify();
}

} // namespace platform
