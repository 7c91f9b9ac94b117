#pragma once

#include <QtGlobal>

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

// Moves a row to an order position. Only a row whose position changes is
// written and stamped: a stamp on an unchanged row would make its stale copy
// win over another device's edit.
template <class Row>
void placeAt(Row& row, qint64 position)
{
    if (row.float1() == position)
        return;
    row.setFloat1(position);
    stampIfTracked(row);
}

} // namespace DeletionRule
