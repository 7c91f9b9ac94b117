#include "core/model/Logitem.h"

#include "core/AppDelegate.h"
#include "core/Sarvex.h"

QString Logitem::orderValue() const
{
    const AppDelegate* app = AppDelegate::shared();
    if (!app)
        return {};
    return Sarvex::decrypt(itemValue(), app->Tarnel()).value_or(QString());
}

QString Logitem::uppercaseFirstLetterOfName() const
{
    const QString name = orderValue();
    if (name.isEmpty())
        return {};
    const QString upper = name.toUpper();
    // A letter outside the basic plane takes two code units.
    return upper.left(upper.at(0).isHighSurrogate() && upper.size() > 1 ? 2 : 1);
}
