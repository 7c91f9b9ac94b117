#pragma once

#include "platform/cloud/CloudDatastore.h"

#include <QList>

#include <memory>
#include <vector>

class PassContext;
class SyncRecord;
struct SyncKind;

// Which side wins when a row and its record both exist, and which of
// several rows or records with one uuid stays. A deletion on either side
// wins over any edit; otherwise the later change time wins, and at equal
// times the row takes what the record holds.
class MergeRules
{
public:
    explicit MergeRules(PassContext& pass) : m_pass(pass) {}

    // Merges the row with its record; true when local data was overwritten
    // or a live row removed.
    bool merge(const std::shared_ptr<SyncRecord>& row, const platform::CloudRecord& record);
    // Of the rows of one kind that carry one uuid, the one that stays: the
    // first tombstone, else the latest. The others are removed for good once
    // their children belong to the one that stays.
    std::shared_ptr<SyncRecord> localOnly(const std::vector<std::shared_ptr<SyncRecord>>& rows);
    // Of the records that carry one uuid, the one that stays: the first
    // tombstone (a picture's loses its picture), else the latest. The others
    // are deleted from the table.
    platform::CloudRecord serverOnly(const QList<platform::CloudRecord>& records, const SyncKind& kind);

    // The record names its uuid and, for a child, its parent's uuid.
    static bool isValid(const SyncKind& kind, const platform::CloudRecord& record);
    static bool isTombstone(const SyncKind& kind, const platform::CloudRecord& record);

private:
    void handChildren(const SyncRecord& from, const std::shared_ptr<SyncRecord>& to);

    PassContext& m_pass;
};
