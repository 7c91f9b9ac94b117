/*
 * Passes a chosen group on to the category overview, and drops the choice silently if that
 * overview has been destroyed meanwhile.
 */
#include "app/GroupChoiceForwarder.h"

#include "browse/CateShowItemControllerBase.h"

GroupChoiceForwarder::GroupChoiceForwarder(CateShowItemControllerBase* overview, QObject* parent)
    : QObject(parent)
    , m_overview(overview)
{
}

void GroupChoiceForwarder::doSaveGroupDelegate(const std::shared_ptr<Group>& group, qint64 kind)
{
    if (m_overview)
        m_overview->doSaveGroupDelegate(group, kind);
}
