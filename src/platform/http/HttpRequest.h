#pragma once

#include <QByteArray>
#include <QHostAddress>
#include <QList>
#include <QPair>
#include <QString>

#include <optional>

namespace platform {

// One request as the connection's hooks see it.
struct HttpRequest
{
    QByteArray method;
    // The request target as sent ("/a%20b.png?x=1").
    QByteArray target;
    // The percent-decoded path of the target, without its query.
    QString path;
    QList<QPair<QByteArray, QByteArray>> headers;
    QHostAddress peer;
    // As announced; none for a chunked body.
    std::optional<quint64> contentLength;
    // Body bytes received so far.
    quint64 bodyLength = 0;

    // The first header of that name (case-insensitive), or empty.
    QByteArray header(const QByteArray& name) const;
    bool hasBody() const;
};

} // namespace platform
