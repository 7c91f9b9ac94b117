/*
 * Body bytes pass from feed() through the library's form parser, which calls take() back with
 * pieces of each part. take() moves m_state from waiting to writing to done, and fail() can end it
 * from any step. The order is feed() for each chunk, endBody(), optionally syncDescriptor(), then
 * commit(), which renames the temporary file to its target. Destroying the sink earlier discards
 * the temporary file.
 */
#include "platform/http/UploadSink.h"

#include "platform/http/HttpConnection.h"
#include "platform/http/UploadName.h"

#include <QFileInfo>
#include <QTemporaryFile>

#include <cstdio>
#include <fcntl.h>
#include <microhttpd.h>

namespace platform {

namespace {

constexpr size_t ProcessorBufferSize = 64 * 1024;

} // namespace

struct UploadSinkIterator
{
    static MHD_Result take(void* cls, MHD_ValueKind, const char* key, const char* filename,
                           const char*, const char*, const char* data, uint64_t offset, size_t size)
    {
        return static_cast<UploadSink*>(cls)->take(key, filename, data, offset, size) ? MHD_YES : MHD_NO;
    }
};

std::unique_ptr<UploadSink> UploadSink::create(MHD_Connection* connection, HttpConnection* owner)
{
    const char* type = MHD_lookup_connection_value(connection, MHD_HEADER_KIND, MHD_HTTP_HEADER_CONTENT_TYPE);
    // Only the start is compared, because parameters follow the type, as in "Multipart/Form-Data;
    // boundary=x".
    if (!type || !QByteArray(type).trimmed().toLower().startsWith(MHD_HTTP_POST_ENCODING_MULTIPART_FORMDATA))
        return nullptr;
    std::unique_ptr<UploadSink> sink(new UploadSink(owner));
    sink->m_processor = MHD_create_post_processor(connection, ProcessorBufferSize,
                                                  &UploadSinkIterator::take, sink.get());
    if (!sink->m_processor)
        return nullptr;
    return sink;
}

UploadSink::UploadSink(HttpConnection* owner)
    : m_owner(owner)
{
}

UploadSink::~UploadSink()
{
    if (m_processor)
        MHD_destroy_post_processor(m_processor);
    // An uncommitted temporary file removes itself.
}

bool UploadSink::feed(const char* data, size_t size)
{
    if (m_state == State::Failed)
        return false;
    // A failure inside take() has already set its own status, which is kept; a parsing error alone
    // leaves it 0 and becomes 400.
    if (MHD_post_process(m_processor, data, size) != MHD_YES)
        return fail(m_errorStatus ? m_errorStatus : MHD_HTTP_BAD_REQUEST);
    return true;
}

bool UploadSink::endBody()
{
    if (m_state == State::Failed)
        return false;
    // Destroying the processor is what reveals a body that broke off. The pointer is cleared so
    // the destructor does not destroy it again, and no feed() may follow.
    const bool wellFormed = MHD_destroy_post_processor(m_processor) == MHD_YES;
    m_processor = nullptr;
    return wellFormed || fail(MHD_HTTP_BAD_REQUEST);
}

int UploadSink::syncDescriptor()
{
    // Flushing hands Qt's buffered bytes to the system, since syncing a descriptor cannot reach
    // them. The duplicate stays valid after commit() closes the file.
    if (!m_file || !m_file->flush())
        return -1;
    return ::fcntl(m_file->handle(), F_DUPFD_CLOEXEC, 0);
}

bool UploadSink::commit()
{
    if (m_state == State::Failed)
        return false;
    if (!m_file)
        return true;
    // rename() replaces an existing target, but works only within one file system, so the staging
    // folder must share the target's.
    if (!m_file->flush() || std::rename(QFile::encodeName(m_file->fileName()).constData(),
                                        QFile::encodeName(m_targetPath).constData()) != 0) {
        qWarning("HTTP server: cannot put upload in place at %s", qPrintable(m_targetPath));
        return fail(MHD_HTTP_INTERNAL_SERVER_ERROR);
    }
    m_file->setAutoRemove(false);
    m_file.reset();
    m_storedPath = m_targetPath;
    m_state = State::Done;
    return true;
}

bool UploadSink::take(const char* key, const char* filename, const char* data, quint64 offset, size_t size)
{
    switch (m_state) {
    case State::WaitingForFile: {
        if (!filename)
            return true;
        // Set before the name is judged: if the first file part is refused, its data is skipped
        // and no later file takes its place.
        m_state = State::Done;
        const QString name = UploadName::reduced(filename);
        const QString path = name.isEmpty() ? QString() : m_owner->uploadPathForName(name);
        if (path.isEmpty())
            return true;
        QString staging = m_owner->uploadStagingFolder();
        if (staging.isEmpty())
            staging = QFileInfo(path).path();
        m_file = std::make_unique<QTemporaryFile>(staging + QStringLiteral("/.upload-XXXXXX"));
        if (!m_file->open()) {
            qWarning("HTTP server: cannot store upload %s: %s", qPrintable(path),
                     qPrintable(m_file->errorString()));
            return fail(MHD_HTTP_INTERNAL_SERVER_ERROR);
        }
        m_targetPath = path;
        m_key = key;
        m_filename = filename;
        m_state = State::Writing;
        break;
    }
    // The offset tells parts with equal names apart: after pieces of 1000 and 500 bytes the next
    // must start at 1500, while a new part starts at 0.
    case State::Writing:
        // A call for another part, or out of order, ends the file part.
        if (offset != m_written || m_key != key || !filename || m_filename != filename) {
            m_state = State::Done;
            return true;
        }
        break;
    case State::Done:
        return true;
    case State::Failed:
        return false;
    }
    // The first piece gets here too, right after its file is opened.
    if (size > 0 && m_file->write(data, qint64(size)) != qint64(size)) {
        qWarning("HTTP server: writing upload %s failed: %s", qPrintable(m_file->fileName()),
                 qPrintable(m_file->errorString()));
        return fail(MHD_HTTP_INTERNAL_SERVER_ERROR);
    }
    m_written += size;
    return true;
}

bool UploadSink::fail(int status)
{
    m_state = State::Failed;
    if (!m_errorStatus)
        m_errorStatus = status;
    // Dropping the file also deletes it, as auto-removal is still on before commit().
    m_file.reset();
    return false;
}

} // namespace platform
