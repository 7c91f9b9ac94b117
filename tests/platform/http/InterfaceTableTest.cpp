// The interface table: built from the system's list, the address shown for
// reaching this machine, and the lookup that runs off the main thread.
#include "Serving.h"

#include "platform/http/InterfaceAddressLookup.h"
#include "platform/http/InterfaceTable.h"

#include <QThread>

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>

#include <deque>

using platform::InterfaceTable;

namespace {

// A hand-made interface list in the shape getifaddrs returns.
class FakeInterfaceList
{
public:
    // Each call adds a slot to all three deques and fills just the address of its own family. With
    // another family ifa_addr stays null, as it can in a real list.
    void add(const char* name, int family, const char* address, unsigned flags)
    {
        // The entries point into these containers. A deque keeps its elements in place when it
        // grows at the end, whereas a vector could move them and leave the pointers dangling.
        sockaddr_in& in = m_v4.emplace_back();
        sockaddr_in6& in6 = m_v6.emplace_back();
        ifaddrs& entry = m_entries.emplace_back();
        entry = {};
        // Only the pointer is kept, so the name has to outlive the list; the tests pass literals.
        entry.ifa_name = const_cast<char*>(name);
        entry.ifa_flags = flags;
        if (family == AF_INET) {
            in = {};
            in.sin_family = AF_INET;
            inet_pton(AF_INET, address, &in.sin_addr);
            entry.ifa_addr = reinterpret_cast<sockaddr*>(&in);
        } else if (family == AF_INET6) {
            in6 = {};
            in6.sin6_family = AF_INET6;
            inet_pton(AF_INET6, address, &in6.sin6_addr);
            entry.ifa_addr = reinterpret_cast<sockaddr*>(&in6);
        }
        // The new entry is hooked onto the one before it. With two entries that is index 0, and
        // the last entry keeps the null ifa_next that ends the list.
        if (m_entries.size() > 1)
            m_entries[m_entries.size() - 2].ifa_next = &entry;
    }
    const ifaddrs* list() const { return m_entries.empty() ? nullptr : &m_entries.front(); }

private:
    std::deque<sockaddr_in> m_v4;
    std::deque<sockaddr_in6> m_v6;
    std::deque<ifaddrs> m_entries;
};

// An interface given IFF_UP alone is up but not running.
constexpr unsigned Up = IFF_UP | IFF_RUNNING;

InterfaceTable tableOf(std::initializer_list<InterfaceTable::Entry> entries)
{
    InterfaceTable table;
    for (const auto& entry : entries)
        table.add(entry);
    return table;
}

} // namespace

TEST(InterfaceTableTest, KeepsIPv4AddressesAndTheLastOfEachInterface)
{
    // Six entries shrink to three. The IPv6 entry and the one without an address are passed over,
    // and the second IPv4 address of eth0 replaces its first.
    FakeInterfaceList list;
    list.add("lo", AF_INET, "127.0.0.1", Up | IFF_LOOPBACK);
    list.add("eth0", AF_INET6, "fe80::1", Up);
    list.add("eth0", AF_INET, "10.1.2.3", Up);
    list.add("wlan0", AF_UNSPEC, nullptr, IFF_UP);
    list.add("eth0", AF_INET, "10.1.2.4", Up);
    list.add("wlan0", AF_INET, "192.168.7.20", IFF_UP);

    const InterfaceTable table = InterfaceTable::fromList(list.list());
    ASSERT_EQ(table.entries().size(), 3);
    EXPECT_EQ(table.entries()[0].name, "lo");
    EXPECT_TRUE(table.entries()[0].loopback);
    EXPECT_EQ(table.address("eth0"), "10.1.2.4");
    // eth0 keeps its place after lo although its final address came later in the list.
    EXPECT_EQ(table.entries()[1].name, "eth0");
    EXPECT_EQ(table.address("wlan0"), "192.168.7.20");
    // wlan0 was added with IFF_UP only, so its address is kept but it does not count as running.
    EXPECT_FALSE(table.entries()[2].running);
    EXPECT_EQ(table.address("en0"), "");
}

TEST(InterfaceTableTest, PreferredAddressTakesEn0ThenEn1ThenTheFirstRunningNonLoopback)
{
    // Each entry gives name, address, running and, where written, loopback. en0 wins even when
    // listed later or not running. Among other names the list order decides: docker0 is not
    // running, so wlan0 is taken ahead of eth1.
    const struct {
        const char* what;
        InterfaceTable table;
        const char* expected;
    } cases[] = {
        { "en0 and en1", tableOf({ { "en1", "10.0.0.2", true }, { "en0", "10.0.0.1", true } }), "10.0.0.1" },
        { "en1 only", tableOf({ { "lo", "127.0.0.1", true, true }, { "en1", "10.0.0.2", true } }), "10.0.0.2" },
        { "en0 before others", tableOf({ { "eth0", "10.0.0.9", true }, { "en0", "10.0.0.1", false } }), "10.0.0.1" },
        { "linux names", tableOf({ { "lo", "127.0.0.1", true, true }, { "docker0", "172.17.0.1", false },
                                   { "wlan0", "192.168.1.5", true }, { "eth1", "10.0.0.3", true } }),
          "192.168.1.5" },
        { "loopback only", tableOf({ { "lo", "127.0.0.1", true, true } }), "" },
        { "nothing running", tableOf({ { "eth0", "10.0.0.3", false } }), "" },
        { "empty", InterfaceTable(), "" },
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.table.preferredAddress(), c.expected) << c.what;
}

TEST(InterfaceTableTest, LookupDeliversTheTableOnTheMainThreadAndNotToAGoneContext)
{
    QObject context;
    std::optional<InterfaceTable> delivered;
    QThread* deliveredOn = nullptr;
    platform::InterfaceAddressLookup::start(&context, [&](const InterfaceTable& table) {
        delivered = table;
        deliveredOn = QThread::currentThread();
    });
    // The result arrives through the event loop, so the test has to keep it running. This is an
    // ASSERT because the optional is dereferenced below.
    ASSERT_TRUE(serveUntil([&] { return delivered.has_value(); }, 5000));
    EXPECT_EQ(deliveredOn, QThread::currentThread());
    EXPECT_EQ(delivered->address("lo"), "127.0.0.1");

    bool called = false;
    {
        // The context dies at the end of this block, before the test runs the event loop again, so
        // the lookup's result has no receiver left.
        QObject gone;
        platform::InterfaceAddressLookup::start(&gone, [&](const InterfaceTable&) { called = true; });
    }
    // The condition never holds, so the loop runs for the full 300 ms and a late delivery would
    // have time to set the flag.
    serveUntil([] { return false; }, 300);
    EXPECT_FALSE(called);
}
