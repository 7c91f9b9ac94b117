#pragma once

#include "platform/store/ManagedObject.h"

#include <QString>
#include <QVariantMap>

#include <memory>
#include <optional>
#include <vector>

// Entity-name access to the store context of one app instance, used by the
// cloud-sync keeper.
class StoreStack;

class DataBaseManger
{
public:
    explicit DataBaseManger(StoreStack& store);

    std::shared_ptr<platform::ManagedObject> addTableCell(const QString& entityName);
    void deleleTAbleCell(const std::shared_ptr<platform::ManagedObject>& row);
    void saveDataBase();
    // Rows of the entity of every status; built-in categories and their
    // template fields are left out. With a "uuid" variable, only that uuid.
    std::vector<std::shared_ptr<platform::ManagedObject>>
    getDataArray_TableName_searchSubPre(const QString& entityName,
                                        const std::optional<QVariantMap>& variables = std::nullopt);

private:
    StoreStack& m_store;
};
