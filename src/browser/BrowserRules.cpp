/*
 * Turns typed or handed text into addresses to load, decides whether a load goes ahead and words
 * load errors for an alert. The functions keep no state, and the address ones report unusable
 * input as nullopt.
 */
#include "browser/BrowserRules.h"

#include "platform/web/URLError.h"
#include "shared/AddressScheme.h"

#include <QStringDecoder>

namespace BrowserRules {

std::optional<QUrl> addressFromText(const QString& text)
{
    QUrl url(text);
    if (!text.isEmpty() && addressLacksScheme(url, text))
        url = QUrl(QStringLiteral("http://") + text);
    if (!url.isValid() || url.isEmpty())
        return std::nullopt;
    return url;
}

std::optional<QUrl> handedAddress(const QUrl& url)
{
    const QString text = url.toString();
    if (text.isEmpty())
        return std::nullopt;
    if (!addressLacksScheme(url, text))
        return url;
    const QUrl prefixed(QStringLiteral("http://") + text);
    return prefixed.isValid() ? std::optional<QUrl>(prefixed) : std::nullopt;
}

bool shouldStartLoad(const QUrl& request)
{
    return request.toString() != QStringLiteral("about:blank");
}

std::optional<QString> failureMessage(const platform::URLError& error)
{
    using platform::URLError;
    switch (error.code) {
    case URLError::Cancelled:
        return std::nullopt;
    case URLError::BadURL:
    case URLError::UnsupportedURL:
    case URLError::CannotFindHost:
    case URLError::CannotConnectToHost:
        return QStringLiteral("The URL is illegal.");
    default:
        return error.localizedDescription;
    }
}

QString readableText(const QString& address)
{
    const QByteArray bytes = QByteArray::fromPercentEncoding(address.toUtf8());
    // Stateless makes a sequence cut off at the end an error as well: "%C3%A9" reads as é, while
    // "%C3" alone returns the address unchanged.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString decoded = decoder.decode(bytes);
    return decoder.hasError() ? address : decoded;
}

} // namespace BrowserRules
