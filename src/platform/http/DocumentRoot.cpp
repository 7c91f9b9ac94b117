/*
 * Maps request paths to files in two stages: the text of the path is checked and split first, then
 * the file system is asked where the result really lies. The folder's canonical path is resolved
 * once, at construction, so a folder missing at that time leaves the root invalid.
 */
#include "platform/http/DocumentRoot.h"

#include <QDir>
#include <QFileInfo>

namespace platform {

DocumentRoot::DocumentRoot(const QString& folder)
    : m_folder(folder)
    , m_canonical(QFileInfo(folder).canonicalFilePath())
{
}

std::optional<QStringList> DocumentRoot::segments(const QString& path) const
{
    if (!path.startsWith(u'/') || path.contains(QChar(0)))
        return std::nullopt;
    QString relative = path.mid(1);
    if (relative.isEmpty() || relative.endsWith(u'/'))
        relative += QStringLiteral("index.html");

    QStringList kept;
    for (const QString& segment : relative.split(u'/')) {
        // "//etc" leaves an empty first segment and is refused, and so is "/a//b". ".." is refused
        // even where it would stay inside, as in "/a/../b".
        if (segment.isEmpty() || segment == QStringLiteral(".."))
            return std::nullopt;
        if (segment != QStringLiteral("."))
            kept << segment;
    }
    return kept;
}

QString DocumentRoot::filePathForPath(const QString& path) const
{
    const std::optional<QStringList> kept = segments(path);
    if (!isValid() || !kept)
        return {};
    const QString candidate = m_folder + u'/' + kept->join(u'/');
    const QFileInfo info(candidate);
    if (!info.isFile() || !contains(candidate))
        return {};
    return candidate;
}

bool DocumentRoot::leavesFolder(const QString& path) const
{
    const std::optional<QStringList> kept = segments(path);
    if (!kept)
        return true;
    // A symlink anywhere along the path may lead out.
    QString candidate = m_folder;
    for (const QString& segment : *kept) {
        candidate += u'/' + segment;
        const QFileInfo info(candidate);
        // exists() follows links, so a dangling symlink needs its own test; having no canonical
        // path, it then counts as leaving.
        if (!info.exists() && !info.isSymLink())
            return false;
        if (!contains(candidate))
            return true;
    }
    return false;
}

bool DocumentRoot::contains(const QString& path) const
{
    const QString real = QFileInfo(path).canonicalFilePath();
    // The added slash keeps "/srv/www2" from passing as part of "/srv/www".
    return isValid() && !real.isEmpty() && real.startsWith(m_canonical + u'/');
}

} // namespace platform
