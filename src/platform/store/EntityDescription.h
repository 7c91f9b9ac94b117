#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

namespace platform {

class ManagedObject;

enum class AttributeType { Text, Number, Date, Data };

struct AttributeDescription
{
    QString name;
    AttributeType type;
};

// A to-one relation is stored as the partner's row id; its to-many inverse is
// derived from it.
struct RelationDescription
{
    QString name;
    QString destination;
    QString inverse;
};

struct EntityDescription
{
    QString name;
    QList<AttributeDescription> attributes;
    QList<RelationDescription> toOne;
    QList<RelationDescription> toMany;
    std::function<std::shared_ptr<ManagedObject>()> make;
    // Attributes the context keeps beside the rows as well, for walks over
    // many rows that filter by them (ManagedObjectContext::fetchEachKept).
    QStringList keptBesideRows;

    int attributeIndex(const QString& attribute) const;
    int toOneIndex(const QString& relation) const;
    int toManyIndex(const QString& relation) const;
};

// The set of entities kept in one store file, with the name and the schema
// version recorded in that file.
class ManagedObjectModel
{
public:
    ManagedObjectModel(QString name, int version, QList<EntityDescription> entities);

    const QString& name() const { return m_name; }
    int version() const { return m_version; }
    const QList<EntityDescription>& entities() const { return m_entities; }
    int entityIndex(const QString& entity) const;
    const EntityDescription* entity(const QString& name) const;

private:
    QString m_name;
    int m_version;
    QList<EntityDescription> m_entities;
};

} // namespace platform
