// Changing the master password of a store of 1,000 to 100,000 items with 6
// fields each and a 50 KB picture on every tenth item: every value
// re-encrypted and saved.
#include "BenchmarkMain.h"
#include "core/Sarvex.h"
#include "core/model/Logimage.h"
#include "core/model/Logitem.h"
#include "core/model/Logproperty.h"
#include "core/model/Setting.h"
#include "core/model/TarnelModel.h"
#include "lock/security/MasterPasswordChange.h"
#include "platform/store/ManagedObjectContext.h"

#include <QCoreApplication>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QUuid>

#include <benchmark/benchmark.h>

#include <chrono>

namespace {

const QString firstPassword = "bench password";

QString uuid()
{
    return QUuid::createUuid().toString(QUuid::WithoutBraces);
}

// Writes the store through a context of its own, which is gone when the function returns, so the
// caller opens the finished file afresh. The folder belongs to the caller and must outlive the
// returned path's use.
QString buildStore(const QTemporaryDir& dir, int items)
{
    const QString path = dir.filePath("Tarnel.sqlite");
    platform::ManagedObjectContext context(tarnelModel());
    context.open(path);
    auto setting = context.insert<Setting>();
    // The master password is stored encrypted under itself.
    setting->setTarnelword(Sarvex::encrypt(firstPassword, firstPassword));
    setting->setFloat3Flag(true);
    setting->setString1(Sarvex::encrypt("1234", firstPassword));
    QByteArray picture(50 * 1024, Qt::Uninitialized);
    // The fixed seed gives the same picture bytes on each run.
    QRandomGenerator generator(7);
    for (char& b : picture)
        b = char(generator.bounded(256));
    // Each item brings 2 + 6 = 8 encrypted texts, so 1,000 items make 8,000 of them, plus 100
    // pictures.
    for (int i = 0; i < items; ++i) {
        auto item = context.insert<Logitem>();
        item->setUuid(uuid());
        item->setItemValue(Sarvex::encrypt(QString("Item %1").arg(i), firstPassword));
        item->setItemNote(Sarvex::encrypt(QString("A note on item %1").arg(i), firstPassword));
        for (int f = 0; f < 6; ++f) {
            auto field = context.insert<Logproperty>();
            field->setUuid(uuid());
            field->setPropertyName(QString("field %1").arg(f));
            field->setPropertyValue(Sarvex::encrypt(QString("value %1 of %2").arg(f).arg(i), firstPassword));
            field->setOrderNum(f);
            field->setParentUuid(item->uuid());
            field->setLogitem(item);
        }
        if (i % 10 == 0) {
            auto image = context.insert<Logimage>();
            image->setUuid(uuid());
            // Varies the picture's first byte from item to item. It wraps at 256, so items 0 and
            // 1280 get the same picture.
            picture[0] = char(i);
            image->setImage(*Sarvex::data_encrypt(picture, firstPassword));
            image->setParentUuid(item->uuid());
            image->setLogitem(item);
        }
    }
    context.save();
    return path;
}

void BM_ChangeMasterPassword(benchmark::State& state)
{
    QTemporaryDir dir;
    platform::ManagedObjectContext context(tarnelModel());
    context.open(buildStore(dir, int(state.range(0))));
    // The same settings row serves all rounds, since the store is built once per run and not anew
    // for each round.
    const auto setting = context.fetch<Setting>().front();
    QString from = firstPassword;
    QString to = "another password";
    double reencryptMs = 0;
    double saveMs = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        // Constructing the change is counted as the re-encryption and commit() as the save, so the
        // two counters split at this boundary.
        MasterPasswordChange change(context, setting, from, to, "hint");
        const auto reencrypted = std::chrono::steady_clock::now();
        if (!change.commit())
            state.SkipWithError("save failed");
        const auto saved = std::chrono::steady_clock::now();
        // The sums and counters are kept out of the benchmark's own time.
        state.PauseTiming();
        reencryptMs += std::chrono::duration<double, std::milli>(reencrypted - start).count();
        saveMs += std::chrono::duration<double, std::milli>(saved - reencrypted).count();
        state.counters["values"] = change.rewriteCount();
        // The store is now under the new password, so the next round must start from it: round 1
        // goes from "bench password" to "another password", round 2 goes back.
        std::swap(from, to);
        state.ResumeTiming();
    }
    // The sums cover all rounds; dividing by the iterations gives the mean for one password
    // change.
    state.counters["reencrypt_ms"] = reencryptMs / double(state.iterations());
    state.counters["save_ms"] = saveMs / double(state.iterations());
}
BENCHMARK(BM_ChangeMasterPassword)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(4);

} // namespace

int main(int argc, char** argv)
{
    return runBenchmarks<QCoreApplication>(argc, argv);
}
