/*
 * Turns an item's stored cipher text into its name in clear, and that name into its section key.
 */
#include "core/model/Logitem.h"

#include "core/Sarvex.h"

QString Logitem::orderValue(const QString& password) const
{
    if (password.isEmpty())
        return {};
    return Sarvex::decrypt(itemValue(), password).value_or(QString());
}

QString Logitem::uppercaseFirstLetterOfName(const QString& password) const
{
    return uppercaseFirstLetter(orderValue(password));
}

QString Logitem::uppercaseFirstLetter(const QString& name)
{
    if (name.isEmpty())
        return {};
    // Upper-casing comes first because it can lengthen text: "ß" becomes "SS", giving "S".
    const QString upper = name.toUpper();
    // A letter outside the basic plane takes two code units.
    return upper.left(upper.at(0).isHighSurrogate() && upper.size() > 1 ? 2 : 1);
}
