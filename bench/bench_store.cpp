// Opening a store of 1,000 to 100,000 items with 6 fields each. Only the
// opening is timed. The context's destruction runs outside the timed part
// and is reported apart as close_ms.
#include "BenchmarkMain.h"
#include "core/Sarvex.h"
#include "core/model/Logitem.h"
#include "core/model/Logproperty.h"
#include "core/model/Setting.h"
#include "core/model/TarnelModel.h"
#include "platform/store/ManagedObjectContext.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <QUuid>

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

namespace {

QString buildStore(const QTemporaryDir& dir, int items)
{
    const QString path = dir.filePath("Tarnel.sqlite");
    platform::ManagedObjectContext context(tarnelModel());
    context.open(path);
    const QString password = "bench password";
    for (int i = 0; i < items; ++i) {
        auto item = context.insert<Logitem>();
        item->setUuid(QUuid::createUuid().toString(QUuid::WithoutBraces));
        item->setItemValue(Sarvex::encrypt(QString("Item %1").arg(i), password));
        item->setParentUuid("5450336B-D505-40E9-B7CE-23AF1154B4D3");
        for (int f = 0; f < 6; ++f) {
            auto field = context.insert<Logproperty>();
            field->setUuid(QUuid::createUuid().toString(QUuid::WithoutBraces));
            field->setPropertyName(QString("field %1").arg(f));
            field->setPropertyValue(Sarvex::encrypt(QString("value %1 of %2").arg(f).arg(i), password));
            field->setOrderNum(f);
            field->setParentUuid(item->uuid());
            field->setLogitem(item);
        }
    }
    context.save();
    return path;
}

void BM_OpenStore(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString path = buildStore(dir, int(state.range(0)));
    double closeMs = 0;
    for (auto _ : state) {
        auto context = std::make_unique<platform::ManagedObjectContext>(tarnelModel());
        benchmark::DoNotOptimize(context->open(path));
        state.PauseTiming();
        state.counters["items"] = double(context->fetch<Logitem>().size());
        const auto start = std::chrono::steady_clock::now();
        context.reset();
        closeMs += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        state.ResumeTiming();
    }
    state.counters["close_ms"] = closeMs / double(state.iterations());
}
BENCHMARK(BM_OpenStore)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

// As the app opens it: the settings row alone at launch, under the lock
// screen; the rest at unlock. The file's check runs on its own thread in
// between, while the lock screen waits for the password; that wait is not
// timed. The two timed parts are also reported apart as launch_ms and
// unlock_ms.
void BM_OpenStoreAtLaunchAndUnlock(benchmark::State& state)
{
    using Clock = std::chrono::steady_clock;
    auto ms = [](Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); };
    QTemporaryDir dir;
    const QString path = buildStore(dir, int(state.range(0)));
    double launchMs = 0, unlockMs = 0;
    for (auto _ : state) {
        auto context = std::make_unique<platform::ManagedObjectContext>(tarnelModel());
        const auto launch = Clock::now();
        benchmark::DoNotOptimize(context->openLoadingFirst(path, {Setting::entityName()}));
        launchMs += ms(Clock::now() - launch);
        state.PauseTiming();
        if (!context->fileChecked())
            state.SkipWithError("the file's check failed");
        state.ResumeTiming();
        const auto unlock = Clock::now();
        benchmark::DoNotOptimize(context->fetch<Logitem>().size());
        unlockMs += ms(Clock::now() - unlock);
        state.PauseTiming();
        state.counters["items"] = double(context->fetch<Logitem>().size());
        context.reset();
        state.ResumeTiming();
    }
    state.counters["launch_ms"] = launchMs / double(state.iterations());
    state.counters["unlock_ms"] = unlockMs / double(state.iterations());
}
BENCHMARK(BM_OpenStoreAtLaunchAndUnlock)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return runBenchmarks<QCoreApplication>(argc, argv);
}
