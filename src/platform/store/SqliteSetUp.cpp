#include "platform/store/SqliteSetUp.h"

#include <sqlite3.h>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <mutex>

namespace platform {

namespace {

// Bytes written in one run before they are pushed on to the disk.
constexpr off64_t kPushEvery = 4 << 20;

using Pwrite = ssize_t (*)(int, const void*, size_t, off64_t);
Pwrite g_pwrite = nullptr;

// The file this thread writes now and the part not pushed yet. SQLite's
// own descriptor is used: a second one, once closed, would drop the
// process's locks on the file.
struct Run
{
    int fd = -1;
    off64_t from = 0;
    off64_t to = 0;
};
thread_local Run t_run;
thread_local int t_pushing = 0;

ssize_t writeAndPush(int fd, const void* data, size_t count, off64_t offset)
{
    const ssize_t written = g_pwrite(fd, data, count, offset);
    if (written <= 0 || t_pushing == 0)
        return written;
    if (fd != t_run.fd || offset < t_run.from)
        t_run = {fd, offset, offset};
    t_run.to = std::max(t_run.to, offset + written);
    if (t_run.to - t_run.from >= kPushEvery) {
        // Starts the writing and returns; a failure shows at the sync.
        ::sync_file_range(fd, t_run.from, t_run.to - t_run.from, SYNC_FILE_RANGE_WRITE);
        t_run.from = t_run.to;
    }
    return written;
}

void install()
{
    // Only before SQLite starts; later it changes nothing.
    sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0);
    sqlite3_vfs* system = sqlite3_vfs_find(nullptr);
    // A build that writes through another call keeps it, unpushed.
    if (system->iVersion < 3)
        return;
    g_pwrite = reinterpret_cast<Pwrite>(system->xGetSystemCall(system, "pwrite64"));
    if (g_pwrite)
        system->xSetSystemCall(system, "pwrite64", reinterpret_cast<sqlite3_syscall_ptr>(writeAndPush));
}

} // namespace

void setUpSqlite()
{
    static std::once_flag once;
    std::call_once(once, install);
}

PushedWrites::PushedWrites()
{
    ++t_pushing;
}

PushedWrites::~PushedWrites()
{
    if (--t_pushing == 0)
        t_run = {};
}

} // namespace platform
