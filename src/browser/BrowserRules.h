#pragma once

#include <QString>
#include <QUrl>

#include <optional>

namespace platform {
struct URLError;
}

// The browser's rules for addresses and load errors, shared by both twins.
namespace BrowserRules {

// The text of the address field read as an address: a text without a scheme
// gets "http://" in front, and so does "host:port/path", whose host would
// read as a scheme. None when it does not read as an address.
std::optional<QUrl> addressFromText(const QString& text);
// An address handed to the next showing: none for an empty one, "http://"
// in front of one without a scheme or of "host:port/path".
std::optional<QUrl> handedAddress(const QUrl& url);
// Only the blank page is never loaded.
bool shouldStartLoad(const QUrl& request);
// The message of the alert a failed load shows, or none (a cancelled load).
std::optional<QString> failureMessage(const platform::URLError& error);
// An address as a person reads it: percent escapes decoded as UTF-8, or the
// raw text when they do not decode.
QString readableText(const QString& address);

} // namespace BrowserRules
