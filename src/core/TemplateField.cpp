/*
 * Turns a template string into a field and writes that field as a Categoryproperty row of a
 * category.
 */
#include "core/TemplateField.h"

#include "core/StoreStack.h"
#include "core/model/Category_Plinvo.h"
#include "core/model/Categoryproperty.h"

TemplateField TemplateField::parse(const QString& text)
{
    TemplateField field;
    field.isShowOut = text.startsWith('1');
    // "1website2" has 9 characters, so 7 are taken from index 1: "website", shown, type 2. A last
    // character that is no digit gives type -1.
    field.name = text.mid(1, text.size() - 2);
    field.fieldType = text.isEmpty() ? 0 : text.back().digitValue();
    return field;
}

std::shared_ptr<Categoryproperty> TemplateField::insertInto(platform::ManagedObjectContext& context,
                                                            const std::shared_ptr<Category_Plinvo>& category,
                                                            int orderNum) const
{
    auto row = context.insert<Categoryproperty>();
    row->setIsShowOut(isShowOut ? 1 : 0);
    row->setOrderNum(orderNum);
    row->setFieldType(fieldType);
    row->setAccessDate(QDateTime());
    row->setCateName(name);
    row->setCategory(category);
    row->setIsDefault(1);
    row->setStatus(0);
    row->setUuid(StoreStack::getAppUuid());
    // Copies the uuid as it is now, so the category must have its uuid before its fields are
    // inserted.
    row->setParentUuid(category->uuid());
    return row;
}
