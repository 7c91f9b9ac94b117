/*
 * Reads and writes the fields of one row by index, with names resolved through the entity
 * description. A change follows a fixed order: the context is told first through willChange(),
 * then keepSavedState() puts the saved state aside for a rollback, then the new value is stored
 * and noteChanged() marks the row pending. Reads from a gone row or with an index out of range
 * give an empty result, and such writes do nothing. Links are kept as row ids, and 0 stands for no
 * partner.
 */
#include "platform/store/ManagedObject.h"

#include "platform/store/ManagedObjectContext.h"

namespace platform {

bool ManagedObject::hasChanges() const
{
    return m_state == State::Inserted || m_deleted || m_changed;
}

QVariant ManagedObject::value(int attribute) const
{
    if (m_state == State::Gone || attribute < 0 || attribute >= int(m_values.size()))
        return {};
    return m_values[attribute];
}

void ManagedObject::setValue(int attribute, const QVariant& value)
{
    if (m_state == State::Gone || attribute < 0 || attribute >= int(m_values.size()))
        return;
    QVariant stored = value;
    // A number set to null is stored as 0, the value blank() gives a new row.
    if (m_entity->attributes[attribute].type == AttributeType::Number && !stored.isValid())
        stored = qint64(0);
    // The type is compared too, since QVariant finds 0 and 0.0 equal; replacing one by the other
    // still counts as a change.
    if (m_values[attribute] == stored && m_values[attribute].typeId() == stored.typeId())
        return;
    if (m_context)
        m_context->willChange(this);
    keepSavedState(attribute);
    m_values[attribute] = std::move(stored);
    if (m_context && m_state != State::Draft)
        m_context->noteChanged(this, attribute);
}

QVariant ManagedObject::value(const QString& attribute) const
{
    return value(m_entity->attributeIndex(attribute));
}

void ManagedObject::setValue(const QString& attribute, const QVariant& value)
{
    setValue(m_entity->attributeIndex(attribute), value);
}

// Reads a stored value in place; an absent row or index reads as null.
const QVariant* ManagedObject::slot(int attribute) const
{
    if (m_state == State::Gone || attribute < 0 || attribute >= int(m_values.size()))
        return nullptr;
    return &m_values[attribute];
}

QString ManagedObject::textValue(int attribute) const
{
    const QVariant* v = slot(attribute);
    if (const QString* text = v ? heldText(*v) : nullptr)
        return *text;
    return (!v || v->isNull()) ? QString() : v->toString();
}

qint64 ManagedObject::numberValue(int attribute) const
{
    const QVariant* v = slot(attribute);
    if (!v)
        return 0;
    if (v->typeId() == QMetaType::LongLong)
        return *static_cast<const qint64*>(v->constData());
    // The fraction is cut off: 2.7 reads as 2 and -2.7 as -2.
    if (v->typeId() == QMetaType::Double)
        return qint64(v->toDouble());
    return v->toLongLong();
}

QDateTime ManagedObject::dateValue(int attribute) const
{
    const QVariant* v = slot(attribute);
    return v ? v->toDateTime() : QDateTime();
}

QByteArray ManagedObject::dataValue(int attribute) const
{
    const QVariant* v = slot(attribute);
    return (!v || v->isNull()) ? QByteArray() : v->toByteArray();
}

void ManagedObject::keepSavedState(int attribute)
{
    if (m_state != State::Saved)
        return;
    if (!m_hasSnapshot) {
        m_savedLinks = m_links;
        m_hasSnapshot = true;
    }
    if (attribute < 0)
        return;
    // Only the first change of an attribute is kept. When a saved 5 is set to 6 and then to 7, the
    // list holds 5, which a rollback puts back.
    for (const auto& kept : m_savedValues)
        if (kept.first == attribute)
            return;
    m_savedValues.emplace_back(attribute, m_values[attribute]);
}

// Finds the partner among the context's rows, also one marked deleted but not yet saved; a partner
// that is still a draft is not found.
std::shared_ptr<ManagedObject> ManagedObject::toOne(int relation) const
{
    if (m_state == State::Gone || !m_context || relation < 0 || relation >= int(m_links.size()))
        return nullptr;
    const qint64 id = m_links[relation];
    if (id == 0)
        return nullptr;
    const int dest = m_context->model().entityIndex(m_entity->toOne[relation].destination);
    return m_context->objectWithRowId(dest, id);
}

void ManagedObject::setToOne(int relation, const std::shared_ptr<ManagedObject>& partner)
{
    if (m_state == State::Gone || !m_context || relation < 0 || relation >= int(m_links.size()))
        return;
    // A draft has its row id from the start, so a link to it can be set now and leads to it once
    // it is adopted.
    const qint64 id = (partner && !partner->isGone()) ? partner->rowId() : 0;
    if (m_links[relation] == id)
        return;
    // A draft's links are indexed when the context adopts it.
    if (m_state == State::Draft) {
        m_links[relation] = id;
        return;
    }
    m_context->willChange(this);
    keepSavedState();
    m_context->relink(this, relation, m_links[relation], id);
    m_links[relation] = id;
    m_context->noteChanged(this, -1);
}

std::vector<std::shared_ptr<ManagedObject>> ManagedObject::toMany(int relation) const
{
    if (m_state == State::Gone || !m_context || relation < 0 || relation >= m_entity->toMany.size())
        return {};
    return m_context->children(this, relation);
}

} // namespace platform
