#include "core/DataBaseManger.h"

#include "core/AppDelegate.h"

DataBaseManger* DataBaseManger::getBaseManger()
{
    static DataBaseManger instance; // thread-safe one-time construction
    return &instance;
}

std::shared_ptr<platform::ManagedObject> DataBaseManger::addTableCell(const QString& entityName)
{
    auto* context = AppDelegate::shared()->managedObjectContext();
    auto row = context->insertObject(entityName);
    context->save();
    return row;
}

void DataBaseManger::deleleTAbleCell(const std::shared_ptr<platform::ManagedObject>& row)
{
    if (!row)
        return;
    auto* context = AppDelegate::shared()->managedObjectContext();
    context->deleteObject(row);
    context->save();
}

void DataBaseManger::saveDataBase()
{
    AppDelegate::shared()->managedObjectContext()->save();
}

std::vector<std::shared_ptr<platform::ManagedObject>>
DataBaseManger::getDataArray_TableName_searchSubPre(const QString& entityName,
                                                    const std::optional<QVariantMap>& variables)
{
    auto* context = AppDelegate::shared()->managedObjectContext();
    const bool userMadeOnly = entityName == "Category_Plinvo" || entityName == "Categoryproperty";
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
