/*
 * Keeps the model's rows in memory, one table per entity, and writes the pending ones to the
 * SqliteStore in a single transaction. Edits reach it through willChange() and noteChanged(),
 * which feed two separate records: m_journal, for undoing one performChange(), and m_dirty, the
 * rows the next save() writes. Each table also indexes its rows by the partner they link to, which
 * relink() keeps up to date and rebuildChildIndex() makes anew. An entity's rows must be loaded
 * before its table is used, hence the needs() calls ahead of look-ups.
 */
#include "platform/store/ManagedObjectContext.h"

#include "platform/store/SqliteStore.h"

#include <algorithm>

namespace platform {

ManagedObjectContext::ManagedObjectContext(const ManagedObjectModel& model)
    : m_model(model)
    , m_store(std::make_unique<SqliteStore>(model))
{
    for (const auto& e : m_model.entities()) {
        Table t;
        t.children.resize(e.toOne.size());
        if (!e.keptBesideRows.isEmpty()) {
            QList<int> kept;
            for (const QString& attribute : e.keptBesideRows)
                kept.append(e.attributeIndex(attribute));
            t.rows.keepColumns(e, kept);
        }
        m_tables.push_back(std::move(t));
    }
}

ManagedObjectContext::~ManagedObjectContext()
{
    // Ends the check's thread before anything it may tell goes.
    m_store->close();
    // Drafts are in no table, so their sets empty them. Clearing m_context keeps a set that
    // outlives the context from calling back into it.
    for (DraftSet* set : m_draftSets) {
        set->clear();
        set->m_context = nullptr;
    }
    for (auto& t : m_tables)
        dropRows(t);
}

// Every handle to a row of the table reads as empty from now on.
void ManagedObjectContext::dropRows(Table& table)
{
    for (auto& [id, object] : table.rows) {
        object->m_state = ManagedObject::State::Gone;
        // A handle may outlive the context, so it must not keep a pointer to it.
        object->m_context = nullptr;
    }
    table.rows.clear();
}

bool ManagedObjectContext::isOpen() const
{
    return m_store->isOpen();
}

// Closes the file while the rows stay in memory. Rows still to be loaded are asked for first,
// since they cannot be read afterwards; the open check follows because a failed loadRest() closes
// the store.
bool ManagedObjectContext::releaseFile()
{
    needs(-1);
    if (!m_store->isOpen())
        return false;
    m_store->close();
    return true;
}

bool ManagedObjectContext::reopenFile(const QString& path, QString* error)
{
    return !m_store->isOpen() && m_store->open(path, error);
}

bool ManagedObjectContext::open(const QString& path, QString* error)
{
    return openLoadingFirst(path, {}, error);
}

// Loads the named entities now and leaves the others for loadRest(); with no names, everything is
// loaded at once. When the rows cannot be read, the store is closed again and the tables are
// emptied.
bool ManagedObjectContext::openLoadingFirst(const QString& path, const QStringList& firstEntities,
                                            QString* error)
{
    std::vector<int> now;
    for (int ei = 0; ei < int(m_tables.size()); ++ei)
        if (firstEntities.isEmpty() || firstEntities.contains(m_model.entities()[ei].name))
            now.push_back(ei);
    const bool restLater = int(now.size()) < int(m_tables.size());
    // Damage found while the first rows are in use fails the load of the rest.
    std::function<void()> damageFound;
    if (restLater)
        damageFound = [this] {
            // The call is queued to m_checkReceiver, so it runs from the event loop of that
            // object's thread and not in the middle of whatever found the damage.
            QMetaObject::invokeMethod(&m_checkReceiver, [this] { needs(-1); }, Qt::QueuedConnection);
        };
    if (!m_store->open(path, error, std::move(damageFound)))
        return false;
    m_loaded.assign(m_tables.size(), false);
    m_restPending = restLater;
    if (loadRows(now, error))
        return true;
    m_restPending = false;
    m_store->close();
    for (auto& t : m_tables)
        t.rows.clear();
    return false;
}

bool ManagedObjectContext::fileChecked()
{
    return m_store->fileWhole();
}

void ManagedObjectContext::loadRest()
{
    std::vector<int> rest;
    for (int ei = 0; ei < int(m_tables.size()); ++ei)
        if (!m_loaded[ei])
            rest.push_back(ei);
    // Cleared before the outcome is known, so a failed load of the rest is not started a second
    // time.
    m_restPending = false;
    QString error;
    if (!m_store->fileWhole())
        error = m_store->lastError();
    else if (loadRows(rest, &error))
        return;
    // What was read of the rest is dropped, and nothing more is read or
    // written: saves fail from now on. The rows loaded first stay as they
    // are, since a caller may be going through them.
    m_store->close();
    for (int ei : rest)
        dropRows(m_tables[ei]);
    rebuildChildIndex();
    if (m_lateLoadFailure)
        m_lateLoadFailure(error);
}

bool ManagedObjectContext::loadRows(const std::vector<int>& entities, QString* error)
{
    // A row joins its table once its values are read: the table keeps its
    // values beside it then, while they are fresh in memory.
    const bool loaded = m_store->loadRows(
        entities,
        {[this](int ei, qint64 rowId) {
             auto row = made(ei, rowId);
             row->m_state = ManagedObject::State::Saved;
             return row;
         },
         [this](int ei, std::shared_ptr<ManagedObject> row) {
             const qint64 rowId = row->rowId();
             m_tables[ei].rows.insert(rowId, std::move(row));
         }},
        error);
    if (!loaded)
        return false;
    for (int ei : entities) {
        auto& t = m_tables[ei];
        qint64 used = 0;
        // The store's highest id counts beside the loaded rows: with 12 from the store and 9 as
        // the last loaded id, the next new row gets 13.
        if (!m_store->highestRowId(ei, &used)) {
            if (error)
                *error = m_store->lastError();
            return false;
        }
        // A new row never takes the id of one removed earlier.
        t.nextRowId = std::max(used, t.rows.lastId()) + 1;
        m_loaded[ei] = true;
    }
    rebuildChildIndex();
    return true;
}

// A row object of the entity with no values, held nowhere yet.
std::shared_ptr<ManagedObject> ManagedObjectContext::made(int entity, qint64 rowId)
{
    const auto& e = m_model.entities()[entity];
    auto object = e.make();
    object->m_entity = &e;
    object->m_entityIndex = entity;
    object->m_context = this;
    object->m_rowId = rowId;
    return object;
}

// A new row with its defaults and the next row id, held nowhere yet.
std::shared_ptr<ManagedObject> ManagedObjectContext::blank(int entity)
{
    // Loading sets nextRowId, so it has to come before an id is taken. Drafts draw from the same
    // counter, so an adopted draft cannot clash with a row inserted in the meantime; the id of a
    // dropped one stays unused.
    needs(entity);
    auto object = made(entity, m_tables[entity].nextRowId++);
    const auto& e = object->entity();
    object->m_values.resize(e.attributes.size());
    for (int i = 0; i < e.attributes.size(); ++i)
        if (e.attributes[i].type == AttributeType::Number)
            object->m_values[i] = qint64(0);
    object->m_links.assign(e.toOne.size(), 0);
    return object;
}

std::shared_ptr<ManagedObject> ManagedObjectContext::insertObject(const QString& entity)
{
    if (m_insertTarget)
        return m_insertTarget->insertObject(entity);
    const int ei = m_model.entityIndex(entity);
    if (ei < 0)
        return nullptr;
    auto object = blank(ei);
    m_tables[ei].rows.insert(object->rowId(), object);
    // The row has to be in its table by now, or willChange() would find nothing to journal and a
    // failed change could not take it back.
    willChange(object.get(), true);
    markDirty(object.get());
    return object;
}

// Leaves the draft out of the tables and the pending list; the DraftSet that asked for it holds
// it. Null for an unknown entity.
std::shared_ptr<ManagedObject> ManagedObjectContext::makeDraft(const QString& entity)
{
    const int ei = m_model.entityIndex(entity);
    if (ei < 0)
        return nullptr;
    auto draft = blank(ei);
    draft->m_state = ManagedObject::State::Draft;
    return draft;
}

// Copies the values and links first, so that returnAdoptedDraft() can restore them even after
// later edits. The state changes before willChange() is called, since that passes over drafts.
void ManagedObjectContext::adoptDraft(DraftSet* set, const std::shared_ptr<ManagedObject>& draft)
{
    m_adopted.push_back({draft, set, draft->m_values, draft->m_links});
    draft->m_state = ManagedObject::State::Inserted;
    m_tables[draft->m_entityIndex].rows.insert(draft->rowId(), draft);
    for (int r = 0; r < int(draft->m_links.size()); ++r)
        relink(draft.get(), r, 0, draft->m_links[r]);
    willChange(draft.get(), true);
    markDirty(draft.get());
}

// Takes an adopted draft out of the context and gives it back to its set as
// it was when adopted; without a set it reads as empty.
void ManagedObjectContext::returnAdoptedDraft(Adoption& adoption)
{
    ManagedObject* draft = adoption.object.get();
    if (draft->isGone())
        return;
    for (int r = 0; r < int(draft->m_links.size()); ++r)
        relink(draft, r, draft->m_links[r], 0);
    m_tables[draft->m_entityIndex].rows.erase(draft->rowId());
    unmarkDirty(draft);
    draft->m_values = std::move(adoption.values);
    draft->m_links = std::move(adoption.links);
    draft->m_deleted = false;
    draft->m_changed = false;
    draft->m_hasSnapshot = false;
    draft->m_savedValues.clear();
    draft->m_savedLinks.clear();
    if (adoption.set) {
        draft->m_state = ManagedObject::State::Draft;
        adoption.set->m_drafts.push_back(adoption.object);
    } else {
        DraftSet::makeGone(*draft);
    }
}

// Undoes the adoptions since the last save, latest first.
void ManagedObjectContext::returnAdoptedDrafts()
{
    for (auto it = m_adopted.rbegin(); it != m_adopted.rend(); ++it)
        returnAdoptedDraft(*it);
    m_adopted.clear();
}

// Called as a set goes. A draft adopted from it stays a pending insert, but a rollback can no
// longer give it back and makes it read as empty instead.
void ManagedObjectContext::forgetDraftSet(DraftSet* set)
{
    m_draftSets.erase(set);
    if (m_insertTarget == set)
        m_insertTarget = nullptr;
    for (auto& adoption : m_adopted)
        if (adoption.set == set)
            adoption.set = nullptr;
}

// Only marks a row of the context: it stays in its table, passed over by objects() and children(),
// until a save removes it or a rollback clears the mark. A draft is dropped from its set at once.
void ManagedObjectContext::deleteObject(const std::shared_ptr<ManagedObject>& object)
{
    if (object && object->m_context == this && object->isDraft() && object->m_draftSet) {
        object->m_draftSet->drop(object);
        return;
    }
    if (!object || object->m_context != this || object->isGone() || object->m_deleted)
        return;
    // Saving a deletion unlinks the rows that point at the deleted one.
    needs(-1);
    willChange(object.get());
    object->m_deleted = true;
    m_tables[object->m_entityIndex].rows.keep(*object);
    markDirty(object.get());
}

// Journals a row as it was before the running performChange() first touched it. Later calls for
// the same row add nothing, so a row made and then edited has one entry, and undoing that entry
// takes the row away.
void ManagedObjectContext::willChange(ManagedObject* object, bool made)
{
    // A draft is no row of the context until it is adopted.
    if (m_changeDepth == 0 || object->isDraft() || !m_journaled.insert(object).second)
        return;
    const auto* held = m_tables[object->m_entityIndex].rows.find(object->rowId());
    if (!held)
        return;
    Before before;
    before.object = *held;
    before.made = made;
    if (!made) {
        before.dirty = object->m_pendingAt >= 0;
        before.deleted = object->m_deleted;
        before.changed = object->m_changed;
        before.hasSnapshot = object->m_hasSnapshot;
        before.values = object->m_values;
        before.savedValues = object->m_savedValues;
        before.links = object->m_links;
        before.savedLinks = object->m_savedLinks;
    }
    m_journal.push_back(std::move(before));
}

// Returns the journaled rows to their state before the change, which need not be the saved one: a
// row edited earlier and still unsaved keeps that edit and stays pending.
void ManagedObjectContext::undoChange()
{
    for (Before& before : m_journal) {
        ManagedObject* o = before.object.get();
        if (o->isGone())
            continue;
        if (before.made) {
            // An adopted draft goes back to its editor; a new row goes.
            const auto adopted = std::find_if(m_adopted.begin(), m_adopted.end(),
                                              [o](const Adoption& a) { return a.object.get() == o; });
            if (adopted != m_adopted.end()) {
                returnAdoptedDraft(*adopted);
                m_adopted.erase(adopted);
            } else {
                forget(o);
            }
            continue;
        }
        o->m_deleted = before.deleted;
        o->m_changed = before.changed;
        o->m_hasSnapshot = before.hasSnapshot;
        o->m_values = std::move(before.values);
        o->m_savedValues = std::move(before.savedValues);
        o->m_links = std::move(before.links);
        o->m_savedLinks = std::move(before.savedLinks);
        m_tables[o->m_entityIndex].rows.keep(*o);
        if (before.dirty)
            markDirty(o);
        else
            unmarkDirty(o);
    }
    m_journal.clear();
    m_journaled.clear();
    // The links were put back without relink(), so the index is built again.
    rebuildChildIndex();
}

// Runs the body and saves once at the end. A nested call, or a save() inside the body, returns
// true without writing, so only the outermost result tells whether the data reached the file. That
// save also writes rows that were pending before; if it fails, the body's changes are undone and
// the earlier ones stay pending.
bool ManagedObjectContext::performChange(const std::function<void()>& body, QString* error)
{
    ++m_changeDepth;
    if (body)
        body();
    if (--m_changeDepth > 0)
        return true;
    // A change that touched no row has nothing to write.
    const bool saved = m_journal.empty() || save(error);
    if (saved) {
        m_journal.clear();
        m_journaled.clear();
    } else {
        undoChange();
    }
    return saved;
}

void ManagedObjectContext::markDirty(ManagedObject* object)
{
    if (object->m_pendingAt >= 0)
        return;
    object->m_pendingAt = int(m_dirty.size());
    m_dirty.push_back({object->m_entityIndex, object->rowId(), object});
}

// The last pending row takes the place of the one leaving.
void ManagedObjectContext::unmarkDirty(ManagedObject* object)
{
    const int at = object->m_pendingAt;
    if (at < 0)
        return;
    // With rows A, B and C at 0, 1 and 2, taking out A moves C to 0 and leaves B alone. When the
    // last row leaves, it is moved onto itself, which is why its own place is reset at the end.
    m_dirty[at] = m_dirty.back();
    m_dirty[at].object->m_pendingAt = at;
    m_dirty.pop_back();
    object->m_pendingAt = -1;
}

void ManagedObjectContext::noteChanged(ManagedObject* object, int attribute)
{
    object->m_changed = true;
    markDirty(object);
    if (attribute >= 0)
        m_tables[object->m_entityIndex].rows.keep(*object, attribute);
}

// Moves a child in the index from one partner to another; 0 on either side means none. The ids
// under a partner stay sorted and free of duplicates: adding 7 to 3 and 12 gives 3, 7, 12.
void ManagedObjectContext::relink(ManagedObject* child, int relation, qint64 from, qint64 to)
{
    auto& index = m_tables[child->m_entityIndex].children[relation];
    const qint64 id = child->rowId();
    if (from) {
        auto it = index.find(from);
        if (it != index.end()) {
            auto& ids = it->second;
            const auto at = std::lower_bound(ids.begin(), ids.end(), id);
            if (at != ids.end() && *at == id)
                ids.erase(at);
            if (ids.empty())
                index.erase(it);
        }
    }
    if (to) {
        auto& ids = index[to];
        const auto at = std::lower_bound(ids.begin(), ids.end(), id);
        if (at == ids.end() || *at != id)
            ids.insert(at, id);
    }
}

void ManagedObjectContext::rebuildChildIndex()
{
    for (auto& t : m_tables) {
        for (auto& index : t.children)
            index.clear();
        // The lists come out sorted only if the table gives its rows by ascending id; relink()
        // uses a binary search on them and relies on that order.
        for (auto& [id, object] : t.rows)
            for (int r = 0; r < int(object->m_links.size()); ++r)
                if (object->m_links[r])
                    t.children[r][object->m_links[r]].push_back(id);
    }
}

std::vector<std::shared_ptr<ManagedObject>> ManagedObjectContext::children(const ManagedObject* parent,
                                                                           int toMany) const
{
    // The parent stores nothing about its children. They are found through the inverse to-one link
    // of the destination entity, so the model must name both correctly.
    const auto& rel = parent->entity().toMany[toMany];
    const int childEntity = m_model.entityIndex(rel.destination);
    const int link = m_model.entities()[childEntity].toOneIndex(rel.inverse);
    needs(childEntity);
    const auto& table = m_tables[childEntity];
    std::vector<std::shared_ptr<ManagedObject>> out;
    auto it = table.children[link].find(parent->rowId());
    if (it == table.children[link].end())
        return out;
    out.reserve(it->second.size());
    for (qint64 id : it->second) {
        // A child marked deleted keeps its index entry until the save, so it is passed over here.
        const auto* row = table.rows.find(id);
        if (row && !(*row)->isDeleted())
            out.push_back(*row);
    }
    return out;
}

// Also finds rows marked deleted, unlike objects() and children(); drafts are in no table and are
// not found.
std::shared_ptr<ManagedObject> ManagedObjectContext::objectWithRowId(int entity, qint64 rowId) const
{
    if (entity < 0 || entity >= int(m_tables.size()))
        return nullptr;
    needs(entity);
    const auto* row = m_tables[entity].rows.find(rowId);
    return row ? *row : nullptr;
}

std::vector<std::shared_ptr<ManagedObject>> ManagedObjectContext::objects(const QString& entity) const
{
    std::vector<std::shared_ptr<ManagedObject>> out;
    const int ei = m_model.entityIndex(entity);
    if (ei < 0)
        return out;
    needs(ei);
    for (const auto& [id, object] : m_tables[ei].rows)
        if (!object->isDeleted())
            out.push_back(object);
    return out;
}

std::vector<ManagedObject*> ManagedObjectContext::dirtyInOrder() const
{
    // By entity, then by row id. Rows are mostly marked in row order, one
    // entity after another: a run already in order is not sorted again.
    std::vector<size_t> start(m_tables.size() + 1, 0);
    // Counts are kept one place up so that the running sum turns them into starts. With 2, 0 and 3
    // pending rows in three entities, start becomes 0, 2, 2, 5, and the third entity fills places
    // 2 to 4.
    for (const Pending& p : m_dirty)
        ++start[p.entity + 1];
    for (size_t e = 1; e < start.size(); ++e)
        start[e] += start[e - 1];
    std::vector<Pending> byEntity(m_dirty.size());
    std::vector<size_t> next(start.begin(), start.end() - 1);
    for (const Pending& p : m_dirty)
        byEntity[next[p.entity]++] = p;
    const auto byRowId = [](const Pending& a, const Pending& b) { return a.rowId < b.rowId; };
    for (size_t e = 0; e + 1 < start.size(); ++e) {
        const auto from = byEntity.begin() + start[e], to = byEntity.begin() + start[e + 1];
        if (!std::is_sorted(from, to, byRowId))
            std::sort(from, to, byRowId);
    }
    std::vector<ManagedObject*> out;
    out.reserve(byEntity.size());
    for (const Pending& p : byEntity)
        out.push_back(p.object);
    return out;
}

// Writes the rows inside the transaction that save() opened and stops at the first failure, which
// save() answers with a rollback of the file. The step hook gets a number, counting from 0, before
// each row.
bool ManagedObjectContext::writePending(const std::vector<ManagedObject*>& pending, QString* error)
{
    int ordinal = 0;
    auto stepHook = [&] {
        if (m_saveStepHook)
            m_saveStepHook(ordinal++);
    };
    auto failed = [&] {
        if (error)
            *error = m_store->lastError();
        return false;
    };
    for (ManagedObject* o : pending) {
        bool ok = true;
        stepHook();
        // Deletion is looked at first, or a row made and deleted before any save would be
        // inserted. Such a row is not in the file, so nothing is removed for it.
        if (o->m_deleted) {
            if (o->m_state == ManagedObject::State::Saved)
                ok = m_store->remove(o->m_entityIndex, o->rowId());
        } else if (o->m_state == ManagedObject::State::Inserted) {
            ok = m_store->insert(*o);
        } else if (o->m_changed) {
            ok = m_store->update(*o);
        }
        if (!ok)
            return failed();
    }
    // Rows that point at a removed one, or at one made and removed before it
    // was ever saved, point at nothing; once every row is written, so that
    // none written later brings such a link back.
    for (ManagedObject* o : pending) {
        if (!o->m_deleted)
            continue;
        for (const auto& rel : o->entity().toMany) {
            const int childEntity = m_model.entityIndex(rel.destination);
            const int link = m_model.entities()[childEntity].toOneIndex(rel.inverse);
            if (!m_store->clearLinks(childEntity, link, o->rowId()))
                return failed();
        }
    }
    return true;
}

// On failure the file is rolled back while the rows in memory keep their changes and pending
// marks, so a later save can try again. Memory is brought in line only after the commit.
bool ManagedObjectContext::save(QString* error)
{
    if (m_changeDepth > 0)
        return true;
    if (!m_store->isOpen()) {
        if (error)
            *error = m_store->lastError();
        return false;
    }
    if (m_dirty.empty())
        return true;
    if (!m_store->begin()) {
        if (error)
            *error = m_store->lastError();
        return false;
    }
    const auto written = dirtyInOrder();
    if (!writePending(written, error) || !m_store->commit()) {
        if (error && error->isEmpty())
            *error = m_store->lastError();
        m_store->rollback();
        return false;
    }

    m_dirty.clear();
    // Once saved, an adopted draft is an ordinary row, which a rollback no longer returns to its
    // set.
    for (auto& adoption : m_adopted)
        adoption.object->m_draftSet = nullptr;
    m_adopted.clear();
    std::vector<ManagedObject*> removed;
    for (ManagedObject* o : written) {
        o->m_pendingAt = -1;
        if (o->m_deleted) {
            removed.push_back(o);
            continue;
        }
        o->m_state = ManagedObject::State::Saved;
        o->m_changed = false;
        o->m_hasSnapshot = false;
        o->m_savedValues.clear();
        o->m_savedLinks.clear();
    }
    for (ManagedObject* o : removed) {
        // Does in memory what clearLinks() was called for in the file: the children lose their
        // link but are not marked pending, as there is nothing more to write.
        for (const auto& rel : o->entity().toMany) {
            const int childEntity = m_model.entityIndex(rel.destination);
            const int link = m_model.entities()[childEntity].toOneIndex(rel.inverse);
            auto& index = m_tables[childEntity].children[link];
            auto it = index.find(o->rowId());
            if (it == index.end())
                continue;
            for (qint64 childId : it->second)
                if (auto child = objectWithRowId(childEntity, childId)) {
                    child->m_links[link] = 0;
                    if (child->m_hasSnapshot)
                        child->m_savedLinks[link] = 0;
                }
            index.erase(it);
        }
        forget(o);
    }
    return true;
}

// Takes a row out of the context; its handles read as empty from now on.
void ManagedObjectContext::forget(ManagedObject* object)
{
    auto& t = m_tables[object->m_entityIndex];
    for (int r = 0; r < int(object->m_links.size()); ++r)
        relink(object, r, object->m_links[r], 0);
    object->m_state = ManagedObject::State::Gone;
    object->m_values.clear();
    object->m_savedValues.clear();
    object->m_links.clear();
    object->m_savedLinks.clear();
    unmarkDirty(object);
    // This comes last, since the table may hold the only reference left, and the object would then
    // be destroyed here.
    t.rows.erase(object->rowId());
}

void ManagedObjectContext::rollback()
{
    // A change running now starts again from the saved state.
    m_journal.clear();
    m_journaled.clear();
    // Adopted drafts are pending inserts as well, so they go back to their sets first; the loop
    // below would make them gone.
    returnAdoptedDrafts();
    const auto pending = dirtyInOrder();
    m_dirty.clear();
    for (ManagedObject* o : pending) {
        // The pending list is already empty, so the place is reset before forget(), whose
        // unmarkDirty() would otherwise index into it.
        o->m_pendingAt = -1;
        if (o->m_state == ManagedObject::State::Inserted) {
            forget(o);
            continue;
        }
        o->m_deleted = false;
        o->m_changed = false;
        if (o->m_hasSnapshot) {
            for (auto& [attribute, value] : o->m_savedValues)
                o->m_values[attribute] = std::move(value);
            o->m_links = std::move(o->m_savedLinks);
            o->m_savedValues.clear();
            o->m_savedLinks.clear();
            o->m_hasSnapshot = false;
        }
        m_tables[o->m_entityIndex].rows.keep(*o);
    }
    rebuildChildIndex();
}

bool ManagedObjectContext::purgeFreedSpace()
{
    // Rows not loaded yet are asked for before the checkpoint, whose result is passed on.
    needs(-1);
    return m_store->checkpoint();
}

} // namespace platform
