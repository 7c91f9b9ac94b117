/*
 * Runs libmicrohttpd from an event pump and turns its callbacks into calls on HttpConnection
 * hooks. An MhdRequest carries the state of a request between callbacks: access() sends the first
 * call to begin(), body data to receive() and a call without data to answer(). answer() completes
 * an upload, asks the hook for a response and queues it, or suspends the connection, and wake()
 * later brings the request back into answer(). m_suspended records the paused requests, which must
 * be resumed before the daemon stops.
 */
#include "platform/http/MhdDaemon.h"

#include "platform/http/HttpConnection.h"
#include "platform/http/HttpDeferredResponse.h"
#include "platform/http/HttpRequest.h"
#include "platform/http/MhdEventPump.h"
#include "platform/http/UploadSink.h"

#include <QElapsedTimer>
#include <QThread>
#include <QtEndian>

#include <arpa/inet.h>
#include <microhttpd.h>
#include <netinet/in.h>
#include <unistd.h>

#include <cstdarg>
#include <cstdio>

namespace platform {

namespace {

// Passed as variadic options, so the types must stay the ones the library reads: size_t for the
// memory limit and unsigned for the timeout.
constexpr size_t ConnectionMemory = 256 * 1024;
constexpr unsigned IdleTimeoutSeconds = 120;
constexpr qint64 FlushMilliseconds = 100;

// The decoded path of a request target, absolute-form targets included.
QString decodedPath(const QByteArray& target)
{
    QByteArray path = target.left(target.indexOf('?') < 0 ? target.size() : target.indexOf('?'));
    if (!path.startsWith('/')) {
        const qsizetype scheme = path.indexOf("://");
        const qsizetype slash = scheme < 0 ? -1 : path.indexOf('/', scheme + 3);
        path = slash < 0 ? QByteArray() : path.mid(slash);
    }
    return QString::fromUtf8(QByteArray::fromPercentEncoding(path));
}

MHD_Result collectHeader(void* cls, MHD_ValueKind, const char* key, const char* value)
{
    // The byte arrays copy the strings. Repeated headers are all kept, in order, and a header
    // without a value becomes an empty one.
    static_cast<QList<QPair<QByteArray, QByteArray>>*>(cls)->append(QPair<QByteArray, QByteArray>(key, value ? value : ""));
    return MHD_YES;
}

// Answers with a short text such as "404 Not Found". The body is a local, so the library must copy
// it; destroying the response afterwards only drops this function's reference, as the queue holds
// its own.
MHD_Result queueStatus(MHD_Connection* connection, unsigned status)
{
    const char* reason = MHD_get_reason_phrase_for(status);
    const QByteArray body = QByteArray::number(status) + ' ' + (reason ? reason : "") + '\n';
    MHD_Response* response = MHD_create_response_from_buffer(size_t(body.size()),
        const_cast<char*>(body.constData()), MHD_RESPMEM_MUST_COPY);
    if (!response)
        return MHD_NO;
    MHD_add_response_header(response, MHD_HTTP_HEADER_CONTENT_TYPE, "text/plain; charset=utf-8");
    const MHD_Result result = MHD_queue_response(connection, status, response);
    MHD_destroy_response(response);
    return result;
}

HttpConnection* connectionOf(MHD_Connection* connection)
{
    // The context is the pointer that connectionChanged() stored for this socket.
    const MHD_ConnectionInfo* info = MHD_get_connection_info(connection, MHD_CONNECTION_INFO_SOCKET_CONTEXT);
    return info ? static_cast<HttpConnection*>(info->socket_context) : nullptr;
}

} // namespace

// The state of one request from its first callback to requestEnded(), which deletes it. `owner` is
// borrowed from the socket and may serve several requests in turn.
struct MhdRequest
{
    HttpRequest request;
    MHD_Connection* connection = nullptr;
    HttpConnection* owner = nullptr;
    bool started = false;
    std::unique_ptr<UploadSink> upload;
    bool bodyEnded = false;
    // 0 while nothing has failed; otherwise the status that answers once the body is in.
    int errorStatus = 0;
    std::shared_ptr<HttpResponder::State> deferred;
};

struct MhdDaemon::Callbacks
{
    // The library calls this with the target as received, before it decodes the path and splits
    // off the query. The returned pointer becomes the request slot that the later callbacks get.
    static void* requestStarted(void*, const char* uri, MHD_Connection*)
    {
        auto* request = new MhdRequest;
        request->request.target = uri;
        return request;
    }

