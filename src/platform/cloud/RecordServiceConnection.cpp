/*
 * Drives libpq without blocking inside it and builds calls with a deadline on top: connecting,
 * sending and receiving wait in waitSocket, which polls the session's socket together with an
 * event counter that another thread can signal. Between calls a socket notifier reads what arrives
 * and hands out notifications. A session found broken goes through failed, which closes it before
 * telling anyone. The interrupted flag outlasts the call it cuts short, so resume must come before
 * the next wait can succeed.
 */
#include "platform/cloud/RecordServiceConnection.h"

#include "platform/cloud/LibPq.h"

#include <QDeadlineTimer>
#include <QMetaObject>
#include <QSocketNotifier>
#include <QtEndian>

#include <cerrno>
#include <cstring>
#include <limits>
#include <memory>
#include <vector>

#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

namespace platform {

namespace {

// Long statements are cut short rather than freezing the caller.
const char* const kSessionOptions = "-c statement_timeout=30000";

// The library's functions; loaded once a connection exists.
const LibPq& pq()
{
    return *LibPq::get(nullptr);
}

struct ResultDeleter
{
    void operator()(PGresult* result) const { pq().clear(result); }
};
using Result = std::unique_ptr<PGresult, ResultDeleter>;

// The service's type ids of text and of an array of texts.
constexpr quint32 kTextType = 25;
constexpr quint32 kTextArrayType = 1009;

// PostgreSQL's binary format carries its integers in network byte order.
void appendInt32(QByteArray& bytes, quint32 value)
{
    const quint32 big = qToBigEndian(value);
    bytes.append(reinterpret_cast<const char*>(&big), sizeof big);
}

} // namespace

RecordServiceConnection::Parameter::Parameter(QByteArray text) : value(std::move(text)) {}

RecordServiceConnection::Parameter::Parameter(const char* text) : value(text) {}

// The binary array form: dimensions, a no-nulls flag, the element type, the
// length and lower bound of the one dimension, then each element as its
// length and bytes.
RecordServiceConnection::Parameter RecordServiceConnection::Parameter::textArray(const QList<QByteArray>& elements)
{
    // Five header integers of 4 bytes make 20, so the texts "ab" and "c" need 20 + 6 + 5 = 31
    // bytes. An empty array has zero dimensions and stops after three integers, 12 bytes, which
    // leaves the reserve merely generous.
    qsizetype size = 20;
    for (const QByteArray& element : elements)
        size += 4 + element.size();
    QByteArray bytes;
    bytes.reserve(size);
    appendInt32(bytes, elements.isEmpty() ? 0 : 1);
    appendInt32(bytes, 0);
    appendInt32(bytes, kTextType);
    if (!elements.isEmpty()) {
        appendInt32(bytes, quint32(elements.size()));
        appendInt32(bytes, 1);
    }
    for (const QByteArray& element : elements) {
        appendInt32(bytes, quint32(element.size()));
        bytes.append(element);
    }
    Parameter parameter(std::move(bytes));
    parameter.type = kTextArrayType;
    parameter.format = 1;
    return parameter;
}

RecordServiceConnection::RecordServiceConnection(QObject* parent)
    : QObject(parent)
    , m_wake(::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK))
{
}

RecordServiceConnection::~RecordServiceConnection()
{
    close();
    if (m_wake >= 0)
        ::close(m_wake);
}

