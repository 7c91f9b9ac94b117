#include "platform/http/DocumentRoot.h"

#include <QDir>
#include <QFileInfo>

namespace platform {

DocumentRoot::DocumentRoot(const QString& folder)
    : m_folder(folder)
    , m_canonical(QFileInfo(folder).canonicalFilePath())
{
}

QString DocumentRoot::filePathForPath(const QString& path) const
{
    if (!isValid() || !path.startsWith(u'/') || path.contains(QChar(0)))
        return {};
    QString relative = path.mid(1);
    if (relative.isEmpty() || relative.endsWith(u'/'))
        relative += QStringLiteral("index.html");

    QStringList kept;
    for (const QString& segment : relative.split(u'/')) {
        if (segment.isEmpty() || segment == QStringLiteral(".."))
            return {};
        if (segment != QStringLiteral("."))
            kept << segment;
    }
    const QString candidate = m_folder + u'/' + kept.join(u'/');
    const QFileInfo info(candidate);
    if (!info.isFile() || !contains(candidate))
        return {};
    return candidate;
}

bool DocumentRoot::contains(const QString& path) const
{
    const QString real = QFileInfo(path).canonicalFilePath();
    return isValid() && !real.isEmpty() && real.startsWith(m_canonical + u'/');
}

} // namespace platform
