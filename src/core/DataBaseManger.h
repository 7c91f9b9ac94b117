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

    // A new empty row, saved at once (as part of a change running around
    // it); none when the save failed.
    std::shared_ptr<platform::ManagedObject> addTableCell(const QString& entityName);
    bool deleleTAbleCell(const std::shared_ptr<platform::ManagedObject>& row);
    // Saves what is pending; inside a change, that change's end does.
    bool saveDataBase();
    // Rows of the entity of every status; built-in categories and their
    // template fields are left out. With a "uuid" variable, only that uuid.
    std::vector<std::shared_ptr<platform::ManagedObject>>
    getDataArray_TableName_searchSubPre(const QString& entityName,
                                        const std::optional<QVariantMap>& variables = std::nullopt);

private:
    StoreStack& m_store;
};
