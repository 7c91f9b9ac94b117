/*
 * Runs one update check from request to answer. checkNow() builds the address and sends the
 * request, replyFinished() sorts network errors from data, and readReply() takes the first record
 * and compares its version with the installed one. The outcome goes through fail() or complete(),
 * which tell the delegate first and the stored block second. finish() comes last and schedules the
 * deletion of the checker, so a caller should not keep a plain pointer to it after a check.
 */
#include "settings/Appdate.h"

#include "platform/app/Bundle.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QRegularExpression>

#include <limits>
#include <utility>

const QString Appdate::ConnectionFailedText = QStringLiteral("The network can't connection, Please check it.");
const QString Appdate::UnreadableReplyText = QStringLiteral("The network wrong, Please try again.");

namespace {

// One minute, in milliseconds; the transfer timeout aborts a request that makes no progress for
// that long.
constexpr int kRequestTimeoutMs = 60000;

// A component's leading decimal integer; 0 when it has none.
qint64 componentValue(const QString& component)
{
    // Takes the number at the front and ignores the rest: "3b2" counts as 3, "beta" as 0. Static,
    // so the pattern is compiled once.
    static const QRegularExpression leadingInteger(QStringLiteral("^\\s*[+-]?\\d+"));
    const QRegularExpressionMatch match = leadingInteger.match(component);
    if (!match.hasMatch())
        return 0;
    // toLongLong() also reports failure for digits that do not fit 64 bits, which the pattern
    // still lets through.
    bool ok = false;
    const qint64 value = match.captured().trimmed().toLongLong(&ok);
    if (ok)
        return value;
    // A number too large for 64 bits is clamped to the end of the range on its side, so it still
    // sorts as very large or very small instead of as 0.
    return match.captured().trimmed().startsWith('-') ? std::numeric_limits<qint64>::min()
                                                      : std::numeric_limits<qint64>::max();
}

} // namespace

Appdate::Appdate(int appleId, const QUrl& lookupService, QObject* parent)
    : QObject(parent)
    , m_appleId(appleId)
    , m_lookupService(lookupService)
{
}

Appdate* Appdate::appdateWithAppleId(int appleId, const QUrl& lookupService, QObject* parent)
{
    return new Appdate(appleId, lookupService, parent);
}

void Appdate::checkNowWithBlock(CompletionBlock block)
{
    // Cleared before the test, so a call without a block still drops the old one. Such a call
    // returns before checkNow() and therefore does not lead to finish(): the checker stays alive.
    m_completionBlock = nullptr;
    if (!block)
        return;
    m_completionBlock = std::move(block);
    checkNow();
}

void Appdate::checkNow()
{
    // Strict parsing makes a malformed address invalid instead of repairing it, so it is caught by
    // the test below.
    const QUrl url(QStringLiteral("%1?id=%2").arg(m_lookupService.toString()).arg(m_appleId), QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || (scheme != QLatin1String("http") && scheme != QLatin1String("https"))) {
        // No request exists here, so the failure is reported before checkNow() returns; delegate
        // and block must be set beforehand.
        fail({QStringLiteral("NSURLErrorDomain"), -1, QStringLiteral("A connection can't be created.")},
             ConnectionFailedText);
        finish();
        return;
    }
    // Made on first use and owned by the checker, so it goes away along with it.
    if (!m_network)
        m_network = new QNetworkAccessManager(this);
    QNetworkRequest request(url);
    request.setTransferTimeout(kRequestTimeoutMs);
    QNetworkReply* reply = m_network->get(request);
    // With the checker as context, the connection ends when the checker is destroyed, and the
    // lambda cannot run on a dead object.
    connect(reply, &QNetworkReply::finished, this, [this, reply] { replyFinished(reply); });
}

void Appdate::replyFinished(QNetworkReply* reply)
{
    // The reply is still emitting its signal, so it must not be deleted directly; deferred
    // deletion also keeps it readable below.
    reply->deleteLater();
    if (reply->error() != QNetworkReply::NoError) {
        fail({QStringLiteral("QNetworkReply"), int(reply->error()), reply->errorString()}, ConnectionFailedText);
    } else {
        // The whole reply, however many pieces it came in.
        readReply(reply->readAll());
    }
    finish();
}

void Appdate::readReply(const QByteArray& data)
{
    QJsonParseError parseError{};
    const QJsonDocument document = QJsonDocument::fromJson(data, &parseError);
    // Valid JSON that is an array, for instance, passes the parser but has no fields to read, so
    // it is refused as well.
    if (parseError.error != QJsonParseError::NoError || !document.isObject()) {
        const QString message = parseError.error != QJsonParseError::NoError ? parseError.errorString()
                                                                                : QStringLiteral("not a JSON object");
        fail({QStringLiteral("QJsonParseError"), int(parseError.error), message}, UnreadableReplyText);
        return;
    }
    const QJsonArray results = document.object().value(QStringLiteral("results")).toArray();
    if (results.isEmpty())
        return;
    const QJsonObject appInfo = results.first().toObject();
    const QJsonValue storeVersion = appInfo.value(QStringLiteral("version"));
    // Without this test a missing version would become an empty string, compare as 0 and look like
    // an old store version.
    if (!storeVersion.isString()) {
        fail({QStringLiteral("QJsonParseError"), int(QJsonParseError::IllegalValue),
              QStringLiteral("the record has no version")},
             UnreadableReplyText);
        return;
    }
    // The installed version goes first, so a negative result means the store is ahead: "1.9"
    // against "1.10" gives -1, since 9 is less than 10.
    const bool updateAvailable = compareVersions_version2(platform::Bundle::version(), storeVersion.toString()) < 0;
    complete(appInfo, updateAvailable);
}

void Appdate::fail(const AppdateError& error, const QString& errorStr)
{
    if (AppdateDelegate* delegate = m_delegate.get())
        delegate->appdateFailed_errorStr(error, errorStr);
    // The member is emptied before the block runs, so a stored block is called at most once.
    if (CompletionBlock block = std::exchange(m_completionBlock, nullptr))
        block(error, {}, false);
}

void Appdate::complete(const QJsonObject& appInfo, bool updateAvailable)
{
    if (AppdateDelegate* delegate = m_delegate.get())
        delegate->appdateComplete_updateAvailable(appInfo, updateAvailable);
    if (CompletionBlock block = std::exchange(m_completionBlock, nullptr))
        block(std::nullopt, appInfo, updateAvailable);
}

void Appdate::finish()
{
    // Deferred because callers up the stack, such as replyFinished() or checkNow(), are still
    // running in this object.
    deleteLater();
}

int Appdate::compareVersions_version2(const QString& version1, const QString& version2)
{
    // The shorter version is padded with zeros, so "2" becomes "2.0.0" against "2.0.0" and the two
    // are equal.
    QStringList first = version1.split('.');
    QStringList second = version2.split('.');
    while (first.size() < second.size())
        first.append(QStringLiteral("0"));
    while (second.size() < first.size())
        second.append(QStringLiteral("0"));
    // The first differing component decides: "1.10.0" is newer than "1.9.9" because 10 exceeds 9,
    // and the last component is not reached.
    for (qsizetype i = 0; i < first.size(); ++i) {
        const qint64 a = componentValue(first[i]);
        const qint64 b = componentValue(second[i]);
        if (a < b)
            return -1;
        if (a > b)
            return 1;
    }
    return 0;
}
