#pragma once

#include <QString>
#include <QUrl>

namespace platform {

// Why a load failed, in the URL loading system's codes that the screens test.
struct URLError
{
    enum Code : int {
        Unknown = -1,
        Cancelled = -999,
        BadURL = -1000,
        TimedOut = -1001,
        UnsupportedURL = -1002,
        CannotFindHost = -1003,
        CannotConnectToHost = -1004,
        NetworkConnectionLost = -1005,
        HTTPTooManyRedirects = -1007,
        NotConnectedToInternet = -1009,
        BadServerResponse = -1011,
        CannotDecodeContentData = -1016,
        FileDoesNotExist = -1100,
        NoPermissionsToReadFile = -1102,
        SecureConnectionFailed = -1200,
        ServerCertificateHasBadDate = -1201,
        ServerCertificateUntrusted = -1202,
        ServerCertificateHasUnknownRoot = -1203,
    };

    int code = Unknown;
    QString localizedDescription;
    QUrl failingURL;

    // The error for one of the code values above, with its description.
    static URLError withCode(int code, const QUrl& url);

    // The error for a load the web engine ended with one of its network
    // error numbers (net::ERR_...; negative) and its own text for it. Numbers
    // without a counterpart keep the engine's text under Unknown.
    static URLError fromEngineError(int engineCode, const QString& engineText, const QUrl& url);
};

} // namespace platform
