#pragma once

namespace platform {

// connected: signed in, and the local copy holds everything the service had
// when it connected. incoming: changes of other devices wait for `sync`.
// outgoing: local changes wait for `sync`.
struct CloudDatastoreStatus
{
    bool connected = false;
    bool incoming = false;
    bool outgoing = false;

    bool operator==(const CloudDatastoreStatus&) const = default;
};

} // namespace platform
