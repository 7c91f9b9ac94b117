/*
 * Supplies the backup web page from the app's resources and puts its pictures into a folder as PNG
 * files. The images are first collected by pictures() and then handed to one of the two writers,
 * which share writeImage(), so drawing and encoding can run on different threads.
 */
#include "sync/BackupPage.h"

#include "platform/ui/Image.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

const QStringList BackupPage::ImageNames{QStringLiteral("btn_backup.png"), QStringLiteral("btn_restore.png"),
                                         QStringLiteral("backup.png"), QStringLiteral("restore.png"),
                                         QStringLiteral("bg.png")};

namespace {

void writeImage(const QString& documents, const BackupPage::Picture& picture)
{
    // Encoding goes to memory first, so a picture that fails to encode never opens the file.
    // QSaveFile replaces the old file only on commit(), so a short write leaves that one as it
    // was.
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    QSaveFile file(QDir(documents).filePath(picture.name));
    if (picture.image.isNull() || !picture.image.save(&buffer, "PNG") || !file.open(QIODevice::WriteOnly)
        || file.write(png) != png.size() || !file.commit())
        qWarning("Backup page: cannot write %s", qPrintable(picture.name));
}

} // namespace

QByteArray BackupPage::indexPage()
{
    QFile page(QStringLiteral(":/Tarnel.html"));
    return page.open(QIODevice::ReadOnly) ? page.readAll() : QByteArray();
}

QList<BackupPage::Picture> BackupPage::pictures()
{
    QList<Picture> pictures;
    // QPixmap is bound to the GUI thread; the QImage taken from it may be used on others.
    for (const QString& name : ImageNames)
        pictures.append({name, platform::Image::named(name).pixmap().toImage()});
    return pictures;
}

void BackupPage::writeImages(const QString& documents, const QList<Picture>& pictures)
{
    if (!QFileInfo(documents).isDir()) {
        qWarning("Documents directory not found!");
        return;
    }
    for (const Picture& picture : pictures)
        writeImage(documents, picture);
}

void BackupPage::writeMissingImages(const QString& documents, const QList<Picture>& pictures)
{
    for (const Picture& picture : pictures) {
        // Only the presence of the file counts; its content is not compared.
        if (!QFileInfo::exists(QDir(documents).filePath(picture.name)))
            writeImage(documents, picture);
    }
}
