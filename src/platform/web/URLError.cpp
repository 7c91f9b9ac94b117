/*
 * Turns error numbers into URLError values that carry a code, a sentence to show and the address
 * that failed. Engine numbers are first translated to a code through a table, with a range rule
 * for certificates and Unknown as the last resort; they then take the same path as codes given
 * directly. The sentence is thus chosen by the code alone, and the engine's own text is added only
 * where the code says nothing specific.
 */
#include "platform/web/URLError.h"

#include <QHash>

namespace platform {

namespace {

// Takes any int. Unknown has no case of its own and gets the default sentence, and so does a code
// added to the enum without a case here; the default keeps the compiler from pointing that out.
QString describe(int code)
{
    switch (code) {
    case URLError::Cancelled:
        return QStringLiteral("The load was cancelled.");
    case URLError::BadURL:
        return QStringLiteral("The address is not valid.");
    case URLError::TimedOut:
        return QStringLiteral("The request timed out.");
    case URLError::UnsupportedURL:
        return QStringLiteral("The address cannot be opened here.");
    case URLError::CannotFindHost:
        return QStringLiteral("No server with this name could be found.");
    case URLError::CannotConnectToHost:
        return QStringLiteral("Could not connect to the server.");
    case URLError::NetworkConnectionLost:
        return QStringLiteral("The network connection was lost.");
    case URLError::HTTPTooManyRedirects:
        return QStringLiteral("The page redirected too many times.");
    case URLError::NotConnectedToInternet:
        return QStringLiteral("There is no connection to the Internet.");
    case URLError::BadServerResponse:
        return QStringLiteral("The server sent a response that cannot be read.");
    case URLError::CannotDecodeContentData:
        return QStringLiteral("The page's content could not be decoded.");
    case URLError::FileDoesNotExist:
        return QStringLiteral("The file does not exist.");
    case URLError::NoPermissionsToReadFile:
        return QStringLiteral("The file cannot be read.");
    case URLError::SecureConnectionFailed:
        return QStringLiteral("A secure connection to the server could not be made.");
    case URLError::ServerCertificateHasBadDate:
        return QStringLiteral("The server's certificate has expired or is not yet valid.");
    case URLError::ServerCertificateUntrusted:
        return QStringLiteral("The server's certificate is not valid.");
    case URLError::ServerCertificateHasUnknownRoot:
        return QStringLiteral("The server's certificate was issued by an unknown authority.");
    default:
        return QStringLiteral("The page could not be loaded.");
    }
}

// The engine's network error numbers (net/base/net_error_list.h) and the
// code each one is told as.
int codeForEngineError(int engineCode)
{
    // Built on the first call and only read afterwards. Several engine numbers share one code, as
    // -21, -100, -101 and -103 do, so the engine's number cannot be worked out again from the
    // result. WebView::engineEnded compares the code with Cancelled to spot addresses the engine
    // cannot load, which relies on the entry for -3.
    static const QHash<int, int> codes = {
        {-3, URLError::Cancelled},                         // ABORTED
        {-6, URLError::FileDoesNotExist},                  // FILE_NOT_FOUND
        {-7, URLError::TimedOut},                          // TIMED_OUT
        {-10, URLError::NoPermissionsToReadFile},          // ACCESS_DENIED
        {-15, URLError::CannotConnectToHost},              // SOCKET_NOT_CONNECTED
        {-21, URLError::NetworkConnectionLost},            // NETWORK_CHANGED
        {-100, URLError::NetworkConnectionLost},           // CONNECTION_CLOSED
        {-101, URLError::NetworkConnectionLost},           // CONNECTION_RESET
        {-102, URLError::CannotConnectToHost},             // CONNECTION_REFUSED
        {-103, URLError::NetworkConnectionLost},           // CONNECTION_ABORTED
        {-104, URLError::CannotConnectToHost},             // CONNECTION_FAILED
        {-105, URLError::CannotFindHost},                  // NAME_NOT_RESOLVED
        {-106, URLError::NotConnectedToInternet},          // INTERNET_DISCONNECTED
        {-107, URLError::SecureConnectionFailed},          // SSL_PROTOCOL_ERROR
        {-108, URLError::CannotConnectToHost},             // ADDRESS_INVALID
        {-109, URLError::CannotConnectToHost},             // ADDRESS_UNREACHABLE
        {-118, URLError::TimedOut},                        // CONNECTION_TIMED_OUT
        {-137, URLError::CannotFindHost},                  // NAME_RESOLUTION_FAILED
        {-200, URLError::ServerCertificateUntrusted},      // CERT_COMMON_NAME_INVALID
        {-201, URLError::ServerCertificateHasBadDate},     // CERT_DATE_INVALID
        {-202, URLError::ServerCertificateHasUnknownRoot}, // CERT_AUTHORITY_INVALID
        {-300, URLError::BadURL},                          // INVALID_URL
        {-301, URLError::UnsupportedURL},                  // DISALLOWED_URL_SCHEME
        {-302, URLError::UnsupportedURL},                  // UNKNOWN_URL_SCHEME
        {-310, URLError::HTTPTooManyRedirects},            // TOO_MANY_REDIRECTS
        {-312, URLError::UnsupportedURL},                  // UNSAFE_PORT
        {-320, URLError::BadServerResponse},               // INVALID_RESPONSE
        {-324, URLError::BadServerResponse},               // EMPTY_RESPONSE
        {-330, URLError::CannotDecodeContentData},         // CONTENT_DECODING_FAILED
    };
    // Exact entries come before the range below because -200, -201 and -202 lie inside it: with
    // the range first, an expired certificate (-201) would be told as merely untrusted. -203 has
    // no entry and falls to the range, while -300 is outside it and is found here as BadURL.
    if (const auto it = codes.constFind(engineCode); it != codes.cend())
        return it.value();
    // The rest of the certificate range: a certificate that is not trusted.
    if (engineCode <= -200 && engineCode > -300)
        return URLError::ServerCertificateUntrusted;
    // Anything else ends here, zero and positive numbers included. WebView keeps HTTP status
    // failures away from this function, so a 404 from there is not looked up as an engine number.
    return URLError::Unknown;
}

} // namespace

// The code is stored as given, without a check against the enum: a number outside it keeps its
// value and gets the general sentence. The address is not checked either, so an empty or invalid
// one can be reported as the one that failed.
URLError URLError::withCode(int code, const QUrl& url)
{
    return URLError{code, describe(code), url};
}

URLError URLError::fromEngineError(int engineCode, const QString& engineText, const QUrl& url)
{
    // -105 becomes CannotFindHost with its own sentence, and engineText is ignored. -2 has no
    // counterpart, so with the text "net::ERR_FAILED" the description reads "The page could not be
    // loaded. (net::ERR_FAILED)".
    const int code = codeForEngineError(engineCode);
    URLError error = withCode(code, url);
    // The engine's text names the error (net::ERR_...); its texts for pages
    // are markup and say nothing more.
    if (code == Unknown && !engineText.isEmpty() && !engineText.contains(QLatin1Char('<')))
        error.localizedDescription += QStringLiteral(" (%1)").arg(engineText);
    return error;
}

} // namespace platform
