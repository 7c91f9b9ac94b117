#pragma once

#include "settings/AppdateDelegate.h"
#include "platform/ui/DelegatePointer.h"

#include <QObject>
#include <QUrl>

#include <functional>
#include <optional>

class QNetworkAccessManager;
class QNetworkReply;

// Asks the app store's lookup service for the app's record and tells its
// delegate whether the store has a newer version than the installed one.
// A checker lives while its request runs and deletes itself when the
// request has ended.
class Appdate : public QObject
{
    Q_OBJECT

public:
    using CompletionBlock =
        std::function<void(const std::optional<AppdateError>& error, const QJsonObject& appInfo, bool updateAvailable)>;

    static const QString ConnectionFailedText; // "The network can't connection, Please check it."
    static const QString UnreadableReplyText;  // "The network wrong, Please try again."

    // lookupService: the service's address, whose path is "/lookup".
    Appdate(int appleId, const QUrl& lookupService, QObject* parent = nullptr);
    static Appdate* appdateWithAppleId(int appleId, const QUrl& lookupService, QObject* parent = nullptr);

    int appleId() const { return m_appleId; }
    AppdateDelegate* delegate() const { return m_delegate.get(); }
    void setDelegate(AppdateDelegate* delegate) { m_delegate = delegate; }

    // Drops a block stored before; with a block, stores it and checks now,
    // without one makes no request.
    void checkNowWithBlock(CompletionBlock block);
    void checkNow();

    // -1, 0 or 1 as version1 is older than, the same as or newer than
    // version2, comparing the dot-separated components as numbers.
    static int compareVersions_version2(const QString& version1, const QString& version2);

private:
    void replyFinished(QNetworkReply* reply);
    void readReply(const QByteArray& data);
    void fail(const AppdateError& error, const QString& errorStr);
    void complete(const QJsonObject& appInfo, bool updateAvailable);
    void finish();

    int m_appleId;
    QUrl m_lookupService;
    platform::DelegatePointer<AppdateDelegate> m_delegate;
    CompletionBlock m_completionBlock;
    QNetworkAccessManager* m_network = nullptr;
};
