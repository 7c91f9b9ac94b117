#pragma once

#include "core/model/SyncRecord.h"

#include <QString>

#include <memory>

// How a synced row stands: "gone", "tombstone" or "live".
inline QString syncState(const std::shared_ptr<SyncRecord>& row)
{
    if (!row)
        return "gone";
    return row->status() == 1 ? "tombstone" : "live";
}
