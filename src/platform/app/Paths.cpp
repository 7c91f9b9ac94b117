/*
 * Folder paths are worked out afresh on each call from two overrides kept as globals, so a changed
 * override takes effect with the next accessor. An empty override means the platform's standard
 * location.
 */
#include "platform/app/Paths.h"

#include <QDir>
#include <QStandardPaths>

namespace platform {

namespace {

QString g_dataFolder;
QString g_documentsFolder;

QString ensured(const QString& path)
{
    QDir().mkpath(path);
    return path;
}

} // namespace

QString Paths::dataFolder()
{
    if (!g_dataFolder.isEmpty())
        return ensured(g_dataFolder);
    return ensured(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
}

QString Paths::documentsFolder()
{
    // A documents override wins on its own; otherwise the folder follows dataFolder() and so moves
    // with it.
    if (!g_documentsFolder.isEmpty())
        return ensured(g_documentsFolder);
    return ensured(dataFolder() + "/Documents");
}

QString Paths::configFolder()
{
    if (!g_dataFolder.isEmpty())
        return ensured(g_dataFolder + "/config");
    return ensured(QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation));
}

QString Paths::temporaryFolder()
{
    return ensured(dataFolder() + "/tmp");
}

void Paths::setDataFolder(const QString& path)
{
    // Made absolute now, so a later change of working directory cannot move the folder.
    g_dataFolder = path.isEmpty() ? QString() : QDir(path).absolutePath();
}

void Paths::setDocumentsFolder(const QString& path)
{
    g_documentsFolder = path.isEmpty() ? QString() : QDir(path).absolutePath();
}

} // namespace platform
