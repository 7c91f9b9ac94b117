/*
 * Decides by accessDate alone whether a deleted row stays as a tombstone or is removed, and stamps
 * changes with the clock's current time.
 */
#include "core/DeletionRule.h"

#include "core/model/SyncRecord.h"
#include "platform/app/Clock.h"
#include "platform/store/ManagedObjectContext.h"

namespace DeletionRule {

bool isTracked(const SyncRecord& row)
{
    return row.accessDate().isValid();
}

void stampIfTracked(SyncRecord& row)
{
    if (isTracked(row))
        row.setAccessDate(platform::Clock::now());
}

void makeTombstone(SyncRecord& row)
{
    row.setStatus(1);
    row.setAccessDate(platform::Clock::now());
}

bool deleteRow(platform::ManagedObjectContext& context, const std::shared_ptr<SyncRecord>& row)
{
    if (isTracked(*row)) {
        makeTombstone(*row);
        return true;
    }
    context.deleteObject(row);
    // False tells the caller that no row is left to edit.
    return false;
}

} // namespace DeletionRule
