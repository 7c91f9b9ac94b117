// The record service's client library is mapped only once a connection is
// tried, and a refused connection says why.
#include "platform/cloud/RecordServiceConnection.h"

#include <QFile>
#include <QTcpServer>

#include <gtest/gtest.h>

using platform::RecordServiceConnection;

namespace {

bool clientLibraryMapped()
{
    QFile maps("/proc/self/maps");
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("/libpq.so");
}

} // namespace

TEST(RecordServiceConnection, TheClientLibraryIsLoadedByTheFirstConnection)
{
    EXPECT_FALSE(clientLibraryMapped());
    // A port nothing listens on: taken, then given back.
    QTcpServer server;
    ASSERT_TRUE(server.listen(QHostAddress::LocalHost));
    const quint16 port = server.serverPort();
    server.close();

    RecordServiceConnection connection;
    RecordServiceConnection::Login login;
    login.address = {"127.0.0.1", port, "velkin_records"};
    login.account = "nobody";
    login.password = "wrong";
    EXPECT_FALSE(connection.open(login, 2));
    EXPECT_FALSE(connection.isOpen());
    EXPECT_TRUE(connection.lastError().contains("refused")) << qPrintable(connection.lastError());
    EXPECT_TRUE(clientLibraryMapped());
}
