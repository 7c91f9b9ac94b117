#pragma once

#include <QList>
#include <QMetaType>
#include <QString>

struct ifaddrs;

namespace platform {

// The machine's network interfaces with their IPv4 addresses, in the order
// the system lists them; an interface with several addresses keeps the last.
class InterfaceTable
{
public:
    struct Entry
    {
        QString name;
        // Dotted decimal ("192.168.1.20").
        QString address;
        bool running = false;
        bool loopback = false;
    };

    // Reads the system's interface list; blocks, so call it off the main thread.
    static InterfaceTable current();
    static InterfaceTable fromList(const ifaddrs* list);

    const QList<Entry>& entries() const { return m_entries; }
    bool isEmpty() const { return m_entries.isEmpty(); }
    // The address of the named interface, or empty.
    QString address(const QString& name) const;
    // The address to show for reaching this machine: "en0", else "en1",
    // else the first running interface that is not a loopback; empty when
    // there is none.
    QString preferredAddress() const;

    void add(const Entry& entry);

private:
    QList<Entry> m_entries;
};

} // namespace platform

Q_DECLARE_METATYPE(platform::InterfaceTable)
