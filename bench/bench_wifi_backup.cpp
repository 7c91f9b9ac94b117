// The Wi-Fi backup's figures: building the archive of a 10 MB store and
// uploading a 50 MB archive on 127.0.0.1, each with the longest stall of the
// main loop meanwhile.
#include "BenchmarkMain.h"
#include "StallProbe.h"
#include "TimedUpload.h"

#include "core/AppCore.h"
#include "core/Sarvex.h"
#include "core/model/Logimage.h"
#include "core/model/Logitem.h"
#include "core/model/Logproperty.h"
#include "platform/http/HttpDeferredResponse.h"
#include "platform/ui/AlertView.h"
#include "shared/AlertRegistry.h"
#include "sync/BackupArchive.h"
#include "sync/Http.h"
#include "sync/WifiBackup.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QUuid>

#include <benchmark/benchmark.h>


namespace {

// Somewhat over 10 MB of what a store holds: items with encrypted names and fields,
// and encrypted pictures.
void fillStore(AppCore& core)
{
    const QString password = QStringLiteral("bench password");
    auto* context = core.store().managedObjectContext();
    // The fixed seed gives the same pictures on each run.
    QRandomGenerator random(11);
    // 2,400 items make 12,000 fields and, with one picture for every 40 items, 60 pictures of
    // 122,880 bytes, about 7.4 MB before encryption.
    for (int i = 0; i < 2400; ++i) {
        auto item = context->insert<Logitem>();
        item->setUuid(QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper());
        item->setItemValue(Sarvex::encrypt(QStringLiteral("Login %1").arg(i), password));
        item->setParentUuid(QStringLiteral("5450336B-D505-40E9-B7CE-23AF1154B4D3"));
        for (int f = 0; f < 5; ++f) {
            auto field = context->insert<Logproperty>();
            field->setUuid(QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper());
            field->setPropertyName(QStringLiteral("field %1").arg(f));
            // repeated() applies to the finished text, so field 0 of item 7 holds "value 0 of item
            // 7, " four times over.
            field->setPropertyValue(Sarvex::encrypt(QStringLiteral("value %1 of item %2, ").arg(f).arg(i).repeated(4),
                                                    password));
            field->setOrderNum(f);
            field->setParentUuid(item->uuid());
            field->setLogitem(item);
        }
        if (i % 40 == 0) {
            QByteArray jpeg(120 * 1024, Qt::Uninitialized);
            // fillRange counts in 32-bit words: 122,880 / 4 = 30,720. The size must stay a
            // multiple of 4, or the last bytes are left uninitialized.
            random.fillRange(reinterpret_cast<quint32*>(jpeg.data()), jpeg.size() / 4);
            auto picture = context->insert<Logimage>();
            picture->setUuid(QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper());
            // A failed encryption leaves an empty picture and does not stop the filling.
            picture->setImage(Sarvex::data_encrypt(jpeg, password).value_or(QByteArray()));
            picture->setParentUuid(item->uuid());
            picture->setLogitem(item);
        }
    }
    context->save();
}

// One backup setup in a folder of its own. The member order matters: the core needs the folder's
// path, and the backup needs the core and the alerts. Destruction runs the other way, so the
// folder is removed last.
struct BackupInstance
{
    BackupInstance()
        : core(DataFolder::below(root.path()))
        , backup(core, alerts)
    {
        // Address and port are set before Http::initWithServer gets the backup. Port 0 lets the
        // system choose, so a benchmark asks the server for the number afterwards.
        backup.setListenAddress(QHostAddress::LocalHost);
        backup.setPort(0);
    }

