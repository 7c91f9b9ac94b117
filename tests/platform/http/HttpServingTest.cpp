// Serving files over real loopback HTTP: file and data responses, the
// fallback page, 404s, byte ranges and paths that try to leave the root.
#include "HttpFixture.h"
#include "RawHttpClient.h"
#include "Serving.h"

#include "platform/http/HttpDataResponse.h"
#include "platform/http/HttpFileResponse.h"

#include <QDir>
#include <QFile>

#include <sys/stat.h>

using platform::HttpDataResponse;
using platform::HttpFileResponse;
using platform::HttpRequest;
using platform::HttpResponse;

namespace {

// The page answered for any path that names no file.
std::unique_ptr<HttpResponse> fileOrIndex(ScriptedConnection& connection, const HttpRequest& request)
{
    // Null means the path names no regular file below the root, and the index page then takes the
    // place of a 404.
    if (auto file = connection.fileResponseForPath(request.path))
        return file;
    return std::make_unique<HttpDataResponse>("<html>index</html>");
}

} // namespace

using HttpServingTest = HttpFixture;

TEST_F(HttpServingTest, ServesFilesBelowTheRootWithTheirType)
{
    writeFile("notes.txt", "plain words");
    // The 8 leading bytes and 1000 more make the 1008 that the body size and the Content-Length
    // are checked against.
    writeFile("pictures/bg.png", QByteArray("\x89PNG\r\n\x1a\n", 8) + QByteArray(1000, 'x'));
    writeFile("with space.txt", "spaced");

    const CurlResult text = curl({ url("/notes.txt") });
    EXPECT_EQ(text.status, 200);
    EXPECT_EQ(text.body, "plain words");

    const CurlResult picture = curl({ url("/pictures/bg.png") });
    EXPECT_EQ(picture.status, 200);
    EXPECT_EQ(picture.body.size(), 1008);

    EXPECT_EQ(curl({ url("/with%20space.txt") }).body, "spaced");

    // A HEAD reply announces the 1008 bytes a GET would bring but has no body, so a reader that
    // waited for them would not finish.
    const RawHttpClient::Reply head = whileServing([port = m_server.port()] {
        RawHttpClient client(port);
        client.send(RawHttpClient::request("HEAD", "/pictures/bg.png"));
        return client.readReply(10000, true);
    });
    EXPECT_EQ(head.status, 200);
    EXPECT_EQ(head.header("Content-Type"), "image/png");
    EXPECT_EQ(head.header("Content-Length"), "1008");
}

TEST_F(HttpServingTest, ResponseHookFallsBackToAPageForPathsNamingNoFile)
{
    m_script->respond = fileOrIndex;
    writeFile("TarnelBak.zip", "zip bytes");
    writeFile("folder/inner.txt", "inner");

    EXPECT_EQ(curl({ url("/TarnelBak.zip") }).body, "zip bytes");
    // "/folder" exists, but a folder is not a file, so it gets the page like a missing path does.
    // The replies are 200, not a redirect or an error.
    for (const QString path : { "/", "/missing.png", "/folder", "/folder/" }) {
        const CurlResult page = curl({ url(path) });
        EXPECT_EQ(page.status, 200) << path.toStdString();
        EXPECT_EQ(page.body, "<html>index</html>") << path.toStdString();
    }
}

TEST_F(HttpServingTest, NoResponseOrAnEmptyOneIsAnswered404)
{
    writeFile("empty.txt", "");
    const struct {
        const char* path;
        // Null leaves the answer to the server's own file lookup, which the last two cases use: an
        // empty file and a missing one.
        std::function<std::unique_ptr<HttpResponse>(ScriptedConnection&, const HttpRequest&)> respond;
    } cases[] = {
        { "/none", [](ScriptedConnection&, const HttpRequest&) { return std::unique_ptr<HttpResponse>(); } },
        { "/empty-data", [](ScriptedConnection&, const HttpRequest&) -> std::unique_ptr<HttpResponse> {
              return std::make_unique<HttpDataResponse>(QByteArray());
          } },
        { "/empty.txt", nullptr },
        { "/no-such-file", nullptr },
    };
    for (const auto& c : cases) {
        m_script->respond = c.respond;
        // Having nothing to send is treated like having no response: the empty data and the empty
        // file both end as 404, not as a 200 without a body.
        EXPECT_EQ(curl({ url(c.path) }).status, 404) << c.path;
    }
}

