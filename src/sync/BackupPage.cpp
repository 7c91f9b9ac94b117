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

QByteArray pngOf(const QString& name)
{
    const platform::Image image = platform::Image::named(name);
    if (image.isNull())
        return {};
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.pixmap().save(&buffer, "PNG");
    return png;
}

void writeImage(const QString& documents, const QString& name)
{
    const QByteArray png = pngOf(name);
    QSaveFile file(QDir(documents).filePath(name));
    if (png.isEmpty() || !file.open(QIODevice::WriteOnly) || file.write(png) != png.size() || !file.commit())
        qWarning("Backup page: cannot write %s", qPrintable(name));
}

} // namespace

QByteArray BackupPage::indexPage()
{
    QFile page(QStringLiteral(":/Tarnel.html"));
    return page.open(QIODevice::ReadOnly) ? page.readAll() : QByteArray();
}

void BackupPage::writeImages(const QString& documents)
{
    if (!QFileInfo(documents).isDir()) {
        qWarning("Documents directory not found!");
        return;
    }
    for (const QString& name : ImageNames)
        writeImage(documents, name);
}

void BackupPage::writeMissingImages(const QString& documents)
{
    for (const QString& name : ImageNames) {
        if (!QFileInfo::exists(QDir(documents).filePath(name)))
            writeImage(documents, name);
    }
}
