#pragma once

// Website items for the benchmarks: item i is named "Item i", has a note and
// the given number of fields "field f" valued "value f of item i", all under
// the master password. Saved in one change.
#include "core/AppCore.h"
#include "core/Sarvex.h"
#include "core/model/Category_Plinvo.h"
#include "core/model/Logitem.h"
#include "core/model/Logproperty.h"

inline void addBenchItems(AppCore& core, int items, int fields, const QString& password)
{
    const QString website = QStringLiteral("5450336B-D505-40E9-B7CE-23AF1154B4D3");
    auto* context = core.store().managedObjectContext();
    const auto category = core.categories().doGetCategoryByUuid(website);
    for (int i = 0; i < items; ++i) {
        auto item = context->insert<Logitem>();
        item->setUuid(StoreStack::getAppUuid());
        item->setItemValue(Sarvex::encrypt(QString("Item %1").arg(i), password));
        item->setItemNote(Sarvex::encrypt(QString("A note on item %1").arg(i), password));
        item->setParentUuid(website);
        item->setCategory(category);
        for (int f = 0; f < fields; ++f) {
            auto field = context->insert<Logproperty>();
            field->setUuid(StoreStack::getAppUuid());
            field->setPropertyName(QString("field %1").arg(f));
            field->setPropertyValue(Sarvex::encrypt(QString("value %1 of item %2").arg(f).arg(i), password));
            field->setOrderNum(f);
            field->setParentUuid(item->uuid());
            field->setLogitem(item);
        }
    }
    context->save();
}
