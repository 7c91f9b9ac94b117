/*
 * Brings record values into local rows and removes rows through the app's shared delete
 * operations. Values are first collected in full, so a record that cannot be decrypted changes
 * nothing; then they are set on the given or a new row, and the relations are looked up from the
 * parent uuids just set. Refreshing compares before it writes. Removing a category also sends up
 * tombstones for items the delete left behind, and a removal that goes ahead ends in a commit.
 */
#include "sync/RowWriter.h"

#include "core/AppCore.h"
#include "core/model/Category_Plinvo.h"
#include "core/model/Group.h"
#include "core/model/Logimage.h"
#include "core/model/Logitem.h"
#include "core/model/Logproperty.h"
#include "sync/PassContext.h"
#include "sync/RecordValues.h"

#include <QtDebug>

namespace {

using Type = RecordField::Type;

QVariant orNull(const QString& text)
{
    return text.isNull() ? QVariant() : QVariant(text);
}

// No value, however the store or the record holds its absence.
bool isAbsent(const QVariant& value)
{
    if (const QString* text = platform::heldText(value))
        return text->isNull();
    if (const QByteArray* data = platform::heldData(value))
        return data->isNull();
    if (value.typeId() == QMetaType::QDateTime)
        return !value.toDateTime().isValid();
    return !value.isValid();
}

// Whether the row already holds what the record brings for the field. An
// empty text and no text at all are one nothing for a sealed text: both go
// up as the cipher's empty text, which comes back as the empty text.
bool holds(const RecordField& field, const QVariant& current, const QVariant& incoming)
{
    if (isAbsent(current) && isAbsent(incoming))
        return true;
    // A row without a text and a record with an empty one fail the first check, as only one side
    // is absent; for a sealed field this line makes them equal, so refresh does not rewrite the
    // row on each pass.
    if (field.type == Type::SealedText && current.toString().isEmpty() && incoming.toString().isEmpty())
        return true;
    return current == incoming;
}

} // namespace

// Collects one value per field in the order of kind.fields, which refresh relies on to pair them
// by index. A single unreadable value gives up the whole record.
std::optional<RowWriter::Values> RowWriter::valuesOf(const SyncKind& kind, const platform::CloudRecord& record)
{
    Values values;
    for (const RecordField& field : kind.fields) {
        QVariant value;
        switch (field.type) {
        case Type::Text:
            value = orNull(RecordValues::text(record, field.name));
            break;
        case Type::Number:
            value = RecordValues::number(record, field.name).value_or(0);
            break;
        case Type::Time: {
            const QDateTime when = RecordValues::time(record, field.name);
            value = when.isValid() ? QVariant(when) : QVariant();
            break;
        }
        case Type::SealedText:
        case Type::SealedPicture: {
            const QString cloud = RecordValues::text(record, field.name);
            bool readable = true;
            if (field.type == Type::SealedText) {
                const auto local = m_pass.cipher().textToLocal(cloud);
                // An empty optional means the value does not decrypt; a null text inside it is
                // only a missing value and is taken in.
                readable = local.has_value();
                value = orNull(local.value_or(QString()));
            } else {
                const auto local = m_pass.cipher().pictureToLocal(cloud);
                readable = local.has_value();
                value = local && !local->isNull() ? QVariant(*local) : QVariant();
            }
            if (!readable) {
                qWarning("sync: %s %s is not taken in: a value does not decrypt", qPrintable(kind.entity),
                         qPrintable(RecordValues::text(record, kind.uuidField())));
                return std::nullopt;
            }
            break;
        }
        }
        values.append({field.attribute, value});
    }
    return values;
}

std::shared_ptr<SyncRecord> RowWriter::write(const std::shared_ptr<SyncRecord>& row, const SyncKind& kind,
                                             const platform::CloudRecord& record)
{
    // Read before a row is inserted, so an undecryptable record leaves no half-filled new row.
    const auto values = valuesOf(kind, record);
    if (!values)
        return nullptr;
    std::shared_ptr<SyncRecord> target = row;
    if (!target) {
        auto* context = m_pass.core().store().managedObjectContext();
        target = std::static_pointer_cast<SyncRecord>(context->insertObject(kind.entity));
        if (kind.hasBuiltIns())
            target->setValue(QStringLiteral("isDefault"), qint64(0));
        if (kind.id == SyncKind::Category)
            target->setValue(QStringLiteral("string1"), QStringLiteral("OTHERS"));
        target->setUuid(RecordValues::text(record, kind.uuidField()));
        // Registered at once so that children written later in the pass can find this row as their
        // owner.
        m_pass.rows().add(kind, target);
    }
    for (const auto& [attribute, value] : *values)
        target->setValue(attribute, value);
    // Must follow the values, since the parent uuids are read from the row.
    setRelations(*target, kind);
    return target;
}

