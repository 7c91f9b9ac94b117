/*
 * Parses the trimmed text strictly, parses it again with a prefix if the scheme is missing, and
 * puts either result through one filter.
 */
#include "edit/WebAddress.h"

#include "shared/AddressScheme.h"

std::optional<QUrl> webAddress(const QString& text)
{
    const QString trimmed = text.trimmed();
    QUrl url(trimmed, QUrl::StrictMode);
    if (addressLacksScheme(url, trimmed))
        url = QUrl(QStringLiteral("http://") + trimmed, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    // Empty text has no host, so it ends here too.
    if (!url.isValid() || url.host().isEmpty() || (scheme != QLatin1String("http") && scheme != QLatin1String("https")))
        return std::nullopt;
    return url;
}
