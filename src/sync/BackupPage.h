#pragma once

#include <QByteArray>
#include <QStringList>

// The page the Wi-Fi backup serves: our own "Tarnel.html" with its five
// pictures, which it loads from Documents by their file names.
class BackupPage
{
public:
    static const QStringList ImageNames; // "btn_backup.png", ...

    // The page's bytes, or none when the resource is missing.
    static QByteArray indexPage();
    // Writes the pictures into Documents as PNG files, each atomically; a
    // picture that cannot be written is left out. Main thread only.
    static void writeImages(const QString& documents);
    // The same, only for pictures that are not there yet.
    static void writeMissingImages(const QString& documents);
};
