#pragma once

#include "platform/store/DraftSet.h"
#include "platform/store/ManagedObject.h"
#include "platform/store/RowTable.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <set>
#include <unordered_map>
#include <vector>

namespace platform {

class SqliteStore;

// The one object context over a store file. Inserts, changes and deletes stay
// pending until save(); fetches see the pending state. save() writes
// everything in one transaction or nothing; rollback() returns to the last
// saved state. performChange() makes one change of several steps one
// transaction that is undone in memory when it cannot be written. Editors
// keep their working rows in draft sets (DraftSet), which the context neither
// shows nor writes until they are adopted.
class ManagedObjectContext
{
public:
    explicit ManagedObjectContext(const ManagedObjectModel& model);
    ~ManagedObjectContext();
    ManagedObjectContext(const ManagedObjectContext&) = delete;
    ManagedObjectContext& operator=(const ManagedObjectContext&) = delete;

    // Opens or creates the store file and loads every row. On failure the
    // file is left untouched and the context stays closed.
    bool open(const QString& path, QString* error = nullptr);
    // Opens like open(), but loads only the rows of the named entities now.
    // The rest load the first time anything reaches past those entities.
    // When that later load fails, the store closes (saves fail from then on;
    // the rows read first stay readable) and the late-load failure handler
    // is told. The check of the file for damaged pages runs meanwhile on a
    // thread of its own; the rest loads once it has passed. Damage it finds
    // fails the later load, at once when the thread's event loop runs.
    bool openLoadingFirst(const QString& path, const QStringList& firstEntities, QString* error = nullptr);
    // Waits for the check openLoadingFirst() left running; false when it
    // found the file damaged.
    bool fileChecked();
    bool isFullyLoaded() const { return !m_restPending; }
    void setLateLoadFailureHandler(std::function<void(const QString& error)> handler)
    {
        m_lateLoadFailure = std::move(handler);
    }
    bool isOpen() const;
    // Lets go of the store file so that it can be replaced: every row stays
    // in memory as it is (those not read yet are read first). False, the
    // file still open, when the context has no file or the rest cannot be read.
    bool releaseFile();
    // Opens the released file again under the rows in memory.
    bool reopenFile(const QString& path, QString* error = nullptr);
    const ManagedObjectModel& model() const { return m_model; }

    // Inside a DraftSet::Capture the new row is a draft of that set.
    std::shared_ptr<ManagedObject> insertObject(const QString& entity);
    template <class T>
    std::shared_ptr<T> insert()
    {
        return std::static_pointer_cast<T>(insertObject(T::entityName()));
    }
    // A draft is dropped from its set.
    void deleteObject(const std::shared_ptr<ManagedObject>& object);

    bool hasChanges() const { return !m_dirty.empty(); }
    // Writes every pending change, or nothing and keeps them pending. Inside
    // a change it waits for the change's end and answers true.
    bool save(QString* error = nullptr);
    // Drafts adopted since the last save go back to their sets.
    void rollback();
    // Makes freed pages and the write-ahead log hold nothing of deleted rows;
    // false when the log could not be folded into the file.
    bool purgeFreedSpace();

    // Runs body as one change: saves made inside it, by body or by the
    // operations it calls, wait for its end, where everything is written in
    // one transaction. When that save fails, every row the change touched is
    // as it was before the change (rows it made are dropped, drafts it
    // adopted go back to their sets as they were), so no later
    // save writes any of it; what was pending before stays pending. A change
    // that touches no row writes nothing; one run inside another is part of
    // the outer one.
    bool performChange(const std::function<void()>& body, QString* error = nullptr);
    bool isInChange() const { return m_changeDepth > 0; }

    // Every row of an entity that is not deleted, in row order.
    std::vector<std::shared_ptr<ManagedObject>> objects(const QString& entity) const;
    template <class T>
    std::vector<std::shared_ptr<T>> fetch(const std::function<bool(const T&)>& where = {}) const
    {
        std::vector<std::shared_ptr<T>> out;
        if (!where)
            out.reserve(rowCount<T>());
        fetchEach<T>(where, [&out](T& object) { out.push_back(object.template handle<T>()); });
        return out;
    }
    // The same rows, handed to take one at a time while the row is at hand;
    // take makes a handle on those it keeps.
    template <class T>
    void fetchEach(const std::function<bool(const T&)>& where, const std::function<void(T&)>& take) const
    {
        const int ei = m_model.entityIndex(T::entityName());
        needs(ei);
        const RowTable& rows = m_tables[ei].rows;
        for (auto it = rows.begin(); it != rows.end(); ++it) {
            const auto& object = it->second;
            // Rows are spread over the heap: a filter's reads of the rows a
            // little ahead are on their way while this one is tested.
            if (const ManagedObject* next = where ? it.ahead(kRowsAhead) : nullptr)
                next->prefetchRow();
            if (object->isDeleted())
                continue;
            if (!where || where(static_cast<const T&>(*object)))
                take(static_cast<T&>(*object));
        }
    }
    // The rows whose values kept beside them (EntityDescription::
    // keptBesideRows) pass where, handed to take with those values, in row
    // order: where reads the kept values only, and a row it turns down is
    // not read at all.
    template <class T>
    void fetchEachKept(const std::function<bool(const KeptValues&)>& where,
                       const std::function<void(T&, const KeptValues&)>& take) const
    {
        const int ei = m_model.entityIndex(T::entityName());
        needs(ei);
        const RowTable& rows = m_tables[ei].rows;
        Q_ASSERT(rows.keepsColumns());
        rows.forEachKept([&](ManagedObject& row, const KeptValues& kept) {
            if (where(kept))
                take(static_cast<T&>(row), kept);
        });
    }
    // At least as many as fetch can give.
    template <class T>
    size_t rowCount() const
    {
        const int ei = m_model.entityIndex(T::entityName());
        needs(ei);
        return m_tables[ei].rows.size();
    }
    std::shared_ptr<ManagedObject> objectWithRowId(int entity, qint64 rowId) const;

