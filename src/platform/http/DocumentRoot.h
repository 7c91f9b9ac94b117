#pragma once

#include <QString>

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

private:
    QString m_folder;
    QString m_canonical;
};

} // namespace platform
