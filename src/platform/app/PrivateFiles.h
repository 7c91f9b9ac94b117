#pragma once

#include <QString>

namespace platform {

// The app's files are its user's alone: its folders 0700, its files 0600,
// for the store, the user defaults, reports and logs alike.
class PrivateFiles
{
public:
    // What this process makes from now on is readable by its user only.
    static void restrictNewFiles();
    // Takes group and other access off the app's folders (Paths) and what
    // lies in them, for folders an earlier version made. The data folder,
    // which --data-dir may name, loses it only on itself, not on what the
    // user keeps in it beside the app's own folders.
    static void tightenAppFolders();
};

} // namespace platform
