#pragma once

#include <memory>

class SyncRecord;

namespace platform {
class ManagedObjectContext;
}

// The deletion rule of the synced kinds: a row the cloud sync has never seen
// (no accessDate) is removed outright; any other becomes a tombstone (status
// 1, accessDate now) for the sync to pass on. Edits stamp only tracked rows.
namespace DeletionRule {

bool isTracked(const SyncRecord& row);
// accessDate = now when the row is tracked.
void stampIfTracked(SyncRecord& row);
void makeTombstone(SyncRecord& row);
// Tombstones a tracked row, removes an untracked one; true when tombstoned.
bool deleteRow(platform::ManagedObjectContext& context, const std::shared_ptr<SyncRecord>& row);

} // namespace DeletionRule