bool RecordServiceConnection::open(const Login& login, int timeoutSeconds)
{
    close();
    const QByteArray host = login.address.host.toUtf8();
    const QByteArray port = QByteArray::number(login.address.port);
    const QByteArray database = login.address.database.toUtf8();
    const QByteArray user = login.account.toUtf8();
    QByteArray password = login.password.toUtf8();
    // Every value goes in its own keyword, so no text changes another setting.
    const char* keywords[] = {"host", "port", "dbname", "user", "password", "options", "application_name",
                              "client_encoding", "keepalives_idle", nullptr};
    const char* values[] = {host.constData(), port.constData(), database.constData(), user.constData(),
                            password.constData(), kSessionOptions, "velkin", "UTF8", "30", nullptr};
    // Stands unless libpq itself reports why the attempt failed: a library that does not load, a
    // time-out and an interrupt all count as unreachable.
    m_lastFailure = RecordServiceFailure::Unreachable;
    if (!LibPq::get(&m_lastError))
        return false;
    const QDeadlineTimer deadline{std::chrono::seconds(qMax(1, timeoutSeconds))};
    PGconn* connection = pq().connectStartParams(keywords, values, 0);
    // libpq has copied the parameters by now, so this UTF-8 copy of the password can be
    // overwritten.
    password.fill('\0');
    // The service's refusal carries its error code only in the verbose form.
    if (connection)
        pq().setErrorVerbosity(connection, PQERRORS_VERBOSE);
    // libpq asks that the first wait be for writing, as if connectPoll had already said so.
    PostgresPollingStatusType polling = PGRES_POLLING_WRITING;
    bool waited = connection && pq().status(connection) != CONNECTION_BAD;
    while (waited && polling != PGRES_POLLING_OK && polling != PGRES_POLLING_FAILED) {
        // The socket is asked for anew in each round, because libpq may change it while
        // connecting, for example when it tries the host's next address.
        waited = waitSocket(pq().socket(connection), polling == PGRES_POLLING_READING ? POLLIN : POLLOUT, deadline);
        if (waited)
            polling = pq().connectPoll(connection);
    }
    if (!waited || polling != PGRES_POLLING_OK || pq().setnonblocking(connection, 1) != 0) {
        if (!connection)
            m_lastError = QStringLiteral("out of memory");
        else if (waited)
            m_lastError = QString::fromUtf8(pq().errorMessage(connection)).trimmed();
        // After a time-out or an interrupt waited is false, so the reason from waitSocket is kept
        // and nothing is classified.
        if (waited)
            m_lastFailure = RecordServiceFailures::fromConnectError(m_lastError);
        // libpq requires finish even for a connection that failed, or its memory leaks; a null one
        // is ignored.
        pq().finish(connection);
        return false;
    }
    pq().setErrorVerbosity(connection, PQERRORS_DEFAULT);
    m_connection = connection;
    m_lastError.clear();
    m_lastFailure = RecordServiceFailure::None;
    m_notifier = new QSocketNotifier(pq().socket(m_connection), QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &RecordServiceConnection::readSocket);
    return true;
}

void RecordServiceConnection::close()
{
    if (m_notifier) {
        // Disabled before finish closes the descriptor it watches, and deleted later because close
        // can run inside the notifier's own signal, by way of readSocket and failed.
        m_notifier->setEnabled(false);
        m_notifier->deleteLater();
    }
    if (m_connection) {
        pq().finish(m_connection);
        m_connection = nullptr;
    }
}

void RecordServiceConnection::interrupt()
{
    // The flag is set before the wake-up is written, so a wait that wakes finds it set.
    m_interrupted = true;
    const quint64 one = 1;
    if (m_wake >= 0)
        [[maybe_unused]] const auto written = ::write(m_wake, &one, sizeof one);
}

void RecordServiceConnection::resume()
{
    // Clearing the flag before draining keeps an interrupt that lands in between: its wake-up may
    // be drained, but its flag stays set and waitSocket looks at that before it polls.
    m_interrupted = false;
    drainWake();
}

void RecordServiceConnection::drainWake()
{
    // Reading an eventfd resets its count to zero however often it was signalled; with nothing to
    // read the non-blocking descriptor returns at once.
    quint64 count = 0;
    if (m_wake >= 0)
        [[maybe_unused]] const auto read = ::read(m_wake, &count, sizeof count);
}

bool RecordServiceConnection::waitSocket(int socket, short events, const QDeadlineTimer& deadline)
{
    // poll skips a negative descriptor, so without an event counter the wait still works, but an
    // interrupt is then noticed only when poll returns.
    pollfd watched[2] = {{socket, events, 0}, {m_wake, POLLIN, 0}};
    for (;;) {
        if (m_interrupted) {
            m_lastError = QStringLiteral("interrupted");
            return false;
        }
        const qint64 left = deadline.remainingTime();
        if (left == 0) {
            m_lastError = QStringLiteral("the record service did not answer in time");
            return false;
        }
        watched[0].revents = watched[1].revents = 0;
        // A signal handler can end poll early with EINTR; the loop then goes round with only the
        // time that is left.
        const int ready = ::poll(watched, 2, int(qMin<qint64>(left, std::numeric_limits<int>::max())));
        if (ready < 0 && errno != EINTR) {
            m_lastError = QString::fromLocal8Bit(std::strerror(errno));
            return false;
        }
        // An error or hang-up on the socket also counts as ready, and the libpq call that follows
        // reports it.
        if (ready > 0 && watched[0].revents != 0 && !m_interrupted)
            return true;
        // Unless it is drained, the counter stays readable and each poll would return at once,
        // turning the wait into a busy loop.
        if (watched[1].revents != 0 && !m_interrupted)
            drainWake(); // left over from an interrupt already taken back
    }
}

