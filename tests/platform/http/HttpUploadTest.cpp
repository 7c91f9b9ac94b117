// Uploads over real loopback HTTP: multipart bodies streamed into files,
// bodies in many pieces or without a length, names that try to leave the
// folder, bodies above the size cap and connections dropped halfway.
#include "HttpFixture.h"
#include "RawHttpClient.h"
#include "Serving.h"

#include "platform/http/HttpDataResponse.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>

#include <thread>

namespace {

// Seeding the generator with the size makes the content repeatable: the same size gives the same
// bytes in each call and each run. Two uploads that must differ therefore need different sizes.
QByteArray randomBytes(qsizetype size)
{
    // The array starts with undefined content, so the loop has to write every position from 0 to
    // size - 1.
    QByteArray bytes(size, Qt::Uninitialized);
    QRandomGenerator generator(size);
    for (qsizetype i = 0; i < size; ++i)
        bytes[i] = char(generator.generate());
    return bytes;
}

// A file that can't be opened reads as empty, so a missing file and an empty one look alike.
// Comparing with content that is not empty fails for both.
QByteArray contentOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

const QByteArray Boundary = "----velkinTestBoundary7MA4YWxk";
// The line ends in its own CRLF because RawHttpClient::request pastes extra headers in unchanged.
// Boundary is defined first since this constant is built from it at start-up. In the body each
// delimiter line adds two more dashes in front of it.
const QByteArray MultipartType = "Content-Type: multipart/form-data; boundary=" + Boundary + "\r\n";

} // namespace

class HttpUploadTest : public HttpFixture
{
protected:
    // The base class has already started the server when respond is set. That works because the
    // connections share the Script object and look at respond only when a request is answered. A
    // test can replace the hook later in the same way.
    void SetUp() override
    {
        HttpFixture::SetUp();
        m_script->respond = [](ScriptedConnection&, const platform::HttpRequest&) {
            return std::make_unique<platform::HttpDataResponse>("thanks");
        };
    }

    // The file lies in m_outside so that it never shows up in rootEntries(). Each call overwrites
    // the same source.bin, so a returned path is good only until the next call. The local QFile
    // closes on return, which flushes the content before curl reads it.
    QString sourceFile(const QByteArray& content)
    {
        QFile file(m_outside.filePath("source.bin"));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
        return file.fileName();
    }

    // Sends one complete request on a new connection and waits for its reply. The client blocks,
    // so it has to run inside whileServing, where the server can work at the same time. Port and
    // request are copied into the lambda, which then touches nothing of the fixture.
    RawHttpClient::Reply postRaw(const QByteArray& request)
    {
        return whileServing([port = m_server.port(), request] {
            RawHttpClient client(port);
            client.send(request);
            return client.readReply();
        });
    }
};

TEST_F(HttpUploadTest, MultipartUploadsAreStoredWholeBeforeTheAnswer)
{
    // The sizes run from 5 bytes to 24 MiB (25,165,824 bytes), which is far more than one socket
    // read can deliver.
    for (const qsizetype size : { qsizetype(5), qsizetype(300 * 1024), qsizetype(24 * 1024 * 1024) }) {
        // The log is shared by all connections of the test, so each round empties it first.
        // Otherwise the second round would find the events and paths of the first one as well.
        m_log->events.clear();
        m_log->completedUploads.clear();
        const QByteArray content = randomBytes(size);
        // The filename option replaces the local name source.bin in the part's header, and the
        // stored file takes its name from there.
        const CurlResult reply = curl({ "-F", "file=@" + sourceFile(content) + ";filename=TarnelBak.zip", url("/") });
        EXPECT_EQ(reply.status, 200) << size;
        EXPECT_EQ(reply.body, "thanks");
        const QString stored = m_root.filePath("TarnelBak.zip");
        EXPECT_EQ(m_log->completedUploads, QStringList { stored });
        // The order is the point here: prepareForBody, then uploadCompleted, then
        // responseForRequest. An answer built before the file was in place would put "respond"
        // ahead of "uploaded".
        EXPECT_EQ(m_log->events, (QStringList { "body", "uploaded", "respond" }));
        // Comparing digests keeps a failure message at 32 bytes a side instead of printing up to
        // 24 MiB.
        EXPECT_EQ(QCryptographicHash::hash(contentOf(stored), QCryptographicHash::Sha256),
                  QCryptographicHash::hash(content, QCryptographicHash::Sha256)) << size;
    }
    // All three rounds store under one name, so each replaces the file before it. rootEntries()
    // lists hidden names too, so a leftover temporary file would fail this.
    EXPECT_EQ(rootEntries(), QStringList { "TarnelBak.zip" });
}

