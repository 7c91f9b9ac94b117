/*
 * Builds a table of IPv4 addresses from the system's interface list and picks the one to show.
 * Entries copy their strings, so the list can be freed once the table is built.
 */
#include "platform/http/InterfaceTable.h"

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>

namespace platform {

InterfaceTable InterfaceTable::current()
{
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) {
        qWarning("Cannot list the network interfaces");
        return {};
    }
    InterfaceTable table = fromList(list);
    freeifaddrs(list);
    return table;
}

InterfaceTable InterfaceTable::fromList(const ifaddrs* list)
{
    InterfaceTable table;
    for (const ifaddrs* it = list; it; it = it->ifa_next) {
        // An interface may have no address at all, and other families such as IPv6 are skipped.
        if (!it->ifa_addr || it->ifa_addr->sa_family != AF_INET || !it->ifa_name)
            continue;
        char text[INET_ADDRSTRLEN] = {};
        const auto* address = reinterpret_cast<const sockaddr_in*>(it->ifa_addr);
        if (!inet_ntop(AF_INET, &address->sin_addr, text, sizeof text))
            continue;
        table.add({ QString::fromLocal8Bit(it->ifa_name), QString::fromLatin1(text),
                    (it->ifa_flags & IFF_RUNNING) != 0, (it->ifa_flags & IFF_LOOPBACK) != 0 });
    }
    return table;
}

QString InterfaceTable::address(const QString& name) const
{
    for (const Entry& entry : m_entries) {
        if (entry.name == name)
            return entry.address;
    }
    return {};
}

QString InterfaceTable::preferredAddress() const
{
    for (const char* name : { "en0", "en1" }) {
        const QString found = address(QString::fromLatin1(name));
        if (!found.isEmpty())
            return found;
    }
    for (const Entry& entry : m_entries) {
        if (entry.running && !entry.loopback)
            return entry.address;
    }
    return {};
}

void InterfaceTable::add(const Entry& entry)
{
    // A second address for "eth0" overwrites the first but keeps its place in the order, which
    // preferredAddress() depends on.
    for (Entry& known : m_entries) {
        if (known.name == entry.name) {
            known = entry;
            return;
        }
    }
    m_entries.append(entry);
}

} // namespace platform
