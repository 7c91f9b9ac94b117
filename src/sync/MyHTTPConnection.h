#pragma once

#include "platform/http/HttpConnection.h"
#include "sync/WifiBackup.h"

// One TCP connection to the Wi-Fi backup page. A request for a file of
// Documents gets that file; any other path gets the index page, built with a
// fresh archive unless a restore waits; a multipart POST to any path uploads
// an archive for restore. Paths that try to leave Documents get 404.
class MyHTTPConnection : public platform::HttpConnection
{
public:
    explicit MyHTTPConnection(WifiBackup& backup);

    bool supportsMethod(const QByteArray& method, const QString& path) override;
    void prepareForBody(std::optional<quint64> length) override;
    void processBodyData(QByteArrayView piece) override;
    QString uploadPathForName(const QString& name) override;
    QString uploadStagingFolder() override;
    void uploadCompleted(const QString& path) override;
    std::unique_ptr<platform::HttpResponse> responseForRequest(const platform::HttpRequest& request) override;

    // Clears the upload state; POST is supported at any size.
    bool supportsPOST_withSize(std::optional<quint64> length);
    // A request body came on this connection; it never rebuilds the archive.
    bool isRestore() const { return m_isRestore; }

private:
    enum class Upload { None, RefusedName, Receiving, Stored, RestorePending, Locked, Failed };

    std::unique_ptr<platform::HttpResponse> createBrowseableIndex();
    std::unique_ptr<platform::HttpResponse> answerToBody();
    static Upload uploadFor(WifiBackup::UploadResult result);

    WifiBackup& m_backup;
    bool m_isRestore = false;
    bool m_hasLength = true;
    Upload m_upload = Upload::None;
    QString m_uploadName;
};
