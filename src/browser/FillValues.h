#pragma once

#include "core/model/ModelLists.h"

#include <QList>
#include <QString>

#include <utility>

// What a fill puts into a page: 0 login, 1 card, 2 contact. The fill
// picker's section index is the fill mode of its items.
enum class FillMode : qint64 { Login = 0, Card = 1, Contact = 2 };

// Any number that is not a login or a card fills as a contact.
FillMode fillModeOf(qint64 mode);
// "login", "card" or "contact".
QString fillModeName(FillMode mode);

// The named values one fill carries into the page, in the order the page
// script expects them.
using FillSlots = QList<std::pair<QString, QString>>;

// Picks an item's values for a fill by field name (lower-cased, exact).
// Fields count in the order given (the item's live fields by position); for
// each name the first field wins. Values are decrypted under password; one
// that does not decrypt is empty.
class FillValues
{
public:
    // "user" and "password"; none when both are empty.
    static std::optional<FillSlots> login(const LogpropertyList& fields, const QString& password);
    // "cardNumber"; none without a card number.
    static std::optional<FillSlots> card(const LogpropertyList& fields, const QString& password);
    // The twelve contact values, empty where the item has none.
    static FillSlots contact(const LogpropertyList& fields, const QString& password);

    static std::optional<FillSlots> forMode(FillMode mode, const LogpropertyList& fields, const QString& password);
};