    static MHD_Result access(void* cls, MHD_Connection* connection, const char* url, const char* method,
                             const char*, const char* data, size_t* size, void** requestSlot)
    {
        auto* self = static_cast<MhdDaemon*>(cls);
        auto* request = static_cast<MhdRequest*>(*requestSlot);
        if (!request) {
            request = static_cast<MhdRequest*>(requestStarted(nullptr, url, connection));
            *requestSlot = request;
        }
        if (!request->started)
            return MHD_Result(self->begin(request, connection, method));
        // Setting the size to 0 tells the library that all the data was consumed; otherwise it
        // would offer the rest again.
        if (*size > 0) {
            self->receive(request, data, *size);
            *size = 0;
            return MHD_YES;
        }
        return MHD_Result(self->answer(request));
    }

    static void requestEnded(void* cls, MHD_Connection*, void** requestSlot, MHD_RequestTerminationCode)
    {
        auto* request = static_cast<MhdRequest*>(*requestSlot);
        if (!request)
            return;
        // The daemon must drop its pointers to the request before it is deleted.
        static_cast<MhdDaemon*>(cls)->forget(request);
        delete request;
        *requestSlot = nullptr;
    }

    static void connectionChanged(void* cls, MHD_Connection*, void** socketSlot, MHD_ConnectionNotificationCode code)
    {
        auto* self = static_cast<MhdDaemon*>(cls);
        // One HttpConnection lives as long as its socket, across keep-alive requests. The slot
        // owns it until the closing notification deletes it.
        if (code == MHD_CONNECTION_NOTIFY_STARTED) {
            std::unique_ptr<HttpConnection> connection;
            if (self->m_settings.connectionFactory)
                connection = self->m_settings.connectionFactory();
            if (!connection)
                connection = std::make_unique<HttpConnection>();
            connection->setDocumentRoot(self->m_settings.root);
            *socketSlot = connection.release();
        } else {
            delete static_cast<HttpConnection*>(*socketSlot);
            *socketSlot = nullptr;
        }
    }