bool RowWriter::refresh(const std::shared_ptr<SyncRecord>& row, const SyncKind& kind,
                        const platform::CloudRecord& record)
{
    const auto values = valuesOf(kind, record);
    if (!values)
        return false;
    // The values come in the order of the kind's fields.
    bool differs = false;
    for (qsizetype i = 0; i < values->size() && !differs; ++i) {
        const auto& [attribute, incoming] = values->at(i);
        differs = !holds(kind.fields.at(i), row->value(attribute), incoming);
    }
    // A row that already matches is left untouched and reports false, so equal times alone do not
    // count as a local change.
    return differs && write(row, kind, record) != nullptr;
}

void RowWriter::setRelations(SyncRecord& row, const SyncKind& kind)
{
    if (kind.owner) {
        const auto owner = m_pass.rows().owner(*kind.owner, row.value(QStringLiteral("parentUuid")).toString());
        row.setToOne(row.entity().toOneIndex(kind.ownerRelation), owner);
    }
    // An item's group is found by a second uuid, apart from the owner relation above.
    if (kind.id == SyncKind::Item) {
        auto& item = static_cast<Logitem&>(row);
        item.setGroup(m_pass.rows().owner(SyncKind::of(SyncKind::Group), item.parentUuid2()));
    }
}

void RowWriter::remove(const std::shared_ptr<SyncRecord>& row)
{
    const SyncKind* kind = SyncKind::forRow(*row);
    if (!kind || row->isGone() || row->isDeleted())
        return;
    AppCore& core = m_pass.core();
    // Without a time the shared deletes remove the row instead of keeping a tombstone.
    row->setAccessDate(QDateTime());
    switch (kind->id) {
    case SyncKind::Group:
        core.groups().doDeleteGroup(std::static_pointer_cast<Group>(row), 0);
        break;
    case SyncKind::Category: {
        const auto category = std::static_pointer_cast<Category_Plinvo>(row);
        // The items are listed before the delete so that the loop below can still reach them
        // afterwards.
        const auto items = category->logitems();
        core.categories().doDeleteCategroy(category);
        // An item sent from here alone is a tombstone now: no other device
        // may keep its record live.
        for (const auto& item : items) {
            if (!item->isGone() && !item->isDeleted() && item->status() != 0)
                sendTombstone(item);
        }
        break;
    }
    case SyncKind::Item:
        core.items().doDeleteLogitem(std::static_pointer_cast<Logitem>(row));
        break;
    case SyncKind::Image:
        core.items().doDeleteLogImage(std::static_pointer_cast<Logimage>(row));
        break;
    case SyncKind::TemplateField:
    case SyncKind::ItemField:
        core.database().deleleTAbleCell(row);
        break;
    }
    // Saves at once; on failure the store is rolled back and failed() tells the caller to stop.
    m_pass.commit();
}

// Sends the deletion of an item and of its fields and pictures to their records, then removes the
// item for good. The call back into remove ends there, because its item branch does not come here
// again.
void RowWriter::sendTombstone(const std::shared_ptr<Logitem>& item)
{
    std::vector<std::shared_ptr<SyncRecord>> tombstones;
    for (const auto& field : item->logpropertys())
        tombstones.push_back(field);
    for (const auto& image : item->logimages())
        tombstones.push_back(image);
    tombstones.push_back(item);
    for (const auto& row : tombstones) {
        // Live or vanished rows are passed over, and nothing is sent after a failed save.
        if (row->status() == 0 || row->isGone() || m_pass.failed())
            continue;
        const SyncKind& kind = *SyncKind::forRow(*row);
        const auto records = m_pass.table(kind).query({{kind.uuidField(), row->uuid()}});
        // A record is rewritten only if it exists and is still live; none is inserted for a row
        // without one.
        if (records && !records->isEmpty() && !MergeRules::isTombstone(kind, records->first()))
            m_pass.records().write(records->first(), *row);
    }
    remove(item);
}
