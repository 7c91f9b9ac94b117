#pragma once

#include <QString>

#include <memory>

class AppCore;
class Category_Plinvo;
class ItemWorkingCopy;

// The editor's rules about names and typing that depend on the category and
// the field list.
namespace ItemNameRules {

// The name offered to a new item: a website template's own name, else "".
QString m_getHeadFieldStr2(AppCore& core, const std::shared_ptr<Category_Plinvo>& category);
// For an item of a website template without a name: the service's label from
// its "website" field (the text between a known prefix and a known suffix),
// else "".
QString m_getHeadFieldStr(AppCore& core, const std::shared_ptr<Category_Plinvo>& category,
                          const ItemWorkingCopy& workingCopy);
// The part of an address between the first listed prefix and the first
// listed suffix it holds ("" when the suffix comes first).
QString labelOfAddress(const QString& address);

// The keyboard of a field type: 2 numbers and punctuation, 3 URL, 7 e-mail
// address, 0 default.
int m_getLogpropertyKeyType(qint64 fieldType);
// The index of the field a new item of a website template types first: its
// "login" field; -1 for none.
int m_getFirstPopKeyborad(AppCore& core, const std::shared_ptr<Category_Plinvo>& category,
                          const ItemWorkingCopy& workingCopy);

} // namespace ItemNameRules
