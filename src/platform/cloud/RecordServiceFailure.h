#pragma once

#include "platform/cloud/RecordServiceAddress.h"

#include <QString>

namespace platform {

// Why a sign-in to the record service failed, as a person is told: the
// service cannot be reached (no server, a refused connection, no answer in
// time, a server that cannot take the session now), or it refused the
// account and password.
enum class RecordServiceFailure { None, Unreachable, Refused };

namespace RecordServiceFailures {

// The failure a connection error of the client library names: a refusal
// when the service answered with an authorization error (SQLSTATE class
// 28), else the service could not be reached.
RecordServiceFailure fromConnectError(const QString& error);

// One line for the person; empty for None.
QString message(RecordServiceFailure failure, const RecordServiceAddress& address);

} // namespace RecordServiceFailures

} // namespace platform
