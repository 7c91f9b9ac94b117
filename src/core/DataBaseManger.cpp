/*
 * Reaches rows by entity name through the store's managed object context, fetched anew in each
 * call. Inserts and deletes run inside saveChange(), while queries walk the entity's rows and
 * filter them here.
 */
#include "core/DataBaseManger.h"

#include "core/StoreStack.h"

DataBaseManger::DataBaseManger(StoreStack& store)
    : m_store(store)
{
}

std::shared_ptr<platform::ManagedObject> DataBaseManger::addTableCell(const QString& entityName)
{
    auto* context = m_store.managedObjectContext();
    std::shared_ptr<platform::ManagedObject> row;
    // The lambda may have set row before the save failed, so null is returned explicitly and an
    // undone insert is not handed out.
    if (!m_store.saveChange([&] { row = context->insertObject(entityName); }))
        return nullptr;
    return row;
}

bool DataBaseManger::deleleTAbleCell(const std::shared_ptr<platform::ManagedObject>& row)
{
    if (!row)
        return true;
    auto* context = m_store.managedObjectContext();
    return m_store.saveChange([&] { context->deleteObject(row); });
}

bool DataBaseManger::saveDataBase()
{
    return m_store.managedObjectContext()->save();
}

std::vector<std::shared_ptr<platform::ManagedObject>>
DataBaseManger::getDataArray_TableName_searchSubPre(const QString& entityName,
                                                    const std::optional<QVariantMap>& variables)
{
    auto* context = m_store.managedObjectContext();
    const bool userMadeOnly = entityName == "Category_Plinvo" || entityName == "Categoryproperty";
    // A map without a "uuid" key still filters: its value reads as an empty string, so only rows
    // with an empty uuid match.
    const bool byUuid = variables.has_value();
    const QString uuid = byUuid ? variables->value("uuid").toString() : QString();
    std::vector<std::shared_ptr<platform::ManagedObject>> rows;
    for (const auto& row : context->objects(entityName)) {
        if (userMadeOnly && row->value("isDefault").toLongLong() != 0)
            continue;
        if (byUuid && row->value("uuid").toString() != uuid)
            continue;
        rows.push_back(row);
    }
    return rows;
}
