/*
 * Builds the picker's three lists and the texts of its rows from the category and item stores.
 * build returns the sections in a fixed order that callers use as an index, so a section keeps its
 * place even when it is empty. Titles and field values are stored encrypted and are decrypted on
 * each call with what the session's Tarnel() returns; one that fails to decrypt reads as empty
 * text.
 */
#include "browser/FillSections.h"

#include "core/AppCore.h"
#include "core/BuiltInCategories.h"
#include "core/Sarvex.h"
#include "core/model/Category_Plinvo.h"
#include "core/model/FieldTypes.h"
#include "core/model/Logitem.h"
#include "core/model/Logproperty.h"

#include <algorithm>

namespace {

const QStringList kCardNumberNames = {"card no.", "card number"};

// Account numbers, passwords and card numbers are secret.
bool isSecret(const Logproperty& field)
{
    // Card numbers are known by field name rather than type: "Card Number" is lower-cased to "card
    // number" and matches.
    return field.fieldType() == kAccountNumberField || field.fieldType() == kPasswordField
           || kCardNumberNames.contains(field.propertyName().toLower());
}

} // namespace

FillSections::FillSections(AppCore& core)
    : m_core(core)
{
}

QList<FillSections::Section> FillSections::build() const
{
    // The position is the fill mode, 0 for Website, 1 for Credit Card and 2 for Contact, so
    // reordering these rows would change how a picked item is filled.
    static const QList<std::pair<QString, QString>> categories = {
        {QStringLiteral("Website"), BuiltInCategories::kWebsiteUuid},
        {QStringLiteral("Credit Card"), BuiltInCategories::kCreditCardUuid},
        {QStringLiteral("Contact"), BuiltInCategories::kContactUuid},
    };
    const QString password = m_core.session().Tarnel();
    QList<Section> sections;
    for (const auto& [name, uuid] : categories) {
        Section section{name, {}};
        if (const auto category = m_core.categories().doGetCategoryByUuid(uuid)) {
            LogitemList items = m_core.items().doGetAllLogItemForCategory(category);
            std::vector<std::pair<QString, std::shared_ptr<Logitem>>> named;
            // The sort key is worked out once for each item here, not again in every comparison.
            for (const auto& item : items)
                named.emplace_back(item->orderValue(password), item);
            // The comparison is case-sensitive, so "Zoo" comes before "apple"; items with equal
            // names keep the order the store gave them.
            std::stable_sort(named.begin(), named.end(),
                             [](const auto& a, const auto& b) { return QString::compare(a.first, b.first) < 0; });
            for (const auto& entry : named)
                section.items.push_back(entry.second);
        }
        sections.append(section);
    }
    return sections;
}

QString FillSections::title(const std::shared_ptr<Logitem>& item) const
{
    return Sarvex::decrypt(item->itemValue(), m_core.session().Tarnel()).value_or(QString());
}

QString FillSections::secondLine(const std::shared_ptr<Logitem>& item) const
{
    const QString password = m_core.session().Tarnel();
    for (const auto& field : m_core.items().doGetLogPropertyByLogItem(item, false)) {
        if (isSecret(*field))
            continue;
        const QString value = Sarvex::decrypt(field->propertyValue(), password).value_or(QString());
        // An empty or undecryptable value is passed over, so the line falls to the next field that
        // has something to show.
        if (!value.isEmpty())
            return value;
    }
    return {};
}

QString FillSections::iconName(const std::shared_ptr<Logitem>& item) const
{
    const auto category = item->category();
    return category ? category->iconName() : QString();
}