// Tries to reach files in a second folder outside the root, by climbing, by absolute path and
// through symbolic links. Each try must fail by its status and also by its body, so that an error
// page cannot carry the file's text either.
TEST_F(HttpServingTest, PathsLeavingTheRootGet404AndReadNothing)
{
    const QByteArray secret = "outside secret";
    const QString outsideFile = writeOutside("secret.txt", secret);
    // The target of "/dir-out/inner.txt", reached through a link to the whole folder instead of to
    // a single file.
    writeOutside("inner.txt", secret);
    writeFile("inside.txt", "inside");
    // Also makes "sub" a real folder, so the paths that climb out of it start from a place that
    // exists.
    writeFile("sub/keep.txt", "keep");
    ASSERT_TRUE(QFile::link(outsideFile, m_root.filePath("link-out.txt")));
    ASSERT_TRUE(QFile::link(m_outside.path(), m_root.filePath("dir-out")));
    ASSERT_TRUE(QFile::link(m_root.filePath("inside.txt"), m_root.filePath("link-in.txt")));
    // The climbing paths leave the root and come down again through this name.
    const QString outsideName = QFileInfo(m_outside.path()).fileName();

    // The same climb is written with plain dots, with encoded dots, and with encoded slashes in
    // both letter cases, since a check made before decoding would miss some. The last entry hides
    // a zero byte: code that takes the name as a C string would stop there and open "inside.txt".
    const QStringList escapes {
        "/../" + outsideName + "/secret.txt",
        "/%2e%2e/" + outsideName + "/secret.txt",
        "/%2E%2E%2F" + outsideName + "%2Fsecret.txt",
        "/sub/..%2f..%2f" + outsideName + "%2fsecret.txt",
        "/sub/../../" + outsideName + "/secret.txt",
        "//" + outsideFile.mid(1),
        outsideFile,
        "/%2F" + outsideFile.mid(1),
        "/link-out.txt",
        "/dir-out/inner.txt",
        "/inside.txt%00.png",
    };
    for (const QString& path : escapes) {
        // Without this option curl resolves "/../" itself before sending, and the server would not
        // be asked for the path under test.
        const CurlResult reply = curl({ "--path-as-is", url(path) });
        EXPECT_EQ(reply.status, 404) << path.toStdString();
        EXPECT_FALSE(reply.body.contains(secret)) << path.toStdString();
    }

    // Targets no browser sends: relative and absolute-form.
    for (const QByteArray& target : { QByteArray("../" + outsideName.toUtf8() + "/secret.txt"),
                                     QByteArray("http://127.0.0.1/../" + outsideName.toUtf8() + "/secret.txt") }) {
        // Sent by the raw client because curl builds its request line from a URL and would not
        // pass these on as they are.
        const RawHttpClient::Reply reply = whileServing([port = m_server.port(), target] {
            RawHttpClient client(port);
            client.send(RawHttpClient::request("GET", target));
            return client.readReply();
        });
        // Any refusal will do, as a target of this form may be turned down as malformed instead of
        // not found.
        EXPECT_NE(reply.status, 200) << target.toStdString();
        EXPECT_FALSE(reply.body.contains(secret)) << target.toStdString();
    }

    // A symlink that stays inside is served like its target.
    EXPECT_EQ(curl({ url("/link-in.txt") }).body, "inside");
    EXPECT_EQ(curl({ "--path-as-is", url("/sub/./keep.txt") }).body, "keep");
}

TEST_F(HttpServingTest, FileResponsesAreMadeOnlyForRegularFilesInsideTheirFolder)
{
    const platform::DocumentRoot root(m_root.path());
    const QString outsideFile = writeOutside("secret.txt", "outside secret");
    const QString link = m_root.filePath("link-out.txt");
    ASSERT_TRUE(QFile::link(outsideFile, link));
    // Asked directly, past the path mapping: the opened file's real place counts.
    EXPECT_EQ(HttpFileResponse::open(link, &root), nullptr);
    // Without a root the same link opens, so the refusal above comes from where the file lies and
    // not from its being a link.
    EXPECT_NE(HttpFileResponse::open(link), nullptr);

    // A FIFO would block the main thread if opened for reading; a folder is no file.
    const QString fifo = m_root.filePath("pipe");
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    QDir(m_root.path()).mkdir("folder");
    // Three paths inside the root that are refused for what they are: a FIFO, a folder and a name
    // with nothing behind it.
    for (const QString& path : { fifo, m_root.filePath("folder"), m_root.filePath("missing") })
        EXPECT_EQ(HttpFileResponse::open(path, &root), nullptr) << path.toStdString();
    // The same FIFO asked for through the server, which has to answer instead of waiting for a
    // writer.
    EXPECT_EQ(curl({ url("/pipe") }).status, 404);
}

