#pragma once

namespace platform {

// Sets SQLite up for this process, once; best before anything else uses it.
// It keeps no memory statistics, which cost a lock on every allocation (too
// late, that part changes nothing). And what it writes to a file while a
// PushedWrites lives on the writing thread starts on its way to disk every
// few megabytes, so that the sync at a commit waits only for the last part.
// The sync alone still makes a save durable.
void setUpSqlite();

// Marks the writes of this thread, while it lives, as a store's own: pushed
// on to the disk as they come. Scratch files written meanwhile on other
// threads wait for the system as before.
class PushedWrites
{
public:
    PushedWrites();
    ~PushedWrites();
    PushedWrites(const PushedWrites&) = delete;
    PushedWrites& operator=(const PushedWrites&) = delete;
};

} // namespace platform
