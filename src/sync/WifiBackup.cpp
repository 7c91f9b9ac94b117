/*
 * Runs one archive build at a time on a worker thread and answers page requests when it ends. A
 * request starts a build or queues for the next; buildFinished() puts the archive in place,
 * answers, and starts the queued round. takeUpload() stores into the same folder, so a count of
 * uploads decides whether a finished build may still replace what is there.
 */
#include "sync/WifiBackup.h"

#include "core/AppCore.h"
#include "platform/http/HttpDataResponse.h"
#include "platform/http/HttpServer.h"
#include "platform/http/InterfaceAddressLookup.h"
#include "sync/BackupArchive.h"
#include "sync/BackupNames.h"
#include "sync/BackupPage.h"

#include <QDir>
#include <QFile>
#include <QThread>

#include <cstdio>

namespace {

// QFile::rename() refuses when the target exists; on POSIX systems std::rename() replaces it in
// one step, but only within one file system.
bool renameOver(const QString& from, const QString& to)
{
    return std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
}

} // namespace

WifiBackup::WifiBackup(AppCore& core, AlertRegistry& alerts, QObject* parent)
    : QObject(parent)
    , m_core(core)
    , m_restore(core, alerts)
    , m_port(platform::HttpServer::DefaultPort)
{
}

WifiBackup::~WifiBackup()
{
    if (m_build) {
        // Disconnected first, so that the finished handler cannot run on an object being
        // destroyed; then waited for, since a running QThread must not be deleted.
        m_build->disconnect(this);
        m_build->wait();
        delete m_build;
    }
}

QString WifiBackup::documentsFolder() const
{
    return m_core.folder().documents;
}

QString WifiBackup::temporaryFolder() const
{
    return m_core.folder().temporary;
}

void WifiBackup::lookUpAddresses(QObject* context, std::function<void(const platform::InterfaceTable&)> done)
{
    if (!m_interfaces) {
        platform::InterfaceAddressLookup::start(context, std::move(done));
        return;
    }
    QMetaObject::invokeMethod(
        context, [table = *m_interfaces, done = std::move(done)] { done(table); }, Qt::QueuedConnection);
}

std::unique_ptr<platform::HttpResponse> WifiBackup::indexPageResponse()
{
    BackupPage::writeMissingImages(documentsFolder(), pagePictures());
    return std::make_unique<platform::HttpDataResponse>(BackupPage::indexPage());
}

void WifiBackup::rebuildThenAnswer(const platform::HttpResponder& responder)
{
    if (m_build) {
        // The running build may already have read the data and miss later changes. If A starts a
        // build and B and C come during it, the first build answers A and the second answers B and
        // C together.
        m_next.push_back(responder);
        return;
    }
    m_waiting.push_back(responder);
    startBuild();
}

void WifiBackup::startBuild()
{
    const QString documents = documentsFolder();
    const QString temporary = temporaryFolder();
    const quint64 uploadsAtStart = m_uploads;
    auto result = std::make_shared<BackupArchive::Result>();
    // The pictures follow the archive, so an archive holds those of the build before.
    m_build = QThread::create([documents, temporary, result, pictures = pagePictures()] {
        *result = BackupArchive::createZipFile(documents, temporary);
        BackupPage::writeImages(documents, pictures);
    });
    connect(m_build, &QThread::finished, this, [this, result, uploadsAtStart] {
        // Cleared before buildFinished(), which may start the next build and set m_build again.
        m_build->deleteLater();
        m_build = nullptr;
        buildFinished(result->path, result->error, uploadsAtStart);
    });
    m_build->start();
}

void WifiBackup::buildFinished(const QString& archive, const QString& error, quint64 uploadsAtStart)
{
    const QString target = QDir(documentsFolder()).filePath(BackupNames::ArchiveName);
    // An upload that came meanwhile is kept: only a new page request replaces it.
    const bool mayReplace = uploadsAtStart == m_uploads && !m_restore.isPending();
    // With 3 uploads at the start and 4 now, the built archive is deleted and the uploaded one
    // stays; a pending restore keeps the file in place too. After a failed build an old archive is
    // removed rather than offered as new.
    if (!error.isEmpty()) {
        qWarning("Backup archive not offered: %s", qPrintable(error));
        if (mayReplace)
            QFile::remove(target);
    } else if (!mayReplace || !renameOver(archive, target)) {
        QFile::remove(archive);
    }

    const std::vector<platform::HttpResponder> answered = std::exchange(m_waiting, {});
    for (const platform::HttpResponder& responder : answered) {
        if (responder.isWaiting())
            responder.respond(indexPageResponse());
    }
    if (!m_next.empty()) {
        m_waiting = std::exchange(m_next, {});
        startBuild();
    }
}

const QList<BackupPage::Picture>& WifiBackup::pagePictures()
{
    if (m_pictures.isEmpty())
        m_pictures = BackupPage::pictures();
    return m_pictures;
}

QString WifiBackup::receivingPath()
{
    QDir().mkpath(temporaryFolder());
    // The number rises with each call, upload-1 and then upload-2, so two uploads received at once
    // do not share a file.
    return QDir(temporaryFolder()).filePath(QStringLiteral("upload-%1").arg(++m_received));
}

std::optional<WifiBackup::UploadResult> WifiBackup::refusal() const
{
    if (m_restore.isPending())
        return UploadResult::RestorePending;
    // The wizard is a lock view too, but before it ends there is no data to guard.
    const Session& session = m_core.session();
    if (session.havePassView() != 0 && session.appSetting())
        return UploadResult::Locked;
    return std::nullopt;
}

WifiBackup::UploadResult WifiBackup::takeUpload(const QString& received, const QString& name)
{
    if (const std::optional<UploadResult> refused = refusal()) {
        QFile::remove(received);
        return *refused;
    }
    // Counted before Documents changes, so a build already under way finds a different number at
    // its end and leaves the upload alone.
    ++m_uploads;
    // The uploaded archive is the only one left.
    const QDir documents(documentsFolder());
    for (const QString& zip : documents.entryList({QStringLiteral("*.zip")}, QDir::Files | QDir::Hidden)) {
        // QDir's name filter ignores case, so endsWith() narrows it to lower-case endings. Five
        // characters mean at least one before the ending: a.zip goes, a bare .zip stays. A file of
        // the upload's own name is left for the rename to replace.
        if (zip != name && zip.size() >= 5 && zip.endsWith(QStringLiteral(".zip")))
            QFile::remove(documents.filePath(zip));
    }
    if (!renameOver(received, documents.filePath(name))) {
        qWarning("Upload %s cannot be stored", qPrintable(name));
        QFile::remove(received);
        return UploadResult::Failed;
    }
    m_restore.writeSqliteFile();
    return UploadResult::Stored;
}
