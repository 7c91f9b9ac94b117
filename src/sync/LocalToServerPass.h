#pragma once

#include <memory>

class PassContext;
class SyncRecord;
struct SyncKind;

namespace platform {
class ManagedObject;
}

// Carries local changes to the sync records: for one row, or for every row
// of the six kinds (children's kinds first), the record with its uuid is
// inserted, merged with it, or the local tombstone without a record is
// removed. Works on the
// datastore's local copy; the datastore's next sync sends the result.
class LocalToServerPass
{
public:
    explicit LocalToServerPass(PassContext& pass) : m_pass(pass) {}

    // One row, or none for every row. True when a merge changed local data.
    bool run(const std::shared_ptr<platform::ManagedObject>& row);

private:
    bool push(const SyncKind& kind, const std::shared_ptr<SyncRecord>& row);
    // A row that cannot go up; a leaf whose owner is gone is removed, any
    // other is left as it is. Either way it is logged.
    bool isBroken(const SyncKind& kind, const std::shared_ptr<SyncRecord>& row);

    PassContext& m_pass;
};
