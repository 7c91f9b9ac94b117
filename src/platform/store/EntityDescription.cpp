/*
 * Looks up entities, attributes and relations by name with a linear search; the index returned is
 * the place in the description's list, which rows and tables use as their own index, and -1 means
 * the name is unknown.
 */
#include "platform/store/EntityDescription.h"

namespace platform {

namespace {
template <class List>
int indexByName(const List& list, const QString& name)
{
    for (int i = 0; i < list.size(); ++i)
        if (list[i].name == name)
            return i;
    return -1;
}
} // namespace

int EntityDescription::attributeIndex(const QString& attribute) const
{
    return indexByName(attributes, attribute);
}

int EntityDescription::toOneIndex(const QString& relation) const
{
    return indexByName(toOne, relation);
}

int EntityDescription::toManyIndex(const QString& relation) const
{
    return indexByName(toMany, relation);
}

ManagedObjectModel::ManagedObjectModel(QString name, int version, QList<EntityDescription> entities)
    : m_name(std::move(name))
    , m_version(version)
    , m_entities(std::move(entities))
{
}

int ManagedObjectModel::entityIndex(const QString& entity) const
{
    return indexByName(m_entities, entity);
}

// The pointer leads into m_entities, so it is good only while the model lives.
const EntityDescription* ManagedObjectModel::entity(const QString& name) const
{
    const int i = entityIndex(name);
    return i < 0 ? nullptr : &m_entities[i];
}

} // namespace platform
