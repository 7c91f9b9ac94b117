/*
 * Serves backup files and the index page over HTTP and takes archive uploads. For a request with a
 * body, prepareForBody clears the upload state, uploadPathForName decides whether the file may be
 * received, and uploadCompleted hands the finished file to the backup, with the outcome kept in
 * m_upload. responseForRequest then turns that outcome into an error text or goes on to the file
 * or page asked for.
 */
#include "sync/MyHTTPConnection.h"

#include "platform/http/HttpDataResponse.h"
#include "platform/http/HttpDeferredResponse.h"
#include "sync/BackupNames.h"

#include <QDir>

namespace {

std::unique_ptr<platform::HttpResponse> textResponse(int status, const QByteArray& text)
{
    auto response = std::make_unique<platform::HttpDataResponse>(text + '\n', "text/plain; charset=utf-8");
    response->setStatus(status);
    return response;
}

} // namespace

MyHTTPConnection::MyHTTPConnection(WifiBackup& backup)
    : m_backup(backup)
{
}

bool MyHTTPConnection::supportsMethod(const QByteArray& method, const QString& path)
{
    return method == "POST" || HttpConnection::supportsMethod(method, path);
}

bool MyHTTPConnection::supportsPOST_withSize(std::optional<quint64>)
{
    m_upload = Upload::None;
    m_uploadName.clear();
    return true;
}

void MyHTTPConnection::prepareForBody(std::optional<quint64> length)
{
    supportsPOST_withSize(length);
    // A body without a Content-Length (chunked) is read but stores nothing.
    m_hasLength = length.has_value();
}

void MyHTTPConnection::processBodyData(QByteArrayView)
{
    // The flag is not cleared with the upload state, so later index pages on this connection come
    // without a rebuild too.
    m_isRestore = true;
}

QString MyHTTPConnection::uploadPathForName(const QString& name)
{
    m_uploadName = name;
    if (!m_hasLength)
        return {};
    // The name is checked before the backup is asked, so a store file name gets 403 even while a
    // restore is pending.
    if (BackupNames::isStoreFile(name)) {
        m_upload = Upload::RefusedName;
        return {};
    }
    if (const std::optional<WifiBackup::UploadResult> refused = m_backup.refusal()) {
        m_upload = uploadFor(*refused);
        return {};
    }
    m_upload = Upload::Receiving;
    return m_backup.receivingPath();
}

QString MyHTTPConnection::uploadStagingFolder()
{
    return m_backup.temporaryFolder();
}

MyHTTPConnection::Upload MyHTTPConnection::uploadFor(WifiBackup::UploadResult result)
{
    switch (result) {
    case WifiBackup::UploadResult::Stored:
        return Upload::Stored;
    case WifiBackup::UploadResult::RestorePending:
        return Upload::RestorePending;
    case WifiBackup::UploadResult::Locked:
        return Upload::Locked;
    case WifiBackup::UploadResult::Failed:
        break;
    }
    return Upload::Failed;
}

void MyHTTPConnection::uploadCompleted(const QString& path)
{
    m_upload = uploadFor(m_backup.takeUpload(path, m_uploadName));
}

std::unique_ptr<platform::HttpResponse> MyHTTPConnection::answerToBody()
{
    switch (m_upload) {
    case Upload::Stored:
        // Null means no refusal: responseForRequest goes on and answers with the file or page at
        // the request's path.
        return nullptr;
    case Upload::RefusedName:
        return textResponse(403, "This file name cannot be uploaded.");
    case Upload::RestorePending:
        return textResponse(409, "A restore waits for an answer on the device.");
    case Upload::Locked:
        return textResponse(423, "Unlock Velkin on the device, then upload again.");
    case Upload::Failed:
        return textResponse(500, "The upload could not be stored.");
    // Receiving at this point means the upload began but did not complete, so it is answered like
    // a body without a file.
    case Upload::None:
    case Upload::Receiving:
        break;
    }
    // No file came with the body.
    return textResponse(404, "No file was uploaded.");
}

std::unique_ptr<platform::HttpResponse> MyHTTPConnection::responseForRequest(const platform::HttpRequest& request)
{
    // For a chunked upload m_upload stays None, so without this check the answer would be 404
    // instead of 411.
    if (request.method == "POST" && request.header("Content-Length").isEmpty())
        return textResponse(411, "An upload needs a Content-Length.");
    if (request.method == "POST" || request.bodyLength > 0) {
        std::unique_ptr<platform::HttpResponse> refusal = answerToBody();
        if (refusal)
            return refusal;
    }
    if (documentRoot().leavesFolder(request.path))
        return nullptr;
    if (std::unique_ptr<platform::HttpResponse> file = fileResponseForPath(request.path))
        return file;
    // Never the page in place of a backup that could not be made.
    if (request.path == u'/' + BackupNames::ArchiveName)
        return textResponse(404, "No backup archive is available.");
    return createBrowseableIndex();
}

std::unique_ptr<platform::HttpResponse> MyHTTPConnection::createBrowseableIndex()
{
    // The outcome of the last upload is cleared so that it cannot answer a later request on this
    // connection.
    supportsPOST_withSize(std::nullopt);
    if (m_isRestore || m_backup.restore().isPending())
        return m_backup.indexPageResponse();
    // The rebuild answers through the responder, so the deferred response can be returned before
    // the page is ready.
    auto deferred = std::make_unique<platform::HttpDeferredResponse>();
    m_backup.rebuildThenAnswer(deferred->responder());
    return deferred;
}
