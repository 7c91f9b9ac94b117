#pragma once

namespace platform {

// The name of a SQLite file layer over the system's own. A store's file and
// its write-ahead log start on their way to disk while a save is still
// writing them, so the sync at commit waits only for the last part. The sync
// alone still makes a save durable. Registered on first use.
const char* writebackVfs();

} // namespace platform
