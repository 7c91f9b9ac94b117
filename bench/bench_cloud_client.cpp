// The cloud client against the test record service (scripts/record-service):
// one sync that uploads 1,000 new records of 8 fields, and a sync with
// nothing to send or fetch.
#include "BenchmarkMain.h"
#include "RecordServiceAccess.h"

#include <QUuid>

#include <benchmark/benchmark.h>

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

} // namespace

int main(int argc, char** argv)
{
    return runBenchmarks<QCoreApplication>(argc, argv);
}
