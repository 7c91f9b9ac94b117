/*
 * Binds libpq at run time. The first LibPq::get() runs load(), which fills a table of function
 * pointers, and later calls answer from that same static result. The table is handed out only if
 * each name was found, so callers need not test single pointers.
 */
#include "platform/cloud/LibPq.h"

#include <QLibrary>

namespace platform {

namespace {

struct Loaded
{
    LibPq functions{};
    QString error;
    bool ok = false;
};

// F comes from the field's type, so the compiler cannot tell whether the name fits it: a name
// paired with the wrong field would still build and then call the wrong function.
template <class F>
bool resolve(QLibrary& library, const char* name, F* function)
{
    *function = reinterpret_cast<F>(library.resolve(name));
    return *function != nullptr;
}

Loaded load()
{
    Loaded loaded;
    QLibrary library(QStringLiteral("pq"), 5);
    LibPq& f = loaded.functions;
    loaded.ok = resolve(library, "PQconnectStartParams", &f.connectStartParams)
        && resolve(library, "PQconnectPoll", &f.connectPoll) && resolve(library, "PQstatus", &f.status)
        && resolve(library, "PQerrorMessage", &f.errorMessage) && resolve(library, "PQfinish", &f.finish)
        && resolve(library, "PQsocket", &f.socket) && resolve(library, "PQsetnonblocking", &f.setnonblocking)
        && resolve(library, "PQsetErrorVerbosity", &f.setErrorVerbosity)
        && resolve(library, "PQsendQueryParams", &f.sendQueryParams) && resolve(library, "PQflush", &f.flush)
        && resolve(library, "PQisBusy", &f.isBusy) && resolve(library, "PQgetResult", &f.getResult)
        && resolve(library, "PQresultStatus", &f.resultStatus) && resolve(library, "PQntuples", &f.ntuples)
        && resolve(library, "PQnfields", &f.nfields) && resolve(library, "PQgetvalue", &f.getvalue)
        && resolve(library, "PQgetlength", &f.getlength) && resolve(library, "PQclear", &f.clear)
        && resolve(library, "PQescapeIdentifier", &f.escapeIdentifier) && resolve(library, "PQfreemem", &f.freemem)
        && resolve(library, "PQconsumeInput", &f.consumeInput) && resolve(library, "PQnotifies", &f.notifies);
    // Loaded or not, the library stays for the life of the process.
    if (!loaded.ok)
        loaded.error = QStringLiteral("the record service client library cannot be loaded: %1")
                           .arg(library.errorString());
    return loaded;
}

} // namespace

const LibPq* LibPq::get(QString* error)
{
    // Initialised once, even with several threads calling; a failure is kept as well, so no later
    // call tries to load again.
    static const Loaded loaded = load();
    if (!loaded.ok && error)
        *error = loaded.error;
    return loaded.ok ? &loaded.functions : nullptr;
}

} // namespace platform
