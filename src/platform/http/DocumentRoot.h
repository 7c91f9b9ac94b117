#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace platform {

// A folder served over HTTP. Maps decoded request paths to files inside it
// and never to anything outside, symlinks included.
class DocumentRoot
{
public:
    DocumentRoot() = default;
    explicit DocumentRoot(const QString& folder);

    QString folder() const { return m_folder; }
    bool isValid() const { return !m_canonical.isEmpty(); }

    // The regular file that `path` ("/a/b.png") names inside the folder, or
    // empty. A leading "/" is dropped and a trailing "/" names that folder's
    // "index.html". ".." segments, a second leading "/" (an absolute path),
    // NUL, and files whose real location lies outside the folder name nothing.
    QString filePathForPath(const QString& path) const;

    // Whether `path`, once symlinks are resolved, lies inside the folder.
    bool contains(const QString& path) const;

    // Whether the request path tries to leave the folder: it climbs out with
    // "..", is absolute after the leading "/", holds NUL, or names something
    // (a symlink) whose real location lies outside. A path that simply names
    // nothing does not.
    bool leavesFolder(const QString& path) const;

private:
    // The path's segments below the folder, or none for a path that leaves it.
    std::optional<QStringList> segments(const QString& path) const;

    QString m_folder;
    QString m_canonical;
};

} // namespace platform
