#include "platform/ui/SchemeHandlers.h"

#include <QDesktopServices>
#include <QDirIterator>
#include <QFile>
#include <QStandardPaths>
#include <QTextStream>

namespace platform {

namespace {

// Whether a desktop entry file lists the MIME type and is not hidden.
bool entryRegisters(const QString& fileName, const QString& mimeType)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;
    QTextStream in(&file);
    bool inMainGroup = false;
    bool listed = false;
    while (!in.atEnd()) {
        const QString line = in.readLine().trimmed();
        if (line.startsWith('[')) {
            inMainGroup = line == "[Desktop Entry]";
            continue;
        }
        if (!inMainGroup)
            continue;
        if (line.startsWith("Hidden=") && line.mid(7).trimmed() == "true")
            return false;
        if (line.startsWith("MimeType=")) {
            const QStringList types = line.mid(9).split(';', Qt::SkipEmptyParts);
            listed = types.contains(mimeType, Qt::CaseInsensitive);
        }
    }
    return listed;
}

} // namespace

bool SchemeHandlers::canOpenURL(const QUrl& url)
{
    if (url.scheme().isEmpty())
        return false;
    const QString mimeType = "x-scheme-handler/" + url.scheme().toLower();
    for (const QString& folder : QStandardPaths::standardLocations(QStandardPaths::ApplicationsLocation)) {
        QDirIterator entries(folder, {"*.desktop"}, QDir::Files, QDirIterator::Subdirectories);
        while (entries.hasNext()) {
            if (entryRegisters(entries.next(), mimeType))
                return true;
        }
    }
    return false;
}

bool SchemeHandlers::openURL(const QUrl& url)
{
    return QDesktopServices::openUrl(url);
}

} // namespace platform
