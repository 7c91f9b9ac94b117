#pragma once

#include <QString>

// The folders of one app instance: the store and the files the backup
// serves (Documents), the user defaults, and staging space on the same disk.
// Two instances with different folders act as two devices.
struct DataFolder
{
    QString documents;
    QString config;
    QString temporary;

    // Documents, config and tmp below root.
    static DataFolder below(const QString& root);
    // The folders platform::Paths names for this process.
    static DataFolder fromPaths();

    QString userDefaultsFile() const;
};
