#include "platform/cloud/RecordServiceFailure.h"

#include <QCoreApplication>
#include <QRegularExpression>

namespace platform {

RecordServiceFailure RecordServiceFailures::fromConnectError(const QString& error)
{
    // The service's error in the verbose form: "SEVERITY:  SQLSTATE: text";
    // class 28 is the server refusing the authorization (bad role or password).
    static const QRegularExpression authorization(QStringLiteral(R"(:\s+28[0-9A-Z]{3}:\s)"));
    return authorization.match(error).hasMatch() ? RecordServiceFailure::Refused : RecordServiceFailure::Unreachable;
}

QString RecordServiceFailures::message(RecordServiceFailure failure, const RecordServiceAddress& address)
{
    switch (failure) {
    case RecordServiceFailure::None:
        break;
    case RecordServiceFailure::Unreachable:
        return QCoreApplication::translate("RecordServiceFailure", "The record service at %1 cannot be reached.")
            .arg(address.toText());
    case RecordServiceFailure::Refused:
        return QCoreApplication::translate("RecordServiceFailure",
                                           "The service refused the login: wrong account or password.");
    }
    return {};
}

} // namespace platform
