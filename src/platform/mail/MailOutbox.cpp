/*
 * write() tidies the outbox, then stores the message through a temporary file that is kept only if
 * every step succeeds.
 */
#include "platform/mail/MailOutbox.h"

#include "platform/app/Paths.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

namespace platform {

namespace {

constexpr qint64 KeptSeconds = 24 * 60 * 60;

void removeOldFiles(const QString& folder)
{
    // A file last changed 25 hours ago is before the cutoff and goes; one of 23 hours stays.
    const QDateTime cutoff = QDateTime::currentDateTimeUtc().addSecs(-KeptSeconds);
    const QFileInfoList files = QDir(folder).entryInfoList({"*.eml"}, QDir::Files);
    for (const QFileInfo& file : files) {
        if (file.lastModified().toUTC() < cutoff)
            QFile::remove(file.filePath());
    }
}

} // namespace

QString MailOutbox::folder()
{
    const QString path = Paths::temporaryFolder() + "/outbox";
    QDir().mkpath(path);
    // Applied on each call, so a folder that already existed with wider permissions is narrowed
    // too.
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return path;
}

QString MailOutbox::write(const QByteArray& mime, QString* error)
{
    const QString outbox = folder();
    removeOldFiles(outbox);
    // Made with owner-only permissions and a fresh name.
    QTemporaryFile file(outbox + "/message-XXXXXX.eml");
    file.setAutoRemove(true);
    if (!file.open()) {
        *error = file.errorString();
        return {};
    }
    // Flushing here brings out write errors, such as a full disk, while the file is still removed
    // automatically.
    if (file.write(mime) != mime.size() || !file.flush()) {
        *error = file.errorString();
        return {};
    }
    file.close();
    if (file.error() != QFileDevice::NoError) {
        *error = file.errorString();
        return {};
    }
    // From here on the file outlives this object, so this must follow the last check.
    file.setAutoRemove(false);
    return file.fileName();
}

} // namespace platform
