#pragma once

#include <QString>

namespace platform {

// The app's folders. By default Documents lies in the user's data folder and
// the settings in the user's config folder; `--data-dir DIR` (or a test)
// moves all of them below DIR, so two instances act as two devices.
// Each accessor creates its folder when missing.
class Paths
{
public:
    // The user data folder, or the one given with setDataFolder.
    static QString dataFolder();
    // The folder the store lives in and the Wi-Fi backup serves and restores.
    static QString documentsFolder();
    // Settings and local logs; never inside Documents.
    static QString configFolder();
    // Staging for files being written or unpacked; outside Documents, on the
    // same disk as the data so finished files can be moved in place.
    static QString temporaryFolder();

    // An empty path restores the default.
    static void setDataFolder(const QString& path);
    // Documents alone, for tests that only need a store folder.
    static void setDocumentsFolder(const QString& path);
};

} // namespace platform
