/*
 * Tells a real scheme from a host with a port by what follows the first colon.
 */
#include "shared/AddressScheme.h"

#include <QRegularExpression>

bool addressLacksScheme(const QUrl& url, const QString& text)
{
    if (url.scheme().isEmpty())
        return true;
    static const QRegularExpression port(QStringLiteral("^\\d{1,5}(?:[/?#]|$)"));
    // The added 1 skips the colon: "localhost:80" leaves "80", a port, while "mailto:me" leaves
    // "me".
    return port.match(QStringView(text).mid(url.scheme().size() + 1)).hasMatch();
}
