#pragma once

#include <QByteArray>
#include <QString>

#include <memory>

class QTemporaryFile;
struct MHD_Connection;
struct MHD_PostProcessor;

namespace platform {

class HttpConnection;

// Streams the first file part of a multipart/form-data body into the file
// its connection names for it, by way of a temporary file in the
// connection's staging folder. The file appears under its name only when the
// whole body has been parsed; until then, and when the body breaks off, is
// malformed or cannot be written, nothing is left behind.
class UploadSink
{
public:
    // Null when the request's body is not a form the library can parse.
    static std::unique_ptr<UploadSink> create(MHD_Connection* connection, HttpConnection* owner);
    ~UploadSink();

    // False once the body cannot be stored; errorStatus() tells why.
    bool feed(const char* data, size_t size);
    // Ends the body. False when it was malformed.
    bool endBody();
    // A descriptor of the file being written, for syncing it to disk off
    // this thread before commit(); the caller closes it. -1 without a file.
    int syncDescriptor();
    // Puts the file, if any, in place. False when that fails.
    bool commit();

    // The stored file's path after commit(), or empty.
    QString storedPath() const { return m_storedPath; }
    int errorStatus() const { return m_errorStatus; }

private:
    enum class State { WaitingForFile, Writing, Done, Failed };

    explicit UploadSink(HttpConnection* owner);
    bool take(const char* key, const char* filename, const char* data, quint64 offset, size_t size);
    bool fail(int status);

    HttpConnection* m_owner;
    MHD_PostProcessor* m_processor = nullptr;
    State m_state = State::WaitingForFile;
    std::unique_ptr<QTemporaryFile> m_file;
    QString m_targetPath;
    QByteArray m_key;
    QByteArray m_filename;
    quint64 m_written = 0;
    QString m_storedPath;
    int m_errorStatus = 0;

    friend struct UploadSinkIterator;
};

} // namespace platform
