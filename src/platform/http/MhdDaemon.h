#pragma once

#include "platform/http/DocumentRoot.h"

#include <QHostAddress>
#include <QObject>

#include <functional>
#include <memory>
#include <set>

struct MHD_Connection;
struct MHD_Daemon;

namespace platform {

class HttpConnection;
class HttpResponse;
class MhdEventPump;
struct MhdRequest;

// One listening libmicrohttpd daemon run from the Qt event loop; the
// workings behind HttpServer. Destroying it answers requests that wait for
// the app with 503 and closes every connection.
class MhdDaemon : public QObject
{
    Q_OBJECT

public:
    struct Settings
    {
        QHostAddress address;
        quint16 port = 0;
        quint64 maxBodySize = 0;
        DocumentRoot root;
        std::function<std::unique_ptr<HttpConnection>()> connectionFactory;
    };

    // Null with the reason in `error` when the daemon cannot listen.
    static std::unique_ptr<MhdDaemon> start(Settings settings, QString* error);
    ~MhdDaemon() override;

    quint16 port() const;
    // Whether a pass of the daemon (and so one of its hooks) is running.
    bool isInPass() const;
    // Stops at once, or after the running pass when called from a hook.
    static void stop(std::unique_ptr<MhdDaemon> daemon);

private:
    explicit MhdDaemon(Settings settings);

    struct Callbacks;
    friend struct Callbacks;

    int begin(MhdRequest* request, MHD_Connection* connection, const char* method);
    void receive(MhdRequest* request, const char* data, size_t size);
    int answer(MhdRequest* request);
    int queue(MhdRequest* request, HttpResponse* response);
    void fail(MhdRequest* request, int status);
    void suspend(MhdRequest* request);
    void syncThenResume(MhdRequest* request, int descriptor);
    void wake(MhdRequest* request);
    void forget(MhdRequest* request);
    void log(const QByteArray& message);

    Settings m_settings;
    MHD_Daemon* m_daemon = nullptr;
    std::unique_ptr<MhdEventPump> m_pump;
    // Requests held while the app answers or their upload is synced.
    std::set<MhdRequest*> m_suspended;
    QByteArray m_lastError;
    std::set<MhdRequest*> m_flushing;
};

} // namespace platform
