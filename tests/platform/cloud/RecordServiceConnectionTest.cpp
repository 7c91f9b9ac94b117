// The record service's client library is mapped only once a connection is
// tried, and a refused connection says why.
#include "platform/cloud/RecordServiceConnection.h"

#include <QFile>
#include <QTcpServer>

#include <cstdio>
#include <cstdlib>

#include <gtest/gtest.h>

using platform::RecordServiceConnection;

namespace {

bool clientLibraryMapped()
{
    QFile maps("/proc/self/maps");
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("/libpq.so");
}

// Tries a connection to a port nothing listens on: 0 when the library was
// mapped by it and the refusal was told, else 1 with what went wrong.
int connectFirstTime()
{
    bool ok = true;
    auto check = [&](bool holds, const char* what) {
        if (!holds) {
            std::fprintf(stderr, "%s\n", what);
            ok = false;
        }
    };
    check(!clientLibraryMapped(), "the library was mapped before any connection");
    // A port nothing listens on: taken, then given back.
    QTcpServer server;
    check(server.listen(QHostAddress::LocalHost), "no free port");
    const quint16 port = server.serverPort();
    server.close();

    RecordServiceConnection connection;
    RecordServiceConnection::Login login;
    login.address = {"127.0.0.1", port, "velkin_records"};
    login.account = "nobody";
    login.password = "wrong";
    check(!connection.open(login, 2), "the connection opened");
    check(!connection.isOpen(), "the connection says it is open");
    check(connection.lastError().contains("refused"), qPrintable("the error was: " + connection.lastError()));
    check(clientLibraryMapped(), "the library is not mapped after the connection");
    return ok ? 0 : 1;
}

} // namespace

// In a process of its own, which runs this case alone: an earlier case of
// the same process may have loaded the library already.
TEST(RecordServiceConnection, TheClientLibraryIsLoadedByTheFirstConnection)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(std::exit(connectFirstTime()), ::testing::ExitedWithCode(0), "");
}
