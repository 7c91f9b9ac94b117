// The cloud sync against the test record service (scripts/record-service):
// the first full pass of a store of 1,000 items with 5 fields each into an
// empty account (alone, and with the upload that sends its records), and a
// full pass with nothing changed.
#include "BenchItems.h"
#include "BenchmarkMain.h"
#include "RecordServiceAccess.h"
#include "StallProbe.h"
#include "core/AppCore.h"
#include "sync/DropboxSyncHelper.h"

#include <QFile>

#include <benchmark/benchmark.h>

namespace {

const QString kPassword = QStringLiteral("bench master password");
constexpr int kItems = 1000;
constexpr int kFields = 5;

// A store of 1,000 items with 5 fields each that no sync has seen, made once.
QString templateStore()
{
    // Static, so the folder stays until the process ends and each device can copy from it.
    static QTemporaryDir folder;
    static QString path;
    // The path is set last, so a path that is not empty means the store is complete.
    if (!path.isEmpty())
        return path;
    AppCore core(DataFolder::below(folder.path()));
    core.seeding().App_FirstEnter_init(kPassword, QString());
    addBenchItems(core, kItems, kFields, kPassword);
    core.store().managedObjectContext()->purgeFreedSpace();
    path = core.store().storeFilePath();
    return path;
}

// A device with a copy of the template store, linked to a new account and
// connected, its master password in memory.
struct Device
{
    // The members are destroyed in reverse order: the keeper, which is built on the core, then the
    // core, then the folder with its files.
    QTemporaryDir folder;
    std::unique_ptr<AppCore> core;
    std::unique_ptr<DropboxSyncHelper> keeper;

    // Returns true only once the device is connected. The steps depend on their order: the store
    // file is copied before the core is made on the folder, and both passwords are set before the
    // keeper is initialized.
    bool start(const RecordService& service)
    {
        const DataFolder data = DataFolder::below(folder.path());
        QDir().mkpath(data.documents);
        // QFile::copy does not overwrite, so a Device can be started only once on its folder.
        if (!QFile::copy(templateStore(), QDir(data.documents).filePath("Tarnel.sqlite")))
            return false;
        core = std::make_unique<AppCore>(data);
        keeper = std::make_unique<DropboxSyncHelper>(*core);
        core->cloud().setKeeper(keeper.get());
        // Must be the password the template's items were encrypted with.
        core->session().setTarnel(kPassword);
        core->session().setPrivatePassword("bench pass phrase");
        keeper->init();
        // A new account for each device keeps records of earlier rounds out of its pass.
        const auto account = service.addAccount();
        // A missing account and a failed sign-in both end as an empty URL, so one check covers
        // them.
        const auto url = account ? signIn(*keeper->dropbox_accountManager(), service.address, account->name,
                                          account->password)
                                 : std::nullopt;
        if (!url)
            return false;
        keeper->dropbox_handleOpenURL(*url);
        // Handling the URL is not enough: the datastore may not exist yet, so both its presence
        // and its connection are awaited.
        return waitUntil([&] { return keeper->dropbox_store() && keeper->dropbox_store()->status().connected; });
    }
};

// Records the skip on the state itself, so a caller that gets nothing back just returns.
std::optional<RecordService> serviceOrSkip(benchmark::State& state)
{
    const auto service = RecordService::fromEnvironment();
    if (!service || !service->isControllable())
        state.SkipWithError("record service not running: eval \"$(scripts/record-service up)\" first");
    return service;
}

// Each round needs a fresh device and account, because a pass is the first one only once. Making
// and destroying them happens while timing is paused.
void firstFullPass(benchmark::State& state, bool upload)
{
    const auto service = serviceOrSkip(state);
    if (!service)
        return;
    templateStore();
    qint64 longestStall = 0;
    qint64 longestStallEndedAt = 0;
    for (auto _ : state) {
        state.PauseTiming();
        Device device;
        if (!device.start(*service)) {
            state.SkipWithError("cannot link a new account");
            return;
        }
        state.ResumeTiming();
        // Made after the device is connected, so the stalls of linking do not count.
        StallProbe probe;
        device.keeper->isFlash_LocalToServer(nullptr);
        if (upload && !device.keeper->dropbox_store()->sync())
            state.SkipWithError("upload failed");
        // Keeps the stall and the moment it ended together, both from the worst round.
        if (probe.longestMs() > longestStall) {
            longestStall = probe.longestMs();
            longestStallEndedAt = probe.longestEndedAtMs();
        }
        state.PauseTiming();
        // Expects 1,000 * 5 = 5,000 field records, with or without the upload.
        if (device.keeper->dropbox_store()->table("db_lgperty_table").query()->size() != kItems * kFields)
            state.SkipWithError("not every field went up");
        // The keeper refers to the core, so it goes first. Resetting both here keeps their
        // teardown out of the time.
        device.keeper.reset();
        device.core.reset();
        state.ResumeTiming();
    }
    // The pass holds the loop; the upload does not.
    state.counters["longest_stall_ms"] = double(longestStall);
    state.counters["longest_stall_ended_at_ms"] = double(longestStallEndedAt);
}

void BM_FirstFullPassIntoAnEmptyAccount(benchmark::State& state)
{
    firstFullPass(state, false);
}
BENCHMARK(BM_FirstFullPassIntoAnEmptyAccount)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_FirstFullPassAndItsUpload(benchmark::State& state)
{
    firstFullPass(state, true);
}
BENCHMARK(BM_FirstFullPassAndItsUpload)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_FullPassWithNothingChanged(benchmark::State& state)
{
    const auto service = serviceOrSkip(state);
    if (!service)
        return;
    Device device;
    if (!device.start(*service)) {
        state.SkipWithError("cannot link a new account");
        return;
    }
    // The first pass and its upload run before the loop and are not timed; they bring the store
    // and the account into step.
    device.keeper->isFlash_LocalToServer(nullptr);
    device.keeper->dropbox_store()->sync();
    for (auto _ : state) {
        if (device.keeper->isFlash_LocalToServer(nullptr))
            state.SkipWithError("the pass changed local data");
    }
    // The loop never calls sync(), so a record written by one of its passes would still be waiting
    // to go out here.
    if (device.keeper->dropbox_store()->status().outgoing)
        state.SkipWithError("the pass wrote records");
}
// The iteration count is left to the library, as a pass that changes nothing can be repeated on
// one device.
BENCHMARK(BM_FullPassWithNothingChanged)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return runBenchmarks<QCoreApplication>(argc, argv);
}
