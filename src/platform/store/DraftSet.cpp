/*
 * Keeps the drafts of an editor and hands them to a context. The context makes each draft and
 * gives it a row id; a draft leaves the set by drop(), clear() or adopt(). The set and its context
 * know each other, and whichever goes first cuts the tie, so m_context is null once the context
 * has gone.
 */
#include "platform/store/DraftSet.h"

#include "platform/store/ManagedObjectContext.h"

#include <algorithm>

namespace platform {

DraftSet::DraftSet(ManagedObjectContext& context)
    : m_context(&context)
{
    m_context->m_draftSets.insert(this);
}

DraftSet::~DraftSet()
{
    clear();
    if (m_context)
        m_context->forgetDraftSet(this);
}

std::shared_ptr<ManagedObject> DraftSet::insertObject(const QString& entity)
{
    if (!m_context)
        return nullptr;
    auto draft = m_context->makeDraft(entity);
    if (!draft)
        return nullptr;
    draft->m_draftSet = this;
    m_drafts.push_back(draft);
    return draft;
}

bool DraftSet::contains(const ManagedObject* object) const
{
    // An adopted draft keeps its m_draftSet until the save, so the state is asked as well.
    return object && object->m_draftSet == this && object->isDraft();
}

void DraftSet::makeGone(ManagedObject& object)
{
    object.m_state = ManagedObject::State::Gone;
    object.m_draftSet = nullptr;
    object.m_values.clear();
    object.m_links.clear();
}

void DraftSet::drop(const std::shared_ptr<ManagedObject>& draft)
{
    if (!draft || !contains(draft.get()))
        return;
    std::erase(m_drafts, draft);
    makeGone(*draft);
}

void DraftSet::clear()
{
    for (const auto& draft : m_drafts)
        makeGone(*draft);
    m_drafts.clear();
}

bool DraftSet::adopt(const std::shared_ptr<ManagedObject>& draft)
{
    if (!m_context || !draft || !contains(draft.get()))
        return false;
    std::erase(m_drafts, draft);
    m_context->adoptDraft(this, draft);
    return true;
}

// Captures nest: each remembers the target before it, so they must end in the reverse order of
// their start.
DraftSet::Capture::Capture(DraftSet& set)
    : m_set(set)
    , m_previous(set.m_context ? set.m_context->m_insertTarget : nullptr)
{
    if (m_set.m_context)
        m_set.m_context->m_insertTarget = &m_set;
}

DraftSet::Capture::~Capture()
{
    if (m_set.m_context)
        m_set.m_context->m_insertTarget = m_previous;
}

} // namespace platform
