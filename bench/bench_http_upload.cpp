// Upload throughput of the embedded HTTP server on 127.0.0.1, end to end
// into the stored file, and the longest stall of the main loop meanwhile.
#include "BenchmarkMain.h"
#include "TimedUpload.h"

#include "platform/http/HttpConnection.h"
#include "platform/http/HttpDataResponse.h"
#include "platform/http/HttpServer.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

// Turns an upload into a file in the document root: POST is accepted here, and the base class
// decides for other methods.
class StoringConnection : public platform::HttpConnection
{
public:
    bool supportsMethod(const QByteArray& method, const QString& path) override
    {
        return method == "POST" || HttpConnection::supportsMethod(method, path);
    }
    // Gives the path that the check in BM_Upload50MB looks at, so both must keep joining folder
    // and name the same way.
    QString uploadPathForName(const QString& name) override { return documentRoot().folder() + u'/' + name; }
    std::unique_ptr<platform::HttpResponse> responseForRequest(const platform::HttpRequest&) override
    {
        return std::make_unique<platform::HttpDataResponse>("stored");
    }
};

void BM_Upload50MB(benchmark::State& state)
{
    QTemporaryDir root;
    platform::HttpServer server;
    server.setListenAddress(QHostAddress::LocalHost);
    // With port 0 the system picks a free port, so the real number can be read only after start()
    // has succeeded.
    server.setPort(0);
    server.setDocumentRoot(root.path());
    server.setConnectionClass<StoringConnection>();
    if (!server.start()) {
        state.SkipWithError("server did not start");
        return;
    }
    const qsizetype size = 50 * 1000 * 1000;
    QByteArray content(size, Qt::Uninitialized);
    // Fills the buffer, which starts uninitialized, with the same bytes on each run: i = 1 gives
    // 131 >> 3 = 16, i = 2 gives 32, i = 3 gives 49.
    for (qsizetype i = 0; i < size; ++i)
        content[i] = char((i * 131) >> 3);
    const QByteArray body = RawHttpClient::multipart("bench-boundary", "TarnelBak.zip", content);
    const QByteArray request = RawHttpClient::request("POST", "/", body,
        "Content-Type: multipart/form-data; boundary=bench-boundary\r\n");
    const quint16 port = server.port();

    // An upload counts only if the status is 200 and the stored file has exactly the size of the
    // content, without the multipart framing around it.
    TimedUpload::measure(state, port, request, size, [&root, size](const TimedUpload& upload) {
        return upload.status == 200 && QFileInfo(root.filePath("TarnelBak.zip")).size() == size;
    });
}
BENCHMARK(BM_Upload50MB)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

int main(int argc, char** argv)
{
    return runBenchmarks<QCoreApplication>(argc, argv);
}