TEST_F(HttpUploadTest, OnlyTheFirstFilePartIsStoredAndFieldsAreSkipped)
{
    // The body is written by hand because RawHttpClient::multipart makes just one file part. Here
    // a field without a filename comes first, then two file parts, and the line with the trailing
    // dashes closes the body.
    const QByteArray body = "--" + Boundary + "\r\nContent-Disposition: form-data; name=\"note\"\r\n\r\nhello\r\n"
        + "--" + Boundary + "\r\nContent-Disposition: form-data; name=\"file\"; filename=\"first.zip\"\r\n\r\nFIRST\r\n"
        + "--" + Boundary + "\r\nContent-Disposition: form-data; name=\"more\"; filename=\"second.zip\"\r\n\r\nSECOND\r\n"
        + "--" + Boundary + "--\r\n";
    EXPECT_EQ(postRaw(RawHttpClient::request("POST", "/", body, MultipartType)).status, 200);
    EXPECT_EQ(contentOf(m_root.filePath("first.zip")), "FIRST");
    // The single entry shows both halves of the rule: second.zip was dropped, and the field "note"
    // did not become a file.
    EXPECT_EQ(rootEntries(), QStringList { "first.zip" });
}

TEST_F(HttpUploadTest, ABodyInManySmallPiecesIsStoredIntact)
{
    const QByteArray content = randomBytes(64 * 1024);
    const QByteArray request = RawHttpClient::request("POST", "/upload",
        RawHttpClient::multipart(Boundary, "TarnelBak.zip", content), MultipartType);
    const RawHttpClient::Reply reply = whileServing([port = m_server.port(), request] {
        RawHttpClient client(port);
        // Small pieces with pauses, so the server sees each one on its own.
        for (qsizetype at = 0; at < request.size(); at += 997) {
            // The last piece is shorter, as mid() stops at the end of the array. Steps of 997
            // bytes cut the headers and delimiter lines at arbitrary places, so the parser has to
            // carry its state across reads.
            client.send(request.mid(at, 997));
            // The offset is a multiple of 997, so this holds for every eighth piece: at 0, 7976,
            // 15952 and so on. Pausing after each piece would only make the test slower.
            if (at % (997 * 8) == 0)
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return client.readReply();
    });
    EXPECT_EQ(reply.status, 200);
    EXPECT_EQ(contentOf(m_root.filePath("TarnelBak.zip")), content);
}

TEST_F(HttpUploadTest, AChunkedBodyWithoutContentLengthIsStored)
{
    // The 7 extra bytes give 3,145,735, a size that is no multiple of a usual buffer size, so the
    // last chunk is a partial one.
    const QByteArray content = randomBytes(3 * 1024 * 1024 + 7);
    // Given this header, curl sends the body in chunks and leaves out Content-Length, so the
    // server learns where the body ends only from the final chunk.
    const CurlResult reply = curl({ "-H", "Transfer-Encoding: chunked",
                                    "-F", "file=@" + sourceFile(content) + ";filename=TarnelBak.zip", url("/") });
    EXPECT_EQ(reply.status, 200);
    // prepareForBody records the length it is handed, and an empty optional stands for a body that
    // announced none.
    EXPECT_FALSE(m_log->announcedLength.has_value());
    EXPECT_EQ(contentOf(m_root.filePath("TarnelBak.zip")), content);
}

TEST_F(HttpUploadTest, SentNamesAreReducedToAPlainNameInsideTheFolder)
{
    const struct {
        QByteArray sent;
        // Null marks a sent name that leaves no usable file name, so nothing may be stored for it.
        const char* stored;
    } cases[] = {
        { "C:\\Users\\me\\Desktop\\TarnelBak.zip", "TarnelBak.zip" },
        { "../../escape.zip", "escape.zip" },
        { "/etc/cron.d/evil", "evil" },
        { "..\\..\\win.zip", "win.zip" },
        { "", nullptr },
        { ".", nullptr },
        { "..", nullptr },
        { "folder/", nullptr },
    };
    for (const auto& c : cases) {
        // Cleared for each case, so that a path stored by an earlier name can't be taken for a
        // result of this one.
        m_log->completedUploads.clear();
        const RawHttpClient::Reply reply = postRaw(RawHttpClient::request("POST", "/",
            RawHttpClient::multipart(Boundary, c.sent, "data"), MultipartType));
        // The status is 200 even for names that store nothing: the request itself is well formed,
        // and the respond hook answers it as usual.
        EXPECT_EQ(reply.status, 200) << c.sent.toStdString();
        // Both kinds of slash count as separators and only the last piece survives.
        // "..\..\win.zip" becomes "win.zip", while "folder/" leaves an empty name and is not
        // stored.
        if (c.stored) {
            EXPECT_EQ(m_log->completedUploads, QStringList { m_root.filePath(c.stored) }) << c.sent.toStdString();
            EXPECT_EQ(contentOf(m_root.filePath(c.stored)), "data");
        } else {
            EXPECT_TRUE(m_log->completedUploads.isEmpty()) << c.sent.toStdString();
        }
    }
    // The list is sorted by name with upper case first, which is why "TarnelBak.zip" stands before
    // "escape.zip". New cases have to be entered in that order.
    EXPECT_EQ(rootEntries(), (QStringList { "TarnelBak.zip", "escape.zip", "evil", "win.zip" }));
    EXPECT_TRUE(QDir(m_outside.path()).isEmpty());
}

TEST_F(HttpUploadTest, ANameTheConnectionRefusesStoresNothing)
{
    writeFile("Tarnel.sqlite", "live store");
    // An empty path from the hook declines the upload. Other names still map into the document
    // root, so the refusal depends on the name alone.
    m_script->uploadPath = [this](const QString& name) {
        return name == QStringLiteral("Tarnel.sqlite") ? QString() : m_root.filePath(name);
    };
    const RawHttpClient::Reply reply = postRaw(RawHttpClient::request("POST", "/",
        RawHttpClient::multipart(Boundary, "Tarnel.sqlite", "replacement"), MultipartType));
    // Declining the file does not fail the request: the body is read to its end and the normal
    // answer follows.
    EXPECT_EQ(reply.status, 200);
    EXPECT_TRUE(m_log->completedUploads.isEmpty());
    EXPECT_EQ(contentOf(m_root.filePath("Tarnel.sqlite")), "live store");
    EXPECT_EQ(rootEntries(), QStringList { "Tarnel.sqlite" });
}

TEST_F(HttpUploadTest, AConnectionDroppedHalfwayLeavesNoFileAndNoCompletion)
{
    writeFile("TarnelBak.zip", "previous archive");
    // Content-Length is computed for the whole body, so after half of the request the server still
    // expects about another mebibyte.
    const QByteArray request = RawHttpClient::request("POST", "/",
        RawHttpClient::multipart(Boundary, "TarnelBak.zip", randomBytes(2 * 1024 * 1024)), MultipartType);
    whileServing([port = m_server.port(), partial = request.left(request.size() / 2)] {
        RawHttpClient client(port);
        client.send(partial);
        // The pause gives the server time to take in the first half, so the drop hits an upload
        // that is already under way.
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        client.close();
    });
    // The server notices the drop on its next pass.
    EXPECT_TRUE(serveUntil([this] { return m_log->connectionsClosed == 1; }, 5000));
    // connectionsClosed goes up in the connection's destructor, so the checks from here on look at
    // the folder after that connection has ended.
    EXPECT_TRUE(m_log->completedUploads.isEmpty());
    EXPECT_FALSE(m_log->events.contains("respond"));
    EXPECT_EQ(contentOf(m_root.filePath("TarnelBak.zip")), "previous archive");
    // Hidden names are listed as well, so this also shows that the half-written data was removed.
    EXPECT_EQ(rootEntries(), QStringList { "TarnelBak.zip" });
}

TEST_F(HttpUploadTest, AnUploadReplacesItsNamesakeOnlyOnceComplete)
{
    QTemporaryDir staging;
    // The first round stages with an empty folder setting, the second in a separate folder. The
    // visible behaviour has to be the same in both.
    for (const QString& stagingFolder : { QString(), staging.path() }) {
        m_script->stagingFolder = stagingFolder;
        // Needed in each round, because the upload of the first round has replaced the old
        // archive.
        writeFile("TarnelBak.zip", "previous archive");
        const QByteArray content = randomBytes(1024 * 1024);
        const QByteArray request = RawHttpClient::request("POST", "/",
            RawHttpClient::multipart(Boundary, "TarnelBak.zip", content), MultipartType);
        // Capturing by reference works because whileServing hands back the lambda's result, so
        // request and the fixture outlive the call.
        const auto [halfway, reply] = whileServing([&, port = m_server.port()] {
            RawHttpClient client(port);
            client.send(request.left(request.size() / 2));
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
            // Read between the two halves, when the server has had time to store what came so far.
            // Data written straight to the final name would show up here.
            const QByteArray seen = contentOf(m_root.filePath("TarnelBak.zip"));
            client.send(request.mid(request.size() / 2));
            return std::pair { seen, client.readReply() };
        });
        EXPECT_EQ(halfway, "previous archive") << stagingFolder.toStdString();
        EXPECT_EQ(reply.status, 200);
        EXPECT_EQ(contentOf(m_root.filePath("TarnelBak.zip")), content);
        EXPECT_EQ(rootEntries(), QStringList { "TarnelBak.zip" });
        // Staged data must be gone from the separate folder too once the upload is complete,
        // hidden files included.
        EXPECT_TRUE(QDir(staging.path()).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
    }
}

TEST_F(HttpUploadTest, AnUploadThatCannotBeWrittenIsAnErrorAndKeepsTheOldFile)
{
    writeFile("TarnelBak.zip", "previous archive");
    // The folder does not exist, so the staged file can't be created and the upload fails on the
    // server's side.
    m_script->stagingFolder = m_outside.filePath("missing-folder");
    const RawHttpClient::Reply reply = postRaw(RawHttpClient::request("POST", "/",
        RawHttpClient::multipart(Boundary, "TarnelBak.zip", "new"), MultipartType));
    // Unlike a declined name, a failed write turns the whole request into an error, and the
    // respond hook is not asked.
    EXPECT_EQ(reply.status, 500);
    EXPECT_TRUE(m_log->completedUploads.isEmpty());
    EXPECT_FALSE(m_log->events.contains("respond"));
    EXPECT_EQ(contentOf(m_root.filePath("TarnelBak.zip")), "previous archive");
}

TEST_F(HttpUploadTest, BodiesAboveTheCapAreRefusedWith413)
{
    // The new cap is set while the server is stopped. With port 0 the restart may get another
    // port, so the calls below read url() and port() afresh.
    m_server.stop();
    m_server.setMaxBodySize(1024 * 1024);
    ASSERT_TRUE(m_server.start());
    const QByteArray big = randomBytes(2 * 1024 * 1024);
    const QString source = sourceFile(big);

    // Here curl announces the length. In the chunked request after it no length is known up front,
    // so the excess can only be found by counting the bytes as they arrive.
    EXPECT_EQ(curl({ "-F", "file=@" + source + ";filename=big.zip", url("/") }).status, 413);
    EXPECT_EQ(curl({ "-H", "Transfer-Encoding: chunked", "-F", "file=@" + source + ";filename=big.zip", url("/") }).status,
              413);
    // Announced above the cap: refused before any of the body is read.
    const RawHttpClient::Reply announced = whileServing([port = m_server.port()] {
        RawHttpClient client(port);
        // The cap is 1,048,576 bytes and this announces one more. No body follows the headers, so
        // an answer can only be based on the announced length.
        client.send("POST / HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: 1048577\r\n" + MultipartType + "\r\n");
        return client.readReply();
    });
    EXPECT_EQ(announced.status, 413);

    // These checks cover all three refused requests together: none completed an upload, reached
    // the respond hook or left a file behind.
    EXPECT_TRUE(m_log->completedUploads.isEmpty());
    EXPECT_FALSE(m_log->events.contains("respond"));
    EXPECT_TRUE(rootEntries().isEmpty());

    // A body within the cap still goes through on the same server.
    EXPECT_EQ(curl({ "-F", "file=@" + sourceFile("small") + ";filename=small.zip", url("/") }).status, 200);
    EXPECT_EQ(contentOf(m_root.filePath("small.zip")), "small");
}

TEST_F(HttpUploadTest, TheDefaultCapIsOneGibibyte)
{
    // The cap is inclusive: 1024 * 1024 * 1024 = 1,073,741,824 bytes are accepted and one byte
    // more is refused.
    for (const auto& [length, refused] : { std::pair { "1073741824", false }, std::pair { "1073741825", true } }) {
        const RawHttpClient::Reply reply = whileServing([port = m_server.port(), length = QByteArray(length)] {
            RawHttpClient client(port);
            client.send("POST / HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: " + length + "\r\n" + MultipartType
                        + "\r\n");
            // The short wait is meant to run out in the accepted case. The reply is then marked
            // broken with status 0, which differs from 413 as expected.
            return client.readReply(300);
        });
        // Within the cap the server waits for the body, so no answer comes.
        EXPECT_EQ(reply.status == 413, refused) << length;
    }
}

TEST_F(HttpUploadTest, AMalformedMultipartBodyIsRefusedAndStoresNothing)
{
    // Content-Length matches the bytes sent, so the body is complete as far as HTTP goes. What is
    // missing is the closing delimiter, so the file part never ends.
    const QByteArray truncated = "--" + Boundary
        + "\r\nContent-Disposition: form-data; name=\"file\"; filename=\"TarnelBak.zip\"\r\n\r\npartial data";
    const RawHttpClient::Reply reply = postRaw(RawHttpClient::request("POST", "/", truncated, MultipartType));
    EXPECT_EQ(reply.status, 400);
    EXPECT_TRUE(m_log->completedUploads.isEmpty());
    EXPECT_TRUE(rootEntries().isEmpty());
}

TEST_F(HttpUploadTest, BodyHooksSeeTheRawBodyAndItsLength)
{
    // The content type is not multipart, so no part is parsed and no file is stored; the bytes
    // reach only the body hooks.
    const QByteArray body = randomBytes(200 * 1024);
    const RawHttpClient::Reply reply = postRaw(RawHttpClient::request("POST", "/data", body,
        "Content-Type: application/octet-stream\r\n"));
    EXPECT_EQ(reply.status, 200);
    EXPECT_EQ(m_log->announcedLength, std::optional<quint64>(body.size()));
    // rawBody is put together piece by piece in processBodyData, so equality shows that no piece
    // was lost, repeated or moved.
    EXPECT_EQ(m_log->rawBody, body);
    EXPECT_TRUE(m_log->completedUploads.isEmpty());
    EXPECT_TRUE(rootEntries().isEmpty());
}

TEST_F(HttpUploadTest, TwoConnectionsAtOnceAreBothServed)
{
    writeFile("page.txt", "page");
    // This replaces the hook from SetUp, which would answer the GET with "thanks" too. The return
    // type is spelled out so that the pointer to HttpDataResponse converts to one to the base
    // class.
    m_script->respond = [](ScriptedConnection& connection, const platform::HttpRequest& request)
        -> std::unique_ptr<platform::HttpResponse> {
        if (request.method == "POST")
            return std::make_unique<platform::HttpDataResponse>("thanks");
        return connection.fileResponseForPath(request.path);
    };
    const QByteArray content = randomBytes(512 * 1024);
    const QByteArray upload = RawHttpClient::request("POST", "/",
        RawHttpClient::multipart(Boundary, "TarnelBak.zip", content), MultipartType);

    // Both clients run on one thread, and the second half of the upload goes out only after the
    // page has arrived. A server that finished one connection before turning to the next would
    // leave readReply waiting until its timeout.
    const auto [uploadReply, pageReply] = whileServing([port = m_server.port(), upload] {
        RawHttpClient uploader(port);
        RawHttpClient reader(port);
        uploader.send(upload.left(upload.size() / 2));
        // While the upload is open, the other connection gets its page.
        reader.send(RawHttpClient::request("GET", "/page.txt"));
        RawHttpClient::Reply page = reader.readReply();
        uploader.send(upload.mid(upload.size() / 2));
        return std::pair { uploader.readReply(), page };
    });
    EXPECT_EQ(pageReply.status, 200);
    EXPECT_EQ(pageReply.body, "page");
    EXPECT_EQ(uploadReply.status, 200);
    EXPECT_EQ(contentOf(m_root.filePath("TarnelBak.zip")), content);
}
