#pragma once

#include <QString>

#include <libpq-fe.h>

namespace platform {

// The record service's client library, loaded the first time a connection
// is made: most starts of the app never need it or the libraries it pulls
// in.
struct LibPq
{
    decltype(&::PQconnectStartParams) connectStartParams;
    decltype(&::PQconnectPoll) connectPoll;
    decltype(&::PQstatus) status;
    decltype(&::PQerrorMessage) errorMessage;
    decltype(&::PQfinish) finish;
    decltype(&::PQsocket) socket;
    decltype(&::PQsetnonblocking) setnonblocking;
    decltype(&::PQsetErrorVerbosity) setErrorVerbosity;
    decltype(&::PQsendQueryParams) sendQueryParams;
    decltype(&::PQflush) flush;
    decltype(&::PQisBusy) isBusy;
    decltype(&::PQgetResult) getResult;
    decltype(&::PQresultStatus) resultStatus;
    decltype(&::PQntuples) ntuples;
    decltype(&::PQnfields) nfields;
    decltype(&::PQgetvalue) getvalue;
    decltype(&::PQgetlength) getlength;
    decltype(&::PQclear) clear;
    decltype(&::PQescapeIdentifier) escapeIdentifier;
    decltype(&::PQfreemem) freemem;
    decltype(&::PQconsumeInput) consumeInput;
    decltype(&::PQnotifies) notifies;

    // The loaded library, or null with the reason in *error.
    static const LibPq* get(QString* error);
};

} // namespace platform