    QTemporaryDir root;
    AppCore core;
    AlertRegistry alerts;
    WifiBackup backup;
};

void BM_BuildArchiveOf10MBStore(benchmark::State& state)
{
    BackupInstance instance;
    fillStore(instance.core);
    const QString documents = instance.backup.documentsFolder();
    state.counters["store_MB"] = double(QFileInfo(instance.core.store().storeFilePath()).size()) / 1e6;
    for (auto _ : state) {
        // Runs on the calling thread, so the time is that of the archive alone, without any event
        // loop.
        const BackupArchive::Result result = BackupArchive::createZipFile(documents, instance.backup.temporaryFolder());
        state.PauseTiming();
        // An empty path is how the result tells that no archive was made.
        if (result.path.isEmpty())
            state.SkipWithError("no archive");
        state.counters["archive_MB"] = double(QFileInfo(result.path).size()) / 1e6;
        // Each round builds its archive anew, so the last one is removed, outside the timed part.
        QFile::remove(result.path);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_BuildArchiveOf10MBStore)->Unit(benchmark::kMillisecond)->Iterations(5);

// The same as the page request runs it: off the main thread, then put in
// place; the loop keeps turning meanwhile.
void BM_PageRequestRebuildsArchive(benchmark::State& state)
{
    BackupInstance instance;
    fillStore(instance.core);
    // As the screen starts it: the pictures are drawn before any request.
    std::unique_ptr<Http> http = Http::initWithServer(instance.backup);
    qint64 longestStall = 0;
    for (auto _ : state) {
        // A new probe and a new response for each round: a response is answered once, and the loop
        // below ends on that answer.
        StallProbe probe;
        platform::HttpDeferredResponse response;
        instance.backup.rebuildThenAnswer(response.responder());
        // WaitForMoreEvents sleeps until an event arrives, so the wait does not spin while the
        // archive is built elsewhere.
        while (response.responder().isWaiting())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        // Keeps the worst stall of all rounds, not a mean.
        longestStall = std::max(longestStall, probe.longestMs());
    }
    state.counters["longest_stall_ms"] = double(longestStall);
}
BENCHMARK(BM_PageRequestRebuildsArchive)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_Upload50MBArchive(benchmark::State& state)
{
    BackupInstance instance;
    // Uploads land beside the store.
    QDir().mkpath(instance.backup.documentsFolder());
    // Held until the function ends, since the uploads below need the server running.
    std::unique_ptr<Http> http = Http::initWithServer(instance.backup);
    if (!http->isRunning()) {
        state.SkipWithError("server did not start");
        return;
    }
    const qsizetype size = 50 * 1000 * 1000;
    QByteArray archive(size, Qt::Uninitialized);
    // Random bytes for the whole archive: 50,000,000 / 4 = 12,500,000 words, with no remainder.
    QRandomGenerator(5).fillRange(reinterpret_cast<quint32*>(archive.data()), size / 4);
    const QByteArray request = RawHttpClient::request(
        "POST", "/", RawHttpClient::multipart("bench-boundary", "TarnelBak.zip", archive),
        "Content-Type: multipart/form-data; boundary=bench-boundary\r\n");
    const quint16 port = http->port();

    // Checks each upload and clears up after it. A good one has status 200, has raised an alert
    // and has left a file of the full size beside the store.
    TimedUpload::measure(state, port, request, size, [&instance, size](const TimedUpload& upload) {
        // Must be read before the alerts are dismissed, or the answer would be lost.
        const bool asked = !platform::AlertView::visibleAlerts().isEmpty();
        // "Cancel" for the next round.
        for (platform::AlertView* alert : platform::AlertView::visibleAlerts())
            alert->dismissWithClickedButtonIndex(alert->cancelButtonIndex(), false);
        // Lets events queued by the dismissal run before the file is checked and the next upload
        // starts.
        QCoreApplication::processEvents();
        return upload.status == 200 && asked
            && QFileInfo(QDir(instance.backup.documentsFolder()).filePath("TarnelBak.zip")).size() == size;
    });
}
BENCHMARK(BM_Upload50MBArchive)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

// This program draws pictures and shows alerts, so it runs on QApplication and not on
// QCoreApplication.
int main(int argc, char** argv)
{
    return runBenchmarks<QApplication>(argc, argv);
}
