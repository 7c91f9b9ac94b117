/*
 * Composes the folder paths of an app instance; below() only joins names, so root /a gives
 * /a/Documents, /a/config and /a/tmp, with nothing created on disk.
 */
#include "core/DataFolder.h"

#include "platform/app/Paths.h"

#include <QDir>

DataFolder DataFolder::below(const QString& root)
{
    const QDir dir(root);
    return {dir.filePath(QStringLiteral("Documents")), dir.filePath(QStringLiteral("config")),
            dir.filePath(QStringLiteral("tmp"))};
}

DataFolder DataFolder::fromPaths()
{
    return {platform::Paths::documentsFolder(), platform::Paths::configFolder(), platform::Paths::temporaryFolder()};
}

QString DataFolder::userDefaultsFile() const
{
    return QDir(config).filePath(QStringLiteral("UserDefaults.ini"));
}
