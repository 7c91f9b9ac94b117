#pragma once

#include "core/archive/ArchiveStaging.h"

#include <QByteArray>
#include <QString>
#include <QUrl>

// The lite edition's data, handed over in a URL whose query is the web-safe
// Base64 of a zip archive. It moves in three steps, and Documents is touched
// only by the last:
//   stage    decode, unpack into a staging folder outside Documents and check
//            that it holds a store this app opens;
//   confirm  the user has agreed to replace the current data;
//   swapIn   at the next launch, before the store opens, the staged files
//            replace those of the same names in Documents; a failure puts
//            back what was there.
// Staged data the user never confirmed is dropped at the next launch.
class LiteDataImport
{
public:
    static const QString ImportPath; // "/importDatabase"

    // workFolder holds the staging files; it must lie outside Documents.
    LiteDataImport(const QString& documentsFolder, const QString& workFolder);

    // Whether the URL hands over the lite edition's data.
    static bool isImportURL(const QUrl& url);

    // Replaces anything staged earlier. False, with error set and nothing
    // left staged, when the URL carries no archive, the archive is damaged or
    // unsafe, or it holds no store this app opens.
    bool stage(const QUrl& url, QString* error);
    // The same for the bytes of a zip archive.
    bool stageArchive(const QByteArray& zip, QString* error);
    bool hasStaged() const;
    void confirm();
    bool isConfirmed() const;
    void discard();

    // Moves confirmed data into Documents. On failure Documents is as it
    // was, the staged data is dropped and error says why.
    bool swapIn(QString* error);

private:
    QString confirmedMarker() const;

    QString m_documents;
    QString m_work;
    ArchiveStaging m_staging;
};
