/*
 * Takes data from a link or as zip bytes, stages it through ArchiveStaging and moves it into
 * Documents once it has been confirmed. The order is stage() or stageArchive(), then confirm(),
 * then swapIn(). The confirmation is an empty marker file in the work folder, so like the staged
 * files it outlasts the process.
 */
#include "core/archive/LiteDataImport.h"
#include "core/archive/ArchiveFailure.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

const QString LiteDataImport::ImportPath = QStringLiteral("/importDatabase");

namespace {

using archive::fail;

} // namespace

LiteDataImport::LiteDataImport(const QString& documentsFolder, const QString& workFolder)
    : m_documents(documentsFolder)
    , m_work(workFolder)
    , m_staging(workFolder)
{
}

bool LiteDataImport::isImportURL(const QUrl& url)
{
    return url.path() == ImportPath;
}

QString LiteDataImport::confirmedMarker() const
{
    return QDir(m_work).filePath(QStringLiteral("confirmed"));
}

bool LiteDataImport::stage(const QUrl& url, QString* error)
{
    discard();
    const QByteArray encoded = url.query(QUrl::FullyDecoded).toLatin1();
    // Decodes the URL-safe alphabet strictly: "UEsD" gives the three bytes 50 4B 03 in hex, while
    // a foreign character fails the whole link.
    const auto decoded = QByteArray::fromBase64Encoding(
        encoded, QByteArray::Base64UrlEncoding | QByteArray::AbortOnBase64DecodingErrors);
    if (encoded.isEmpty() || !decoded || decoded.decoded.isEmpty())
        return fail(error, QStringLiteral("The link carries no data."));
    return stageArchive(decoded.decoded, error);
}

bool LiteDataImport::stageArchive(const QByteArray& zip, QString* error)
{
    discard();
    if (!QDir().mkpath(m_work))
        return fail(error, QStringLiteral("cannot make %1").arg(m_work));
    const QString archivePath = QDir(m_work).filePath(QStringLiteral("Tarnel.zip"));
    QSaveFile archive(archivePath);
    if (!archive.open(QIODevice::WriteOnly) || archive.write(zip) != zip.size()
        || !archive.commit())
        return fail(error, archive.errorString());
    const bool staged = m_staging.stage(archivePath, ZipExtractor::Options(), error);
    // The zip is only a way into the staging folder and goes whether or not staging worked.
    QFile::remove(archivePath);
    return staged;
}

bool LiteDataImport::hasStaged() const
{
    return m_staging.hasStaged();
}

void LiteDataImport::confirm()
{
    // Without staged data no marker is written, so a confirmation cannot wait for data that
    // arrives later.
    if (!hasStaged())
        return;
    QFile marker(confirmedMarker());
    if (marker.open(QIODevice::WriteOnly))
        marker.close();
}

bool LiteDataImport::isConfirmed() const
{
    return hasStaged() && QFileInfo::exists(confirmedMarker());
}

void LiteDataImport::discard()
{
    // The marker goes with the data it was given for, so newly staged data needs its own
    // confirmation.
    QFile::remove(confirmedMarker());
    m_staging.discard();
}

bool LiteDataImport::swapIn(QString* error)
{
    if (!isConfirmed()) {
        discard();
        return fail(error, QStringLiteral("No confirmed data to import."));
    }
    // Removed before the move, so that one confirmation serves one attempt.
    QFile::remove(confirmedMarker());
    return m_staging.swapInto(m_documents, error);
}
