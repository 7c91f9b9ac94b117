/*
 * Runs a real server on the loopback address whose connections follow a test's script and write
 * down what happens to them. SetUp starts the server with a factory that hands every connection
 * the same Script and ConnectionLog. During a request the connection's hooks consult the script,
 * fall back to a default where it is empty, and record their calls in the log. Tests change the
 * script before a request and read the log and the document root afterwards.
 */
#include "HttpFixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

ScriptedConnection::ScriptedConnection(std::shared_ptr<Script> script, std::shared_ptr<ConnectionLog> log)
    : m_script(std::move(script))
    , m_log(std::move(log))
{
}

ScriptedConnection::~ScriptedConnection()
{
    ++m_log->connectionsClosed;
}

bool ScriptedConnection::supportsMethod(const QByteArray& method, const QString& path)
{
    return method == "POST" || HttpConnection::supportsMethod(method, path);
}

void ScriptedConnection::prepareForBody(std::optional<quint64> length)
{
    // The log outlives a request, so the bytes of an earlier body are dropped here before new
    // pieces are appended.
    m_log->events << QStringLiteral("body");
    m_log->announcedLength = length;
    m_log->rawBody.clear();
}

void ScriptedConnection::processBodyData(QByteArrayView piece)
{
    m_log->rawBody.append(piece);
}

QString ScriptedConnection::uploadPathForName(const QString& name)
{
    // The script's result is passed on as it is, including an empty path, which declines the file.
    if (m_script->uploadPath)
        return m_script->uploadPath(name);
    return documentRoot().folder() + u'/' + name;
}

void ScriptedConnection::uploadCompleted(const QString& path)
{
    m_log->events << QStringLiteral("uploaded");
    m_log->completedUploads << path;
}

std::unique_ptr<platform::HttpResponse> ScriptedConnection::responseForRequest(const platform::HttpRequest& request)
{
    m_log->events << QStringLiteral("respond");
    if (m_script->respond)
        return m_script->respond(*this, request);
    return HttpConnection::responseForRequest(request);
}

void HttpFixture::SetUp()
{
    ASSERT_TRUE(m_root.isValid() && m_outside.isValid());
    m_server.setListenAddress(QHostAddress::LocalHost);
    // Port 0 lets the system choose a free port, so the real number is known only after start().
    m_server.setPort(0);
    m_server.setDocumentRoot(m_root.path());
    // The lambda holds its own copies of the two shared pointers. Tests must therefore change the
    // objects; pointing m_script or m_log at new ones would not reach the connections.
    m_server.setConnectionFactory([script = m_script, log = m_log] {
        return std::make_unique<ScriptedConnection>(script, log);
    });
    QString error;
    ASSERT_TRUE(m_server.start(&error)) << error.toStdString();
}

QString HttpFixture::url(const QString& path) const
{
    return QStringLiteral("http://127.0.0.1:%1%2").arg(m_server.port()).arg(path);
}

QString HttpFixture::writeFile(const QString& relativePath, const QByteArray& content) const
{
    const QString path = m_root.filePath(relativePath);
    // Creates missing parent folders, so a test can pass a nested path such as "a/b.txt".
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
    return path;
}

QString HttpFixture::writeOutside(const QString& name, const QByteArray& content) const
{
    QFile file(m_outside.filePath(name));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
    return file.fileName();
}

QStringList HttpFixture::rootEntries() const
{
    // Hidden and system entries are included to reveal temporary files, and sorting by name makes
    // the result comparable with a fixed list.
    return QDir(m_root.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                         QDir::Name);
}