    static void log(void* cls, const char* format, va_list args)
    {
        char text[512];
        std::vsnprintf(text, sizeof text, format, args);
        static_cast<MhdDaemon*>(cls)->log(QByteArray(text).trimmed());
    }
};

MhdDaemon::MhdDaemon(Settings settings)
    : m_settings(std::move(settings))
{
}

std::unique_ptr<MhdDaemon> MhdDaemon::start(Settings settings, QString* error)
{
    std::unique_ptr<MhdDaemon> self(new MhdDaemon(std::move(settings)));
    sockaddr_in address {};
    address.sin_family = AF_INET;
    // The socket address wants network byte order: port 50116 is 0xC3C4, stored as the bytes C3
    // C4.
    address.sin_port = qToBigEndian(self->m_settings.port);
    address.sin_addr.s_addr = qToBigEndian(self->m_settings.address.toIPv4Address());

    // No threading flag is given, so the library does work only when the pump runs it. Suspending
    // connections needs its own flag. The logger comes first so that errors in the later options
    // reach it, and start-up errors land in m_lastError, which is read below.
    self->m_daemon = MHD_start_daemon(MHD_USE_ERROR_LOG | MHD_ALLOW_SUSPEND_RESUME, self->m_settings.port,
        nullptr, nullptr, &Callbacks::access, self.get(),
        MHD_OPTION_EXTERNAL_LOGGER, &Callbacks::log, self.get(),
        MHD_OPTION_SOCK_ADDR, &address,
        MHD_OPTION_URI_LOG_CALLBACK, &Callbacks::requestStarted, self.get(),
        MHD_OPTION_NOTIFY_COMPLETED, &Callbacks::requestEnded, self.get(),
        MHD_OPTION_NOTIFY_CONNECTION, &Callbacks::connectionChanged, self.get(),
        MHD_OPTION_CONNECTION_MEMORY_LIMIT, ConnectionMemory,
        MHD_OPTION_CONNECTION_TIMEOUT, IdleTimeoutSeconds,
        MHD_OPTION_END);
    if (!self->m_daemon) {
        if (error) {
            *error = self->m_lastError.isEmpty()
                ? QStringLiteral("Could not listen on port %1").arg(self->m_settings.port)
                : QString::fromUtf8(self->m_lastError);
        }
        return nullptr;
    }
    self->m_pump = std::make_unique<MhdEventPump>(self->m_daemon);
    self->m_pump->run();
    return self;
}

// Suspended requests move to m_flushing, from which forget() removes them as they end. The wait
// stops when the set is empty or after 100 ms. Clearing `wake` keeps a late respond() from calling
// into a destroyed daemon.
MhdDaemon::~MhdDaemon()
{
    if (!m_daemon)
        return;
    m_pump->detach();
    // Every suspended connection must be resumed before the daemon stops;
    // they get a short while to send their 503.
    m_flushing = std::exchange(m_suspended, {});
    for (MhdRequest* request : m_flushing) {
        if (request->deferred)
            request->deferred->wake = nullptr;
        queueStatus(request->connection, MHD_HTTP_SERVICE_UNAVAILABLE);
        MHD_resume_connection(request->connection);
    }
    QElapsedTimer clock;
    clock.start();
    while (!m_flushing.empty() && clock.elapsed() < FlushMilliseconds)
        MHD_run_wait(m_daemon, 10);
    MHD_stop_daemon(m_daemon);
}

void MhdDaemon::stop(std::unique_ptr<MhdDaemon> daemon)
{
    // Inside a pass a hook is still running below a library call, so deletion waits for the event
    // loop. Otherwise the daemon is destroyed as the parameter goes away.
    if (daemon && daemon->isInPass()) {
        daemon->m_pump->detach();
        daemon.release()->deleteLater();
    }
}

quint16 MhdDaemon::port() const
{
    // Asks the library, since a configured port of 0 means the system chose one.
    const MHD_DaemonInfo* info = MHD_get_daemon_info(m_daemon, MHD_DAEMON_INFO_BIND_PORT);
    return info ? info->port : m_settings.port;
}

bool MhdDaemon::isInPass() const
{
    return m_pump && m_pump->isRunning();
}

int MhdDaemon::begin(MhdRequest* request, MHD_Connection* connection, const char* method)
{
    HttpRequest& r = request->request;
    // From here on access() takes the request to receive() or answer().
    request->started = true;
    request->connection = connection;
    request->owner = connectionOf(connection);
    r.method = method;
    r.path = decodedPath(r.target);
    MHD_get_connection_values(connection, MHD_HEADER_KIND, &collectHeader, &r.headers);
    if (const MHD_ConnectionInfo* info = MHD_get_connection_info(connection, MHD_CONNECTION_INFO_CLIENT_ADDRESS))
        r.peer = QHostAddress(info->client_addr);

    // Neither a length nor chunked encoding means no body, recorded as 0. A chunked body leaves
    // the length unset, so hasBody() is true and only receive() can enforce the size limit.
    const QByteArray length = r.header(MHD_HTTP_HEADER_CONTENT_LENGTH);
    if (!length.isEmpty())
        r.contentLength = length.trimmed().toULongLong();
    else if (!r.header(MHD_HTTP_HEADER_TRANSFER_ENCODING).toLower().contains("chunked"))
        r.contentLength = 0;

    if (!request->owner || !request->owner->supportsMethod(r.method, r.path))
        return queueStatus(connection, MHD_HTTP_METHOD_NOT_ALLOWED);
    // Refused before any body is read. With the limit at 1073741824, a body of exactly that size
    // passes and one byte more does not.
    if (r.contentLength.value_or(0) > m_settings.maxBodySize)
        return queueStatus(connection, MHD_HTTP_CONTENT_TOO_LARGE);
    if (r.hasBody()) {
        request->owner->prepareForBody(r.contentLength);
        request->upload = UploadSink::create(connection, request->owner);
    }
    return MHD_YES;
}

void MhdDaemon::receive(MhdRequest* request, const char* data, size_t size)
{
    if (request->errorStatus)
        return;
    // Counts what really arrives; the hook does not see the chunk that crosses the limit.
    request->request.bodyLength += size;
    if (request->request.bodyLength > m_settings.maxBodySize)
        return fail(request, MHD_HTTP_CONTENT_TOO_LARGE);
    request->owner->processBodyData(QByteArrayView(data, qsizetype(size)));
    if (request->upload && !request->upload->feed(data, size))
        fail(request, request->upload->errorStatus());
}

int MhdDaemon::answer(MhdRequest* request)
{
    if (request->errorStatus)
        return queueStatus(request->connection, unsigned(request->errorStatus));
    if (request->deferred) {
        // Resumed: the app has answered.
        std::unique_ptr<HttpResponse> response = std::move(request->deferred->response);
        return queue(request, response.get());
    }
    // bodyEnded keeps this step from running twice: after a sync the request comes back here and
    // goes straight to commit().
    if (request->upload && !request->bodyEnded) {
        request->bodyEnded = true;
        if (!request->upload->endBody())
            return queueStatus(request->connection, unsigned(request->upload->errorStatus()));
        const int descriptor = request->upload->syncDescriptor();
        if (descriptor >= 0) {
            syncThenResume(request, descriptor);
            return MHD_YES;
        }
    }
    if (request->upload) {
        const bool stored = request->upload->commit();
        // Status and path are taken before the sink is destroyed. uploadCompleted() runs ahead of
        // responseForRequest(), so the hook can answer knowing of the upload.
        const int status = request->upload->errorStatus();
        const QString path = request->upload->storedPath();
        request->upload.reset();
        if (!stored)
            return queueStatus(request->connection, unsigned(status));
        if (!path.isEmpty())
            request->owner->uploadCompleted(path);
    }
    std::unique_ptr<HttpResponse> response = request->owner->responseForRequest(request->request);
    if (auto* deferred = dynamic_cast<HttpDeferredResponse*>(response.get())) {
        request->deferred = deferred->state();
        // The hook may have answered before returning. No wake was set then, so the answer is
        // queued at once instead of suspending a request that nothing would resume.
        if (request->deferred->answered)
            return queue(request, request->deferred->response.get());
        request->deferred->wake = [this, request] { wake(request); };
        suspend(request);
        return MHD_YES;
    }
    return queue(request, response.get());
}

int MhdDaemon::queue(MhdRequest* request, HttpResponse* response)
{
    // A deferred response cannot itself be the answer to a deferred one, so it counts as none.
    if (!response || response->contentLength() == 0 || dynamic_cast<HttpDeferredResponse*>(response))
        return queueStatus(request->connection, MHD_HTTP_NOT_FOUND);
    int status = 0;
    MHD_Response* made = response->createMhdResponse(request->request, &status);
    if (!made)
        return queueStatus(request->connection, MHD_HTTP_INTERNAL_SERVER_ERROR);
    const MHD_Result result = MHD_queue_response(request->connection, unsigned(status), made);
    MHD_destroy_response(made);
    return result;
}

void MhdDaemon::fail(MhdRequest* request, int status)
{
    // No answer can be given while the body comes in: the rest of it is
    // read and dropped, and the error answers the request once it is in.
    request->errorStatus = status;
    request->upload.reset();
}

void MhdDaemon::suspend(MhdRequest* request)
{
    // Recorded so that the destructor can find and resume it.
    m_suspended.insert(request);
    MHD_suspend_connection(request->connection);
}

void MhdDaemon::syncThenResume(MhdRequest* request, int descriptor)
{
    // Syncing a large file can take longer than the main loop may stall:
    // the connection waits while another thread does it.
    suspend(request);
    // The thread takes over the descriptor and closes it after the sync.
    QThread* sync = QThread::create([descriptor] {
        ::fdatasync(descriptor);
        ::close(descriptor);
    });
    connect(sync, &QThread::finished, this, [this, request] {
        // The pointer is only looked up until it proves to be in the set; forget() removes a
        // request before it is deleted.
        if (m_suspended.count(request))
            wake(request);
    });
    connect(sync, &QThread::finished, sync, &QObject::deleteLater);
    sync->start();
}

void MhdDaemon::wake(MhdRequest* request)
{
    if (request->deferred)
        request->deferred->wake = nullptr;
    m_suspended.erase(request);
    MHD_resume_connection(request->connection);
    // A resumed connection moves on only when the library runs again, so a pass is requested.
    m_pump->schedule();
}

void MhdDaemon::forget(MhdRequest* request)
{
    if (request->deferred) {
        // Handles held by the app share this state and see from it that the request is over.
        request->deferred->closed = true;
        request->deferred->wake = nullptr;
    }
    m_suspended.erase(request);
    m_flushing.erase(request);
}

void MhdDaemon::log(const QByteArray& message)
{
    // Only the latest message is kept, for start() to report.
    m_lastError = message;
    qWarning("HTTP server: %s", message.constData());
}

} // namespace platform
