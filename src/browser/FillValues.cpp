/*
 * Turns an item's encrypted fields into the named slots a page is filled with. Fields are found by
 * name, ignoring case, and the first match in the list's order counts. Login and card give no
 * slots when they have no value to fill, whereas contact returns its twelve slots with blanks
 * among them. forMode chooses between the three.
 */
#include "browser/FillValues.h"

#include "core/Sarvex.h"
#include "core/model/Logproperty.h"

#include <QHash>

namespace {

// Entries here have to be lower case, because the field's name is lower-cased before it is looked
// up.
const QStringList kUserNames = {"login", "username", "user name", "user"};
const QStringList kPasswordNames = {"password"};
const QStringList kCardNames = {"card no.", "card number"};

// The first field's value for each name the fields carry.
class FieldValues
{
public:
    FieldValues(const LogpropertyList& fields, const QString& password)
        : m_fields(fields)
        , m_password(password)
    {
    }

    // The value of the first field whose name is one of names; empty when
    // there is none or it does not decrypt.
    QString first(const QStringList& names) const
    {
        for (const auto& field : m_fields) {
            // The order of the fields decides, not the order of names. The search ends at the
            // first match even if its value is empty, and later matches are not tried.
            if (names.contains(field->propertyName().toLower()))
                return Sarvex::decrypt(field->propertyValue(), m_password).value_or(QString());
        }
        return {};
    }

    // The value under name, else the one under fallback.
    QString firstOr(const QString& name, const QString& fallback) const
    {
        const QString own = first({name});
        // A blank "email" gives way to "work email". An empty fallback means there is no second
        // name to try.
        return own.isEmpty() && !fallback.isEmpty() ? first({fallback}) : own;
    }

private:
    // Held by reference, so the list has to outlive this object; the functions below use it only
    // within one call.
    const LogpropertyList& m_fields;
    QString m_password;
};

} // namespace

FillMode fillModeOf(qint64 mode)
{
    if (mode == qint64(FillMode::Login))
        return FillMode::Login;
    if (mode == qint64(FillMode::Card))
        return FillMode::Card;
    // Any number other than the login and card modes is taken as contact, so the conversion cannot
    // fail.
    return FillMode::Contact;
}

QString fillModeName(FillMode mode)
{
    switch (mode) {
    case FillMode::Login:
        return QStringLiteral("login");
    case FillMode::Card:
        return QStringLiteral("card");
    case FillMode::Contact:
        break;
    }
    return QStringLiteral("contact");
}

std::optional<FillSlots> FillValues::login(const LogpropertyList& fields, const QString& password)
{
    const FieldValues values(fields, password);
    const QString user = values.first(kUserNames);
    const QString secret = values.first(kPasswordNames);
    // One of the two is enough: an item with only a password still fills, with an empty user slot.
    if (user.isEmpty() && secret.isEmpty())
        return std::nullopt;
    return FillSlots{{"user", user}, {"password", secret}};
}

std::optional<FillSlots> FillValues::card(const LogpropertyList& fields, const QString& password)
{
    const QString number = FieldValues(fields, password).first(kCardNames);
    if (number.isEmpty())
        return std::nullopt;
    return FillSlots{{"cardNumber", number}};
}

FillSlots FillValues::contact(const LogpropertyList& fields, const QString& password)
{
    // (slot, field name, fallback field name), in the script's order.
    static const QList<std::tuple<QString, QString, QString>> table = {
        {"firstName", "first name", ""},  {"middleName", "middle name", ""},
        {"lastName", "last name", ""},    {"userName", "default login", ""},
        {"email", "email", "work email"}, {"mobile", "mobile", ""},
        {"phone", "phone", "work phone"}, {"fax", "fax", "work fax"},
        {"address", "address", "work address"}, {"company", "company", ""},
        {"jobTitle", "job title", ""},    {"homepage", "homepage", "blog"},
    };
    const FieldValues values(fields, password);
    FillSlots fillSlots;
    // A slot is added even when its value is empty, so the result has the same twelve slots in the
    // same order for every item.
    for (const auto& [slot, name, fallback] : table)
        fillSlots.append({slot, values.firstOr(name, fallback)});
    return fillSlots;
}

std::optional<FillSlots> FillValues::forMode(FillMode mode, const LogpropertyList& fields, const QString& password)
{
    switch (mode) {
    case FillMode::Login:
        return login(fields, password);
    case FillMode::Card:
        return card(fields, password);
    case FillMode::Contact:
        return contact(fields, password);
    }
    // Reached only when mode holds a value outside the three cases, as a cast could produce.
    return std::nullopt;
}
