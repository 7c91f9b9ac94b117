/*
 * Wires up the parts one sync pass shares and owns its save step. The cipher gets its two session
 * values once, at construction, and the writers and merge rules reach each other through this
 * context.
 */
#include "sync/PassContext.h"

#include "core/AppCore.h"
#include "platform/cloud/CloudDatastore.h"

#include <QtDebug>

PassContext::PassContext(AppCore& core, platform::CloudDatastore& datastore)
    : m_core(core)
    , m_datastore(datastore)
    , m_cipher(core.session().Tarnel(), core.session().privatePassword())
    , m_rows(*core.store().managedObjectContext())
    , m_records(*this)
    , m_rowWriter(*this)
    , m_merge(*this)
{
}

platform::CloudTable PassContext::table(const SyncKind& kind)
{
    return m_datastore.table(kind.table);
}

bool PassContext::commit()
{
    // Once a save has failed the flag stays set, so later calls return false without saving again.
    if (m_failed)
        return false;
    auto* context = m_core.store().managedObjectContext();
    QString error;
    if (context->save(&error))
        return true;
    qWarning("sync: the store refused a save (%s); the pass stops", qPrintable(error));
    context->rollback();
    m_failed = true;
    return false;
}
