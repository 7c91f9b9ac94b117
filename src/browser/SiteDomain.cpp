#include "browser/SiteDomain.h"

#include <QHostAddress>
#include <QUrl>

#include <libpsl.h>

#include <memory>

namespace {

// The newest of libpsl's built-in list and the system's list.
const psl_ctx_t* suffixList()
{
    static const std::unique_ptr<psl_ctx_t, decltype(&psl_free)> list(psl_latest(nullptr), &psl_free);
    return list ? list.get() : psl_builtin();
}

} // namespace

QString SiteDomain::of(const QUrl& address)
{
    // Lower-case ASCII (punycode) form, which the list answers as well.
    const QString host = address.host(QUrl::FullyEncoded).toLower();
    if (host.isEmpty() || !QHostAddress(host).isNull())
        return host;
    const QByteArray ascii = host.toLatin1();
    if (const psl_ctx_t* list = suffixList()) {
        if (const char* domain = psl_registrable_domain(list, ascii.constData()))
            return QString::fromLatin1(domain);
    }
    return host;
}
