#pragma once

namespace platform {

// Sets SQLite up for this process, once, before the first store opens: it
// keeps no memory statistics, which cost a lock on every allocation, and
// what it writes to a file starts on its way to disk every few megabytes, so
// that the sync at a commit waits only for the last part. The sync alone
// still makes a save durable.
void setUpSqlite();

} // namespace platform
