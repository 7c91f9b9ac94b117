#include "core/archive/LiteDataImport.h"

#include "core/archive/ZipExtractor.h"
#include "core/model/TarnelModel.h"
#include "platform/store/ManagedObjectContext.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <utility>
#include <vector>

const QString LiteDataImport::ImportPath = QStringLiteral("/importDatabase");

namespace {

const QString kStoreFile = QStringLiteral("Tarnel.sqlite");
const QStringList kStoreCompanions{QStringLiteral("Tarnel.sqlite-wal"), QStringLiteral("Tarnel.sqlite-shm")};

bool fail(QString* error, const QString& why)
{
    if (error)
        *error = why;
    return false;
}

// Relative paths of every file below folder.
QStringList filesBelow(const QString& folder)
{
    QStringList files;
    const QDir root(folder);
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::NoSymLinks, QDirIterator::Subdirectories);
    while (it.hasNext())
        files.append(root.relativeFilePath(it.next()));
    files.sort();
    return files;
}

bool moveFile(const QString& from, const QString& to)
{
    return QDir().mkpath(QFileInfo(to).absolutePath()) && QFile::rename(from, to);
}

} // namespace

LiteDataImport::LiteDataImport(const QString& documentsFolder, const QString& workFolder)
    : m_documents(documentsFolder)
    , m_work(workFolder)
{
}

bool LiteDataImport::isImportURL(const QUrl& url)
{
    return url.path() == ImportPath;
}

QString LiteDataImport::stagingFolder() const
{
    return QDir(m_work).filePath(QStringLiteral("staged"));
}

QString LiteDataImport::confirmedMarker() const
{
    return QDir(m_work).filePath(QStringLiteral("confirmed"));
}

QString LiteDataImport::replacedFolder() const
{
    return QDir(m_work).filePath(QStringLiteral("replaced"));
}

bool LiteDataImport::stage(const QUrl& url, QString* error)
{
    discard();
    const QByteArray encoded = url.query(QUrl::FullyDecoded).toLatin1();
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

    QString why;
    const bool staged = ZipExtractor::extractAll(archivePath, stagingFolder(), &why) && checkStore(&why);
    QFile::remove(archivePath);
    if (!staged) {
        discard();
        return fail(error, why);
    }
    return true;
}

bool LiteDataImport::checkStore(QString* error) const
{
    const QString path = QDir(stagingFolder()).filePath(kStoreFile);
    if (QFileInfo(path).size() <= 0)
        return fail(error, QStringLiteral("The archive holds no data of the lite version."));
    platform::ManagedObjectContext context(tarnelModel());
    QString why;
    if (!context.open(path, &why))
        return fail(error, QStringLiteral("The archive holds no data this version can open (%1).").arg(why));
    return true;
}

bool LiteDataImport::hasStaged() const
{
    return QFileInfo::exists(QDir(stagingFolder()).filePath(kStoreFile));
}

void LiteDataImport::confirm()
{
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
    QFile::remove(confirmedMarker());
    QDir(stagingFolder()).removeRecursively();
    QDir(replacedFolder()).removeRecursively();
}

bool LiteDataImport::swapIn(QString* error)
{
    if (!isConfirmed()) {
        discard();
        return fail(error, QStringLiteral("No confirmed data to import."));
    }
    const QDir staging(stagingFolder());
    const QDir documents(m_documents);
    QDir replaced(replacedFolder());
    replaced.removeRecursively();

    // The old store's companions go with it, so a stale log never meets the new file.
    QStringList incoming = filesBelow(staging.path());
    QStringList displaced = incoming;
    for (const QString& companion : kStoreCompanions) {
        if (!displaced.contains(companion))
            displaced.append(companion);
    }

    std::vector<QString> movedAside;
    std::vector<QString> installed;
    auto undo = [&]() {
        for (const QString& name : installed)
            QFile::remove(documents.filePath(name));
        for (const QString& name : movedAside)
            moveFile(replaced.filePath(name), documents.filePath(name));
    };

    bool ok = true;
    QString why;
    for (const QString& name : std::as_const(displaced)) {
        if (!QFileInfo::exists(documents.filePath(name)))
            continue;
        if (!moveFile(documents.filePath(name), replaced.filePath(name))) {
            ok = false;
            why = QStringLiteral("cannot move %1 aside").arg(name);
            break;
        }
        movedAside.push_back(name);
    }
    for (int i = 0; ok && i < incoming.size(); ++i) {
        const QString& name = incoming.at(i);
        if (!moveFile(staging.filePath(name), documents.filePath(name))) {
            ok = false;
            why = QStringLiteral("cannot move %1 into place").arg(name);
            break;
        }
        installed.push_back(name);
    }
    if (!ok)
        undo();
    discard();
    return ok || fail(error, why);
}
