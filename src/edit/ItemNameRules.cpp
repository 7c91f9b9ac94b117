/*
 * Derives a name and a first field to type in for items of website templates. The rules that take
 * a category first ask whether it is such a template, and give "" or -1 if it is not. ItemSave
 * falls back on the website field's label when the typed name is empty; the field's value is
 * decrypted by the working copy on the way.
 */
#include "edit/ItemNameRules.h"

#include "core/AppCore.h"
#include "core/model/Category_Plinvo.h"
#include "core/model/Logproperty.h"
#include "edit/ItemWorkingCopy.h"

#include <QStringList>

namespace ItemNameRules {

namespace {

const QStringList kPrefixes{"http://www.", "https://www.", "http://", "https://", "www."};
const QStringList kSuffixes{".com", ".net", ".org", ".gov", ".edu", ".int", ".cc", ".biz", ".info", ".mobi"};

bool isWebsiteTemplate(AppCore& core, const std::shared_ptr<Category_Plinvo>& category)
{
    return category && core.defaultWebHelper().defualtcateUuid().contains(category->uuid());
}

// The index of the first field whose lower-cased name is name, or -1.
int firstFieldNamed(const ItemWorkingCopy& workingCopy, const QString& name)
{
    // Pictures are skipped but still count in the index, which is a position in the whole list.
    // The caller passes name in lower case.
    for (int i = 0; i < workingCopy.count(); ++i) {
        auto field = ItemWorkingCopy::asField(workingCopy.entryAt(i));
        if (field && field->propertyName().toLower() == name)
            return i;
    }
    return -1;
}

} // namespace

QString m_getHeadFieldStr2(AppCore& core, const std::shared_ptr<Category_Plinvo>& category)
{
    return isWebsiteTemplate(core, category) ? category->categoryName() : QString("");
}

// Found and cut in the same text: lower-casing may change a text's length
// (a capital dotted I becomes two characters).
QString labelOfAddress(const QString& address)
{
    int start = 0;
    for (const QString& prefix : kPrefixes) {
        const int at = int(address.indexOf(prefix, 0, Qt::CaseInsensitive));
        if (at >= 0) {
            start = at + int(prefix.size());
            break;
        }
    }
    int end = int(address.size());
    for (const QString& suffix : kSuffixes) {
        const int at = int(address.indexOf(suffix, 0, Qt::CaseInsensitive));
        if (at >= 0) {
            end = at;
            break;
        }
    }
    return end > start ? address.mid(start, end - start) : QString("");
}

QString m_getHeadFieldStr(AppCore& core, const std::shared_ptr<Category_Plinvo>& category,
                          const ItemWorkingCopy& workingCopy)
{
    if (!isWebsiteTemplate(core, category))
        return QString("");
    const int index = firstFieldNamed(workingCopy, QStringLiteral("website"));
    if (index < 0)
        return QString("");
    const auto value = workingCopy.plainValue(workingCopy.entryAt(index));
    if (!value || value->isEmpty())
        return QString("");
    return labelOfAddress(*value);
}

int m_getLogpropertyKeyType(qint64 fieldType)
{
    switch (fieldType) {
    case 1:
    case 3:
        return 2;
    case 2:
        return 3;
    case 5:
        return 7;
    default:
        return 0;
    }
}

int m_getFirstPopKeyborad(AppCore& core, const std::shared_ptr<Category_Plinvo>& category,
                          const ItemWorkingCopy& workingCopy)
{
    if (!isWebsiteTemplate(core, category))
        return -1;
    return firstFieldNamed(workingCopy, QStringLiteral("login"));
}

} // namespace ItemNameRules