TEST_F(HttpServingTest, ByteRangesOfAFile)
{
    writeFile("digits.txt", "0123456789");
    // The file has 10 bytes, numbered 0 to 9. "-3" means the last three, so it starts at 10 - 3 =
    // 7; "5-100" is cut to end at 9; "10-" starts past the last byte and gets a 416 with the size
    // only. Several ranges or another unit are ignored: the whole file comes with a 200 and no
    // Content-Range.
    const struct {
        const char* range;
        int status;
        QByteArray body;
        QByteArray contentRange;
    } cases[] = {
        { "bytes=2-5", 206, "2345", "bytes 2-5/10" },
        { "bytes=7-", 206, "789", "bytes 7-9/10" },
        { "bytes=-3", 206, "789", "bytes 7-9/10" },
        { "bytes=5-100", 206, "56789", "bytes 5-9/10" },
        { "bytes=10-", 416, "", "bytes */10" },
        { "bytes=0-1,4-5", 200, "0123456789", "" },
        { "lines=1-2", 200, "0123456789", "" },
    };
    for (const auto& c : cases) {
        // The port and the range are copied into the callable, so it need not touch the server
        // object while that is serving.
        const RawHttpClient::Reply reply = whileServing([port = m_server.port(), range = c.range] {
            RawHttpClient client(port);
            client.send(RawHttpClient::request("GET", "/digits.txt", {}, QByteArray("Range: ") + range + "\r\n"));
            return client.readReply();
        });
        EXPECT_EQ(reply.status, c.status) << c.range;
        EXPECT_EQ(reply.body, c.body) << c.range;
        EXPECT_EQ(reply.header("Content-Range"), c.contentRange) << c.range;
    }
}

TEST_F(HttpServingTest, MethodsTheConnectionDoesNotSupportGet405)
{
    writeFile("a.txt", "a");
    EXPECT_EQ(curl({ "-X", "DELETE", url("/a.txt") }).status, 405);
    EXPECT_EQ(curl({ "-X", "PUT", "--data-binary", "x", url("/a.txt") }).status, 405);
    // The refusal has to come before anything is done: the file that DELETE and PUT named is still
    // there.
    EXPECT_TRUE(QFile::exists(m_root.filePath("a.txt")));
}

// A second server on a port already held must fail to start, say why, and leave the first one
// serving.
TEST_F(HttpServingTest, ATakenPortIsReportedAsAnError)
{
    platform::HttpServer second;
    second.setListenAddress(QHostAddress::LocalHost);
    second.setPort(m_server.port());
    second.setDocumentRoot(m_root.path());
    QString error;
    EXPECT_FALSE(second.start(&error));
    EXPECT_FALSE(second.isRunning());
    EXPECT_TRUE(error.contains("in use")) << error.toStdString();

    // The first server is unharmed.
    writeFile("a.txt", "still here");
    EXPECT_EQ(curl({ url("/a.txt") }).body, "still here");
}

TEST_F(HttpServingTest, StoppingFreesThePortForTheNextServer)
{
    // Noted before the stop, because the same number is used afterwards both to try the old server
    // and to start the next.
    const quint16 port = m_server.port();
    m_server.stop();
    // With nobody listening there is no HTTP status to compare, so curl's own exit code shows that
    // the connection failed.
    EXPECT_NE(curl({ QStringLiteral("http://127.0.0.1:%1/").arg(port) }).exitCode, 0);

    platform::HttpServer next;
    next.setListenAddress(QHostAddress::LocalHost);
    next.setPort(port);
    next.setDocumentRoot(m_root.path());
    // Starts on the port just given up, which fails if the stopped server still holds its
    // listening socket.
    EXPECT_TRUE(next.start());
    writeFile("a.txt", "again");
    EXPECT_EQ(curl({ QStringLiteral("http://127.0.0.1:%1/a.txt").arg(port) }).body, "again");
}
