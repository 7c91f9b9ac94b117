#pragma once

#include <QJsonObject>
#include <QString>

// Why an update check failed: where the error comes from, its code and the
// message that goes with it.
struct AppdateError
{
    QString domain;
    int code = 0;
    QString message;
};

// Hears how an update check ended.
class AppdateDelegate
{
public:
    virtual ~AppdateDelegate() = default;

    // appInfo is the store's record of the app.
    virtual void appdateComplete_updateAvailable(const QJsonObject& appInfo, bool updateAvailable) = 0;
    // errorStr is the text to show the user.
    virtual void appdateFailed_errorStr(const AppdateError& error, const QString& errorStr)
    {
        Q_UNUSED(error)
        Q_UNUSED(errorStr)
    }
};
