#pragma once

#include <QString>

#include <memory>

class Category_Plinvo;
class Categoryproperty;

namespace platform {
class ManagedObjectContext;
}

// A built-in template field written as a template string such as "1website2":
// "1" first sets isShowOut, the last character is the field type digit, the
// characters between are the name.
struct TemplateField
{
    QString name;
    int fieldType = 0;
    bool isShowOut = false;

    static TemplateField parse(const QString& text);

    // Inserts the field as a built-in template field of the category at the
    // given position, with a new uuid.
    std::shared_ptr<Categoryproperty> insertInto(platform::ManagedObjectContext& context,
                                                 const std::shared_ptr<Category_Plinvo>& category,
                                                 int orderNum) const;
};
