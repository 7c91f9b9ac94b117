#pragma once

#include "platform/cloud/CloudDatastore.h"
#include "sync/CloudCopyCipher.h"
#include "sync/LocalRows.h"
#include "sync/MergeRules.h"
#include "sync/RecordWriter.h"
#include "sync/RowWriter.h"

class AppCore;

// What one sync pass works with: the app's store and data access, the
// datastore's tables, the cipher between the master password and the pass
// phrase, the local rows by uuid, the two writers and the merge rules.
//
// A pass never splits a row's work over two saves. It saves after each row
// it removes (the shared delete operations save on their own) and once at
// its end. A save that fails rolls the store back to what is stored, and the
// pass stops: every later step checks failed().
class PassContext
{
public:
    PassContext(AppCore& core, platform::CloudDatastore& datastore);

    AppCore& core() { return m_core; }
    const CloudCopyCipher& cipher() const { return m_cipher; }
    LocalRows& rows() { return m_rows; }
    RecordWriter& records() { return m_records; }
    RowWriter& rowWriter() { return m_rowWriter; }
    MergeRules& merge() { return m_merge; }
    platform::CloudTable table(const SyncKind& kind);

    bool commit();
    bool failed() const { return m_failed; }

private:
    AppCore& m_core;
    platform::CloudDatastore& m_datastore;
    CloudCopyCipher m_cipher;
    LocalRows m_rows;
    RecordWriter m_records;
    RowWriter m_rowWriter;
    MergeRules m_merge;
    bool m_failed = false;
};
