#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QStringList>

// The page the Wi-Fi backup serves: our own "Tarnel.html" with its five
// pictures, which it loads from Documents by their file names.
class BackupPage
{
public:
    static const QStringList ImageNames; // "btn_backup.png", ...

    struct Picture
    {
        QString name;
        QImage image;
    };

    // The page's bytes, or none when the resource is missing.
    static QByteArray indexPage();
    // The five pictures as the image library draws them. Main thread only.
    static QList<Picture> pictures();
    // Writes the pictures into Documents as PNG files, each atomically; a
    // picture that cannot be written is left out. Any thread: the encoding
    // and writing stay off the main loop when run with the archive build.
    static void writeImages(const QString& documents, const QList<Picture>& pictures);
    // The same, only for pictures that are not there yet.
    static void writeMissingImages(const QString& documents, const QList<Picture>& pictures);
};
