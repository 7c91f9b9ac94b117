#pragma once

// The lite edition's hand-over as it reaches the app: a velkin:// URL whose
// query is a zip archive in web-safe Base64.
#include "core/model/Setting.h"
#include "core/model/TarnelModel.h"
#include "platform/store/ManagedObjectContext.h"

#include <QDir>
#include <QFile>
#include <QUrl>

#include <zip.h>

// The archive holds a store whose settings row has the given hint, or, when
// store is given, those bytes as the store file. scratch takes the files
// made on the way.
inline QUrl liteHandOverURL(const QString& scratch, const QString& hint, const QByteArray& store = {})
{
    auto readFile = [](const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    QByteArray storeBytes = store;
    if (storeBytes.isNull()) {
        const QString path = QDir(scratch).filePath("lite.sqlite");
        {
            platform::ManagedObjectContext context(tarnelModel());
            context.open(path);
            context.insert<Setting>()->setHint(hint);
            context.save();
        }
        storeBytes = readFile(path);
        QFile::remove(path);
    }
    const QString zipPath = QDir(scratch).filePath("lite.zip");
    zipFile zip = zipOpen64(QFile::encodeName(zipPath).constData(), APPEND_STATUS_CREATE);
    zip_fileinfo info{};
    zipOpenNewFileInZip64(zip, "Tarnel.sqlite", &info, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED,
                          Z_DEFAULT_COMPRESSION, 0);
    zipWriteInFileInZip(zip, storeBytes.constData(), static_cast<unsigned>(storeBytes.size()));
    zipCloseFileInZip(zip);
    zipClose(zip, nullptr);
    QUrl url("velkin://localhost/importDatabase");
    url.setQuery(QString::fromLatin1(readFile(zipPath).toBase64(QByteArray::Base64UrlEncoding)));
    QFile::remove(zipPath);
    return url;
}
