#pragma once

#include "platform/cloud/CloudDatastore.h"

#include <optional>

class PassContext;
class SyncRecord;

// Writes a local row into its sync record (row to record), with item names,
// notes, field values and pictures moved from the master password to the
// pass phrase.
class RecordWriter
{
public:
    explicit RecordWriter(PassContext& pass) : m_pass(pass) {}

    // Rewrites the record's fields from the row, or inserts a new record
    // into the row's table when none is given; a row never seen by the sync
    // is stamped with now first. A built-in category or template field is
    // left alone. False when a present value of the row does not decrypt:
    // then nothing is written and the row is not touched.
    bool write(const std::optional<platform::CloudRecord>& record, SyncRecord& row);

private:
    PassContext& m_pass;
};
