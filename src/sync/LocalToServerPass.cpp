/*
 * Sends local rows up, either one changed row or the rows of all kinds. Each row passes the
 * filters in push, then is merged with its record, sent as a new record, or removed when it is a
 * tombstone the service has no record of. One commit closes the pass, also after a failure has cut
 * the loop short.
 */
#include "sync/LocalToServerPass.h"

#include "core/AppCore.h"
#include "core/model/SyncRecord.h"
#include "sync/PassContext.h"

#include <QtDebug>

namespace {

// The attribute a row of the kind cannot go up without, besides its parent uuid.
QString requiredName(const SyncKind& kind)
{
    switch (kind.id) {
    case SyncKind::Group:
        return QStringLiteral("groupName");
    case SyncKind::Category:
        return QStringLiteral("categoryName");
    case SyncKind::TemplateField:
        return QStringLiteral("cateName");
    case SyncKind::ItemField:
        return QStringLiteral("propertyName");
    // These have no required name, so the empty result below makes isBroken check only their
    // parent uuid.
    case SyncKind::Item:
    case SyncKind::Image:
        break;
    }
    return {};
}

} // namespace

bool LocalToServerPass::run(const std::shared_ptr<platform::ManagedObject>& row)
{
    std::vector<std::pair<const SyncKind*, std::shared_ptr<SyncRecord>>> work;
    if (row) {
        if (const SyncKind* kind = SyncKind::forRow(*row))
            work.emplace_back(kind, std::static_pointer_cast<SyncRecord>(row));
    } else {
        // Children before their parents: removing a sent parent takes its
        // children along, so their tombstones must have gone up first.
        const auto& kinds = SyncKind::all();
        for (auto it = kinds.rbegin(); it != kinds.rend(); ++it) {
            const SyncKind* kind = *it;
            for (const auto& object : m_pass.core().database().getDataArray_TableName_searchSubPre(kind->entity))
                work.emplace_back(kind, std::static_pointer_cast<SyncRecord>(object));
        }
    }
    bool changed = false;
    for (const auto& [kind, each] : work) {
        if (m_pass.failed())
            break;
        // An earlier removal may have taken it along.
        if (each->isGone() || each->isDeleted())
            continue;
        // push() stands on the left so that it runs for every row reached; the other way round,
        // the first change would short-circuit the rest.
        changed = push(*kind, each) || changed;
    }
    m_pass.commit();
    return changed;
}

bool LocalToServerPass::push(const SyncKind& kind, const std::shared_ptr<SyncRecord>& row)
{
    // isBroken comes last because it can remove the row and logs what it rejects; an editor's
    // working copy, which has no parent uuid, must be let through quietly before that.
    if (LocalRows::isWorkingCopy(kind, *row) || LocalRows::isBuiltIn(kind, *row) || isBroken(kind, row))
        return false;
    auto table = m_pass.table(kind);
    const auto records = table.query({{kind.uuidField(), row->uuid()}});
    if (!records)
        return false; // the copy cannot answer: nothing is taken for "no record"
    // Several records may carry the uuid, so serverOnly() first settles on one, and the row is
    // merged with that.
    if (!records->isEmpty())
        return m_pass.merge().merge(row, m_pass.merge().serverOnly(*records, kind));
    if (row->status() != 0)
        m_pass.rowWriter().remove(row);
    else
        m_pass.records().write(std::nullopt, *row);
    return false;
}

bool LocalToServerPass::isBroken(const SyncKind& kind, const std::shared_ptr<SyncRecord>& row)
{
    const QString name = requiredName(kind);
    const bool nameMissing = !name.isEmpty() && row->value(name).isNull();
    const QString parent = kind.owner ? row->value(QStringLiteral("parentUuid")).toString() : QString();
    const bool parentMissing = kind.owner && parent.isEmpty();
    if (!nameMissing && !parentMissing)
        return false;
    // A non-empty parent rules out parentMissing, so the name must be what is missing here, as the
    // warning says. It also implies that kind.owner is set, which makes the dereference valid. An
    // owner that is a tombstone still counts as found, and the row then stays.
    if (kind.isLeaf && !parent.isEmpty() && !m_pass.rows().owner(*kind.owner, parent)) {
        qWarning("sync: %s %s is removed: it has no name and its owner is gone", qPrintable(kind.entity),
                 qPrintable(row->uuid()));
        m_pass.rowWriter().remove(row);
    } else {
        qWarning("sync: %s %s is not sent: it lacks its %s", qPrintable(kind.entity), qPrintable(row->uuid()),
                 nameMissing ? qPrintable(name) : "parentUuid");
    }
    return true;
}