    // The drafts of an entity in every open draft set, for work that must
    // reach the editors' unsaved rows too (a change of the cipher's key).
    template <class T>
    std::vector<std::shared_ptr<T>> drafts() const
    {
        std::vector<std::shared_ptr<T>> out;
        for (const DraftSet* set : m_draftSets)
            for (const auto& draft : set->objects())
                if (draft->entity().name == T::entityName())
                    out.push_back(std::static_pointer_cast<T>(draft));
        return out;
    }

    // Test seam: called before each statement of a save with its ordinal.
    void setSaveStepHook(std::function<void(int)> hook) { m_saveStepHook = std::move(hook); }

private:
    friend class ManagedObject;
    friend class DraftSet;

    static constexpr size_t kRowsAhead = 16;

    struct Table
    {
        RowTable rows;
        qint64 nextRowId = 1;
        // per to-one relation: partner row id -> child row ids, rising
        std::vector<std::unordered_map<qint64, std::vector<qint64>>> children;
    };

    // Before a row is changed, deleted or made inside a change: keeps what
    // it was, once per change, so a failed change can be undone.
    void willChange(ManagedObject* object, bool made = false);
    void undoChange();
    // attribute: the value that changed, or -1 for a link.
    void noteChanged(ManagedObject* object, int attribute);
    void relink(ManagedObject* child, int relation, qint64 from, qint64 to);
    std::vector<std::shared_ptr<ManagedObject>> children(const ManagedObject* parent, int toMany) const;
    std::shared_ptr<ManagedObject> made(int entity, qint64 rowId);
    std::shared_ptr<ManagedObject> blank(int entity);
    std::shared_ptr<ManagedObject> makeDraft(const QString& entity);
    void adoptDraft(DraftSet* set, const std::shared_ptr<ManagedObject>& draft);
    void returnAdoptedDrafts();
    void forgetDraftSet(DraftSet* set);
    void forget(ManagedObject* object);
    void rebuildChildIndex();
    // The rows save() writes, in no order; each knows its place in the list.
    void markDirty(ManagedObject* object);
    void unmarkDirty(ManagedObject* object);
    std::vector<ManagedObject*> dirtyInOrder() const;
    bool writePending(const std::vector<ManagedObject*>& pending, QString* error);
    bool loadRows(const std::vector<int>& entities, QString* error);
    // Loads the rows not loaded yet when entity (or, at -1, any entity) is
    // one of them. Reads that fill the context in are not changes to it.
    void needs(int entity) const
    {
        if (m_restPending && (entity < 0 || !m_loaded[entity]))
            const_cast<ManagedObjectContext*>(this)->loadRest();
    }
    void loadRest();
    void dropRows(Table& table);

    const ManagedObjectModel& m_model;
    std::unique_ptr<SqliteStore> m_store;
    std::vector<Table> m_tables;
    std::vector<bool> m_loaded; // per entity
    bool m_restPending = false;
    std::function<void(const QString&)> m_lateLoadFailure;
    QObject m_checkReceiver; // where damage found on the check's thread is told
    // A pending row with its place in write order, kept here so that
    // ordering them reads no row.
    struct Pending
    {
        int entity;
        qint64 rowId;
        ManagedObject* object;
    };
    std::vector<Pending> m_dirty;

    struct Adoption
    {
        std::shared_ptr<ManagedObject> object;
        DraftSet* set;
        RowValues values;
        RowLinks links;
    };
    std::set<DraftSet*> m_draftSets;
    DraftSet* m_insertTarget = nullptr;
    std::vector<Adoption> m_adopted;
    void returnAdoptedDraft(Adoption& adoption);
    std::function<void(int)> m_saveStepHook;

    // A row as it was before the running change first touched it.
    struct Before
    {
        std::shared_ptr<ManagedObject> object;
        bool made = false;
        bool dirty = false;
        bool deleted = false;
        bool changed = false;
        bool hasSnapshot = false;
        RowValues values;
        std::vector<std::pair<int, QVariant>> savedValues;
        RowLinks links, savedLinks;
    };
    int m_changeDepth = 0;
    std::vector<Before> m_journal;
    std::set<const ManagedObject*> m_journaled;
};

} // namespace platform
