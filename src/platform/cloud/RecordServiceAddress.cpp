/*
 * Converts a service address between its text and its parts, cutting the text from the right.
 */
#include "platform/cloud/RecordServiceAddress.h"

namespace platform {

std::optional<RecordServiceAddress> RecordServiceAddress::fromText(const QString& text)
{
    const QString trimmed = text.trimmed();
    const qsizetype slash = trimmed.lastIndexOf(QLatin1Char('/'));
    // Searching back from the last slash lets the host hold slashes itself:
    // "/run/velkin:5432/velkin_records" gives the host "/run/velkin", port 5432 and database
    // "velkin_records".
    const qsizetype colon = trimmed.lastIndexOf(QLatin1Char(':'), slash);
    if (slash <= 0 || colon <= 0 || colon > slash)
        return std::nullopt;
    bool ok = false;
    const int port = trimmed.mid(colon + 1, slash - colon - 1).toInt(&ok);
    RecordServiceAddress address{trimmed.left(colon), port, trimmed.mid(slash + 1)};
    if (!ok || port <= 0 || port > 65535 || address.database.isEmpty())
        return std::nullopt;
    return address;
}

QString RecordServiceAddress::toText() const
{
    return host + QLatin1Char(':') + QString::number(port) + QLatin1Char('/') + database;
}

} // namespace platform
