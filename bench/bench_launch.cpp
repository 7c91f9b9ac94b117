// A cold start of the app to its first frame (the lock screen) over stores
// of 1,000, 10,000 and 100,000 items with 6 fields each: from starting the
// process to the window's first paint, offscreen, on the phone and on the
// tablet.
#include "BenchItems.h"
#include "BenchmarkMain.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <map>
#include <memory>

#include <csignal>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

const QString kPassword = QStringLiteral("bench master password");

// A data folder whose store holds the given number of items, made once.
QString dataFolder(int items)
{
    static std::map<int, std::unique_ptr<QTemporaryDir>> folders;
    auto& folder = folders[items];
    if (folder)
        return folder->path();
    folder = std::make_unique<QTemporaryDir>();
    AppCore core(DataFolder::below(folder->path()));
    core.seeding().App_FirstEnter_init(kPassword, QString());
    addBenchItems(core, items, 6, kPassword);
    return folder->path();
}

const char* const kDevices[] = {"phone", "tablet"};

// Starts the app on the folder as the device; returns its process id and the read end of
// the pipe it signals its first frame on.
pid_t startApp(const QString& folder, const char* device, int* frameSignal)
{
    int fds[2];
    if (pipe(fds) != 0)
        return -1;
    const QByteArray fdVariable = "VELKIN_FIRST_FRAME_FD=" + QByteArray::number(fds[1]);
    std::vector<char*> env;
    for (char** e = environ; *e; ++e) {
        if (qstrncmp(*e, "QT_QPA_PLATFORM=", 16) != 0)
            env.push_back(*e);
    }
    env.push_back(const_cast<char*>("QT_QPA_PLATFORM=offscreen"));
    env.push_back(const_cast<char*>(fdVariable.constData()));
    env.push_back(nullptr);
    const QByteArray dir = folder.toLocal8Bit();
    char* argv[] = {const_cast<char*>(VELKIN_APP_PATH), const_cast<char*>("--device"), const_cast<char*>(device),
                    const_cast<char*>("--data-dir"), const_cast<char*>(dir.constData()), nullptr};
    pid_t pid = -1;
    if (posix_spawn(&pid, VELKIN_APP_PATH, nullptr, nullptr, argv, env.data()) != 0)
        pid = -1;
    close(fds[1]);
    *frameSignal = fds[0];
    return pid;
}

bool waitForFrame(int frameSignal)
{
    pollfd watched {frameSignal, POLLIN, 0};
    char byte = 0;
    return poll(&watched, 1, 30000) == 1 && read(frameSignal, &byte, 1) == 1;
}

void BM_ColdStartToLockScreen(benchmark::State& state)
{
    const QString folder = dataFolder(int(state.range(0)));
    const char* device = kDevices[state.range(1)];
    state.SetLabel(device);
    for (auto _ : state) {
        int frameSignal = -1;
        const pid_t pid = startApp(folder, device, &frameSignal);
        const bool shown = pid > 0 && waitForFrame(frameSignal);
        state.PauseTiming();
        close(frameSignal);
        if (pid > 0) {
            kill(pid, SIGTERM);
            waitpid(pid, nullptr, 0);
        }
        if (!shown) {
            state.SkipWithError("the app showed no frame");
            break;
        }
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ColdStartToLockScreen)
    ->ArgsProduct({{1000, 10000, 100000}, {0, 1}})
    ->ArgNames({"items", "device"})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10);

} // namespace

int main(int argc, char** argv)
{
    return runBenchmarks<QCoreApplication>(argc, argv);
}
