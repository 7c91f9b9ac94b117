/*
 * Keeps the app's files private in two ways: a process-wide umask covers files still to be made,
 * and a walk over the existing folders corrects the modes already on disk.
 */
#include "platform/app/PrivateFiles.h"

#include "platform/app/Paths.h"

#include <QDirIterator>
#include <QFile>

#include <sys/stat.h>

namespace platform {

namespace {

// Owner's bits kept, group's and others' taken away.
void makePrivate(const QString& path)
{
    const QByteArray name = QFile::encodeName(path);
    // lstat looks at a link itself and links are skipped, since chmod would change the file they
    // point to.
    struct stat info;
    if (::lstat(name.constData(), &info) != 0 || S_ISLNK(info.st_mode))
        return;
    // For example 0755 becomes 0700 and 0644 becomes 0600.
    if ((info.st_mode & (S_IRWXG | S_IRWXO)) != 0)
        ::chmod(name.constData(), info.st_mode & S_IRWXU);
}

// The folder and everything below it.
void makePrivateBelow(const QString& folder)
{
    makePrivate(folder);
    QDirIterator below(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                       QDirIterator::Subdirectories);
    while (below.hasNext())
        makePrivate(below.next());
}

} // namespace

void PrivateFiles::restrictNewFiles()
{
    ::umask(S_IRWXG | S_IRWXO);
}

void PrivateFiles::tightenAppFolders()
{
    makePrivate(Paths::dataFolder());
    for (const QString& folder : {Paths::documentsFolder(), Paths::configFolder(), Paths::temporaryFolder()})
        makePrivateBelow(folder);
}

} // namespace platform