std::optional<QByteArray> RecordServiceConnection::queryValue(const char* sql, const QList<Parameter>& parameters)
{
    if (!m_connection)
        return std::nullopt;
    // Four parallel arrays, as libpq takes them. They point into the parameters, which outlive the
    // call. An empty value goes out as an empty text, not as SQL NULL, because constData is never
    // null.
    std::vector<Oid> types;
    std::vector<const char*> values;
    std::vector<int> lengths;
    std::vector<int> formats;
    for (const Parameter& parameter : parameters) {
        types.push_back(parameter.type);
        values.push_back(parameter.value.constData());
        lengths.push_back(int(parameter.value.size()));
        formats.push_back(parameter.format);
    }
    // One deadline covers sending and receiving together, so a slow send leaves less time for the
    // answer.
    const QDeadlineTimer deadline{std::chrono::seconds(m_readTimeoutSeconds)};
    const bool sent = pq().sendQueryParams(m_connection, sql, int(values.size()), types.data(), values.data(),
                                           lengths.data(), formats.data(), 0)
        && send(deadline);
    if (!sent || !receive(deadline)) {
        // A query cut short leaves the session in no state to go on.
        if (m_lastError.isEmpty())
            m_lastError = QString::fromUtf8(pq().errorMessage(m_connection)).trimmed();
        // An interrupt comes from the program itself, so the session closes without emitting lost.
        if (m_interrupted)
            close();
        else
            failed();
        return std::nullopt;
    }
    Result result;
    // libpq accepts no new statement until getResult has returned null; the last result is the one
    // kept.
    while (PGresult* next = pq().getResult(m_connection))
        result.reset(next);
    // Notifications read along with the result wait for the event loop.
    postDelivery();
    const ExecStatusType status = result ? pq().resultStatus(result.get()) : PGRES_FATAL_ERROR;
    if (status != PGRES_TUPLES_OK && status != PGRES_COMMAND_OK) {
        m_lastError = QString::fromUtf8(pq().errorMessage(m_connection)).trimmed();
        // A statement the service merely rejects leaves the session usable, so only a broken
        // connection is closed.
        if (pq().status(m_connection) != CONNECTION_OK)
            failed();
        return std::nullopt;
    }
    // No row, no column and a NULL value all give an empty but present answer; only a failure is
    // absent.
    if (pq().ntuples(result.get()) == 0 || pq().nfields(result.get()) == 0)
        return QByteArray();
    return QByteArray(pq().getvalue(result.get(), 0, 0), pq().getlength(result.get(), 0, 0));
}

// Writes out the statement, reading meanwhile whatever the service sends.
bool RecordServiceConnection::send(const QDeadlineTimer& deadline)
{
    // If this is still empty after a failure, waitSocket gave no reason and queryValue asks libpq
    // instead.
    m_lastError.clear();
    for (;;) {
        const int left = pq().flush(m_connection);
        if (left == 0)
            return true;
        // Reading while writing avoids a deadlock in which both sides have full buffers and each
        // waits for the other to read.
        if (left < 0 || !waitSocket(pq().socket(m_connection), POLLIN | POLLOUT, deadline)
            || !pq().consumeInput(m_connection))
            return false;
    }
}

bool RecordServiceConnection::receive(const QDeadlineTimer& deadline)
{
    while (pq().isBusy(m_connection)) {
        if (!waitSocket(pq().socket(m_connection), POLLIN, deadline) || !pq().consumeInput(m_connection))
            return false;
    }
    return true;
}

bool RecordServiceConnection::listen(const QString& channel)
{
    if (!m_connection)
        return false;
    const QByteArray name = channel.toUtf8();
    char* quoted = pq().escapeIdentifier(m_connection, name.constData(), size_t(name.size()));
    if (!quoted)
        return false;
    // LISTEN takes no bound parameters, so the name is quoted as an identifier, which also keeps
    // its upper and lower case. The quotes are part of the escaped text.
    const QByteArray sql = QByteArray("LISTEN ") + quoted;
    pq().freemem(quoted);
    // LISTEN returns no rows, so success shows as a present, empty value.
    return queryValue(sql.constData()).has_value();
}

void RecordServiceConnection::readSocket()
{
    if (!m_connection)
        return;
    // A service that hangs up also makes the socket readable, so a session lost between queries is
    // noticed here.
    if (!pq().consumeInput(m_connection) || pq().status(m_connection) != CONNECTION_OK) {
        m_lastError = QString::fromUtf8(pq().errorMessage(m_connection)).trimmed();
        failed();
        return;
    }
    deliverNotifications();
}

void RecordServiceConnection::deliverNotifications()
{
    // Checked again each time round, because a receiver of notified may close the session.
    while (m_connection) {
        PGnotify* notification = pq().notifies(m_connection);
        if (!notification)
            break;
        const QByteArray payload(notification->extra);
        pq().freemem(notification);
        emit notified(payload);
    }
}

void RecordServiceConnection::postDelivery()
{
    // The query has already taken these notifications off the socket, so the notifier would not
    // fire for them. If the session closes first, the delivery finds no connection and does
    // nothing.
    QMetaObject::invokeMethod(this, &RecordServiceConnection::deliverNotifications, Qt::QueuedConnection);
}

void RecordServiceConnection::failed()
{
    // Closed first, so receivers of lost already see isOpen return false.
    close();
    emit lost(m_lastError);
}

} // namespace platform
