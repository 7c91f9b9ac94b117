// The cloud client against the test record service (scripts/record-service):
// one sync that uploads 1,000 new records of 8 fields, and a sync with
// nothing to send or fetch. Then the longest stall of the main loop while a
// datastore tries to connect to a service that takes the connection and never
// answers, and to one that is stopped, over a window of 12 s
// (--stall_window=60 for a minute); service:0 is the silent one, 1 the
// stopped one, 2 no datastore at all.
#include "BenchmarkMain.h"
#include "RecordServiceAccess.h"
#include "StallProbe.h"

#include <QTcpServer>
#include <QTcpSocket>
#include <QUuid>

#include <benchmark/benchmark.h>

using platform::CloudDatastore;

namespace {

platform::CloudFields eightFields(int i)
{
    return {{"log_uuid", QUuid::createUuid().toString(QUuid::WithoutBraces)},
            {"log_puuid", "5450336B-D505-40E9-B7CE-23AF1154B4D3"},
            {"log_p2uuid", "quilpa_*db%nil%data%unable%use*_quilpa"},
            {"log_accessDate", QDateTime::currentDateTimeUtc()},
            {"log_syncStatus", 0},
            {"log_value", QString("cGxhaW4gbmFtZSBudW1iZXIg%1==").arg(i)},
            {"log_favorite", i % 2},
            {"log_float1", double(i) / 3.0}};
}

struct Linked
{
    CloudDevice device;
    std::shared_ptr<platform::CloudDatastore> datastore;
};

std::unique_ptr<Linked> linkFirstAccount(benchmark::State& state)
{
    const auto service = RecordService::fromEnvironment();
    if (!service) {
        state.SkipWithError("record service not running: eval \"$(scripts/record-service up)\" first");
        return nullptr;
    }
    auto linked = std::make_unique<Linked>();
    linked->datastore = linked->device.connectedDatastore(linked->device.link(*service, service->first));
    if (!linked->datastore)
        state.SkipWithError("cannot connect to the record service");
    return linked;
}

void BM_UploadThousandRecords(benchmark::State& state)
{
    auto linked = linkFirstAccount(state);
    if (!linked || !linked->datastore)
        return;
    for (auto _ : state) {
        state.PauseTiming();
        // A table of its own each round, so every upload lands in empty space.
        auto table = linked->datastore->table("bench_" + QUuid::createUuid().toString(QUuid::Id128));
        for (int i = 0; i < 1000; ++i)
            table.insert(eightFields(i));
        state.ResumeTiming();
        const auto changes = linked->datastore->sync();
        if (!changes)
            state.SkipWithError("sync failed");
    }
}
BENCHMARK(BM_UploadThousandRecords)->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_SyncWithNothingChanged(benchmark::State& state)
{
    auto linked = linkFirstAccount(state);
    if (!linked || !linked->datastore)
        return;
    linked->datastore->sync();
    for (auto _ : state) {
        const auto changes = linked->datastore->sync();
        if (!changes || !changes->isEmpty())
            state.SkipWithError("sync failed or found changes");
    }
}
BENCHMARK(BM_SyncWithNothingChanged)->Unit(benchmark::kMillisecond);

int stallWindowSeconds = 12;

// None: no datastore at all, the probe's own floor on this machine.
enum class Service { Silent, Stopped, None };

// A datastore linked to the service, left to connect and retry with the
// app's time-outs over the window.
void BM_MainLoopStallWithoutService(benchmark::State& state)
{
    const auto kind = Service(state.range(0));
    QTcpServer silent;
    QList<QTcpSocket*> held; // taken and never read
    silent.listen(QHostAddress::LocalHost);
    QObject::connect(&silent, &QTcpServer::newConnection, [&] {
        while (QTcpSocket* socket = silent.nextPendingConnection())
            held.append(socket);
    });
    const quint16 port = silent.serverPort();
    if (kind != Service::Silent)
        silent.close(); // nothing listens on the port now
    QTemporaryDir folder;
    for (auto _ : state) {
        CloudDatastore datastore({{"127.0.0.1", port, "records"}, "alice", {}},
                                 [] { return std::optional<QString>("password"); }, platform::CloudClientOptions());
        StallProbe probe;
        if (kind != Service::None && !datastore.open(folder.filePath("records.sqlite")))
            state.SkipWithError("no local copy");
        QDeadlineTimer window(std::chrono::seconds{stallWindowSeconds});
        while (!window.hasExpired())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        state.counters["longest_stall_ms"] = double(probe.longestMs());
        state.counters["longest_stall_ended_at_ms"] = double(probe.longestEndedAtMs());
        state.counters["stalls_over_20ms"] = double(probe.longStalls());
        state.counters["connected"] = datastore.status().connected ? 1 : 0;
    }
    state.counters["connects_taken"] = double(held.size());
    qDeleteAll(held);
}
BENCHMARK(BM_MainLoopStallWithoutService)
    ->ArgName("service")
    ->Arg(int(Service::Silent))
    ->Arg(int(Service::Stopped))
    ->Arg(int(Service::None))
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

} // namespace

int main(int argc, char** argv)
{
    // --stall_window=SECONDS is this program's own; Google Benchmark gets the rest.
    const QByteArray flag = "--stall_window=";
    int kept = 0;
    for (int i = 0; i < argc; ++i) {
        const QByteArray argument(argv[i]);
        if (argument.startsWith(flag))
            stallWindowSeconds = std::max(1, argument.mid(flag.size()).toInt());
        else
            argv[kept++] = argv[i];
    }
    return runBenchmarks<QCoreApplication>(kept, argv);
}
