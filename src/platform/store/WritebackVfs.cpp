/*
 * Wraps the default SQLite VFS so that long runs of writes start towards the disk before the sync.
 * vfsOpen() puts a small header in front of the system's file object and installs the method table
 * built here; most methods just forward to the object behind the header. fileWrite() also gathers
 * the span of bytes written and, once enough has piled up, asks the kernel to begin writing it,
 * while fileSync() starts the count over. writebackVfs() must have run before a connection is
 * opened with the name it returns.
 */
#include "platform/store/WritebackVfs.h"

#include <sqlite3.h>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <mutex>

namespace platform {
namespace {

// Bytes written before they are pushed on to the disk.
constexpr sqlite3_int64 kPushEvery = 4 << 20;

sqlite3_vfs* g_system = nullptr;
sqlite3_vfs g_vfs;
sqlite3_io_methods g_methods;

// The system's file follows this header in the same allocation.
struct File
{
    // Has to be the first member: SQLite knows the file by this address, and self() casts it back
    // to a File.
    sqlite3_file base;
    int fd; // our own descriptor of the same file, or -1
    // Start and exclusive end of the span written since the last push or sync; they mean something
    // only while pending is above zero.
    sqlite3_int64 from;
    sqlite3_int64 to;
    // Sum of the amounts written, not the length of the span: a page written twice counts twice,
    // and gaps do not count.
    sqlite3_int64 pending;
};

File* self(sqlite3_file* f)
{
    return reinterpret_cast<File*>(f);
}

sqlite3_file* real(sqlite3_file* f)
{
    // One File further on lies the system's object; g_vfs.szOsFile makes the allocation large
    // enough for both.
    return reinterpret_cast<sqlite3_file*>(self(f) + 1);
}

int fileClose(sqlite3_file* f)
{
    if (self(f)->fd >= 0)
        ::close(self(f)->fd);
    return real(f)->pMethods->xClose(real(f));
}

int fileRead(sqlite3_file* f, void* data, int amount, sqlite3_int64 offset)
{
    return real(f)->pMethods->xRead(real(f), data, amount, offset);
}

int fileWrite(sqlite3_file* f, const void* data, int amount, sqlite3_int64 offset)
{
    const int rc = real(f)->pMethods->xWrite(real(f), data, amount, offset);
    File* file = self(f);
    if (rc != SQLITE_OK || file->fd < 0)
        return rc;
    // With nothing pending the old bounds are stale and are replaced; otherwise the span grows to
    // cover both. Writes of 4096 bytes at 0 and at 8192 give from 0, to 12288 and pending 8192.
    file->from = file->pending ? std::min(file->from, offset) : offset;
    file->to = file->pending ? std::max(file->to, offset + amount) : offset + amount;
    file->pending += amount;
    // With writes of 4096 bytes the limit is reached on the 1024th.
    if (file->pending >= kPushEvery) {
        // Starts the writing and returns; a failure shows at the sync.
        ::sync_file_range(file->fd, file->from, file->to - file->from, SYNC_FILE_RANGE_WRITE);
        // The bounds can stay, as the next write finds pending at zero and overwrites them.
        file->pending = 0;
    }
    return rc;
}

int fileTruncate(sqlite3_file* f, sqlite3_int64 size)
{
    return real(f)->pMethods->xTruncate(real(f), size);
}

int fileSync(sqlite3_file* f, int flags)
{
    self(f)->pending = 0;
    return real(f)->pMethods->xSync(real(f), flags);
}

int fileSize(sqlite3_file* f, sqlite3_int64* size)
{
    return real(f)->pMethods->xFileSize(real(f), size);
}

int fileLock(sqlite3_file* f, int level)
{
    return real(f)->pMethods->xLock(real(f), level);
}

int fileUnlock(sqlite3_file* f, int level)
{
    return real(f)->pMethods->xUnlock(real(f), level);
}

int fileCheckReservedLock(sqlite3_file* f, int* held)
{
    return real(f)->pMethods->xCheckReservedLock(real(f), held);
}

int fileControl(sqlite3_file* f, int op, void* arg)
{
    return real(f)->pMethods->xFileControl(real(f), op, arg);
}

int fileSectorSize(sqlite3_file* f)
{
    return real(f)->pMethods->xSectorSize(real(f));
}

int fileDeviceCharacteristics(sqlite3_file* f)
{
    return real(f)->pMethods->xDeviceCharacteristics(real(f));
}

int fileShmMap(sqlite3_file* f, int region, int size, int extend, void volatile** out)
{
    return real(f)->pMethods->xShmMap(real(f), region, size, extend, out);
}

int fileShmLock(sqlite3_file* f, int offset, int n, int flags)
{
    return real(f)->pMethods->xShmLock(real(f), offset, n, flags);
}

void fileShmBarrier(sqlite3_file* f)
{
    real(f)->pMethods->xShmBarrier(real(f));
}

int fileShmUnmap(sqlite3_file* f, int deleteFlag)
{
    return real(f)->pMethods->xShmUnmap(real(f), deleteFlag);
}

int fileFetch(sqlite3_file* f, sqlite3_int64 offset, int amount, void** out)
{
    return real(f)->pMethods->xFetch(real(f), offset, amount, out);
}

int fileUnfetch(sqlite3_file* f, sqlite3_int64 offset, void* page)
{
    return real(f)->pMethods->xUnfetch(real(f), offset, page);
}

int vfsOpen(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* f, int flags, int* outFlags)
{
    // pMethods stays null until the open has succeeded, because SQLite calls xClose after a failed
    // open when it is set. With fd at -1, fileWrite() forwards without tracking.
    File* file = self(f);
    *file = File{{nullptr}, -1, 0, 0, 0};
    const int rc = g_system->xOpen(g_system, name, real(f), flags, outFlags);
    if (rc != SQLITE_OK)
        return rc;
    // Only the store's own files are pushed; temporary ones need not reach
    // the disk at all.
    if (name && (flags & (SQLITE_OPEN_MAIN_DB | SQLITE_OPEN_WAL)))
        file->fd = ::open(name, O_RDONLY | O_CLOEXEC);
    // Without a descriptor of our own the file still works, only with no early pushes.
    f->pMethods = &g_methods;
    return rc;
}

void install()
{
    // Before SQLite starts in this process: no memory statistics, which cost
    // a lock on every allocation. Too late, it changes nothing.
    sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0);
    g_system = sqlite3_vfs_find(nullptr);
    // Version 3 announces the shared-memory entries, which write-ahead logging uses, and the fetch
    // entries for memory-mapped reading.
    g_methods = sqlite3_io_methods{3,
                                   fileClose,
                                   fileRead,
                                   fileWrite,
                                   fileTruncate,
                                   fileSync,
                                   fileSize,
                                   fileLock,
                                   fileUnlock,
                                   fileCheckReservedLock,
                                   fileControl,
                                   fileSectorSize,
                                   fileDeviceCharacteristics,
                                   fileShmMap,
                                   fileShmLock,
                                   fileShmBarrier,
                                   fileShmUnmap,
                                   fileFetch,
                                   fileUnfetch};
    // Everything but opening is the system's own.
    g_vfs = *g_system;
    g_vfs.szOsFile = int(sizeof(File)) + g_system->szOsFile;
    g_vfs.pNext = nullptr;
    g_vfs.zName = "writeback";
    g_vfs.xOpen = vfsOpen;
    // The 0 leaves the default VFS in place, so a connection gets this layer only by naming it.
    sqlite3_vfs_register(&g_vfs, 0);
}

} // namespace

const char* writebackVfs()
{
    static std::once_flag once;
    // Threads that come in together wait here until one of them has finished install(), so the
    // name is set for each.
    std::call_once(once, install);
    return g_vfs.zName;
}

} // namespace platform
