#pragma once

#include <QString>

#include <optional>

namespace platform {

// Where the record service listens, written "host:port/database". The host
// is a name, an address or the folder of the server's Unix socket
// ("/run/velkin:5432/velkin_records").
struct RecordServiceAddress
{
    QString host;
    int port = 5432;
    QString database;

    // Absent for text that does not name a host, a port and a database.
    static std::optional<RecordServiceAddress> fromText(const QString& text);
    QString toText() const;

    bool operator==(const RecordServiceAddress&) const = default;
};

} // namespace platform
