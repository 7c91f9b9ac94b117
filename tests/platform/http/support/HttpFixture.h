#pragma once

#include "platform/http/HttpConnection.h"
#include "platform/http/HttpResponse.h"
#include "platform/http/HttpServer.h"

#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

// Readable failures for the lists the tests compare.
inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }
inline void PrintTo(const QStringList& list, std::ostream* out)
{
    *out << '{' << list.join(QStringLiteral(", ")).toStdString() << '}';
}

// What the connections of a test server did, in order.
struct ConnectionLog
{
    QStringList events;
    QStringList completedUploads;
    QByteArray rawBody;
    std::optional<quint64> announcedLength;
    int connectionsClosed = 0;
};

// A connection whose hooks a test sets; it records what it is told. It
// accepts POST and stores uploads in the document root unless told otherwise.
class ScriptedConnection : public platform::HttpConnection
{
public:
    struct Script
    {
        std::function<std::unique_ptr<platform::HttpResponse>(ScriptedConnection&, const platform::HttpRequest&)> respond;
        std::function<QString(const QString& name)> uploadPath;
        QString stagingFolder;
    };

    ScriptedConnection(std::shared_ptr<Script> script, std::shared_ptr<ConnectionLog> log);
    ~ScriptedConnection() override;

    bool supportsMethod(const QByteArray& method, const QString& path) override;
    void prepareForBody(std::optional<quint64> length) override;
    void processBodyData(QByteArrayView piece) override;
    QString uploadPathForName(const QString& name) override;
    QString uploadStagingFolder() override { return m_script->stagingFolder; }
    void uploadCompleted(const QString& path) override;
    std::unique_ptr<platform::HttpResponse> responseForRequest(const platform::HttpRequest& request) override;

private:
    std::shared_ptr<Script> m_script;
    std::shared_ptr<ConnectionLog> m_log;
};

// A server on 127.0.0.1 (a free port) over a fresh document root, with a
// second folder outside it for what must never be served.
class HttpFixture : public ::testing::Test
{
protected:
    void SetUp() override;

    QString url(const QString& path) const;
    QString writeFile(const QString& relativePath, const QByteArray& content) const;
    QString writeOutside(const QString& name, const QByteArray& content) const;
    // The names in the document root, temporary files included.
    QStringList rootEntries() const;

    QTemporaryDir m_root;
    QTemporaryDir m_outside;
    platform::HttpServer m_server;
    std::shared_ptr<ScriptedConnection::Script> m_script = std::make_shared<ScriptedConnection::Script>();
    std::shared_ptr<ConnectionLog> m_log = std::make_shared<ConnectionLog>();
};
