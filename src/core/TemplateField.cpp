#include "core/TemplateField.h"

#include "core/AppDelegate.h"
#include "core/model/Category_Plinvo.h"
#include "core/model/Categoryproperty.h"

TemplateField TemplateField::parse(const QString& spec)
{
    TemplateField field;
    field.isShowOut = spec.startsWith('1');
    field.name = spec.mid(1, spec.size() - 2);
    field.fieldType = spec.isEmpty() ? 0 : spec.back().digitValue();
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
    row->setUuid(AppDelegate::getAppUuid());
    row->setParentUuid(category->uuid());
    return row;
}
