/*
 * Sends a local row up by building a full set of field values and then writing it over an existing
 * record or inserting it as a new one. Sealed values are converted first and kept aside, plain
 * ones are read afterwards, and both go through the nil marker. The row itself is changed only by
 * the stamp.
 */
#include "sync/RecordWriter.h"

#include "core/model/SyncRecord.h"
#include "platform/app/Clock.h"
#include "sync/NilMarker.h"
#include "sync/PassContext.h"

#include <QtDebug>

using platform::CloudValue;

namespace {

using Type = RecordField::Type;

std::optional<CloudValue> plainValue(const RecordField& field, const SyncRecord& row)
{
    const QVariant value = row.value(field.attribute);
    switch (field.type) {
    case Type::Text:
        return value.isNull() ? std::nullopt : std::optional(CloudValue(value.toString()));
    case Type::Number:
        // A missing number goes up as 0, not as the marker.
        return CloudValue(value.toLongLong());
    case Type::Time:
        return value.toDateTime().isValid() ? std::optional(CloudValue(value.toDateTime())) : std::nullopt;
    case Type::SealedText:
    case Type::SealedPicture:
        break;
    }
    // Reached for a tombstone's picture, which has no sealed value, so the marker is written in
    // its place.
    return std::nullopt;
}

} // namespace

bool RecordWriter::write(const std::optional<platform::CloudRecord>& record, SyncRecord& row)
{
    const SyncKind* kind = SyncKind::forRow(row);
    // A built-in row counts as success though nothing is sent; only an unknown kind gives false
    // here.
    if (!kind || LocalRows::isBuiltIn(*kind, row))
        return kind != nullptr;

    // Sealed values first: a row that cannot be read leaves no trace.
    platform::CloudFields sealed;
    for (const RecordField& field : kind->fields) {
        std::optional<QString> value;
        if (field.type == Type::SealedText) {
            value = m_pass.cipher().textToCloud(row.value(field.attribute).toString());
        } else if (field.type == Type::SealedPicture) {
            if (row.status() != 0)
                continue; // a tombstone keeps no picture: the marker goes up
            value = m_pass.cipher().pictureToCloud(row.value(field.attribute).toByteArray());
        } else {
            continue;
        }
        if (!value) {
            qWarning("sync: %s %s is not sent: a value does not decrypt", qPrintable(kind->entity),
                     qPrintable(row.uuid()));
            return false;
        }
        sealed.insert(field.name, *value);
    }

    // The stamp waits until the sealed values have converted, so a failed write leaves the row
    // unchanged, and comes before the plain fields are read, so they can carry the new time.
    if (!row.accessDate().isValid())
        row.setAccessDate(platform::Clock::now());
    platform::CloudFields fields;
    for (const RecordField& field : kind->fields) {
        const auto found = sealed.constFind(field.name);
        const auto value = found != sealed.constEnd() ? std::optional(*found) : plainValue(field, row);
        fields.insert(field.name, NilMarker::write(value));
    }
    if (record) {
        for (const RecordField& field : kind->fields)
            record->setField(field.name, fields.value(field.name));
    } else {
        m_pass.table(*kind).insert(fields);
    }
    return true;
}
