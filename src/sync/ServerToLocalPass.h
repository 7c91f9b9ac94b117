#pragma once

#include "platform/cloud/CloudDatastore.h"

class PassContext;
struct SyncKind;

// Applies the records one sync reported as changed by other devices:
// parents' tables before their children's, each table's records from the
// last to the first, as new rows, merged rows or removed rows.
class ServerToLocalPass
{
public:
    explicit ServerToLocalPass(PassContext& pass) : m_pass(pass) {}

    // True when local data changed.
    bool run(const platform::CloudDatastore::Changes& changes);

private:
    bool apply(const SyncKind& kind, const platform::CloudRecord& record);
    // A child record with no row here: made under a live parent record, made
    // a tombstone under a deleted one; without a parent record a leaf's is
    // deleted and an item's made (built-in categories have no records).
    bool applyOrphan(const SyncKind& kind, const platform::CloudRecord& record, const QString& parentUuid);

    PassContext& m_pass;
};
