#pragma once

#include "platform/app/DeviceFamily.h"

#include <QString>
#include <QStringList>
#include <QUrl>

namespace platform {

// The command line: `velkin [--device phone|tablet] [--data-dir DIR] [URL]`.
// Options the app does not know are left to Qt and the web engine.
struct LaunchArguments
{
    DeviceFamily device = DeviceFamily::Phone;
    QString dataDir; // absolute; empty for the default folders
    QUrl url;        // empty when none was given
    QString error;   // empty when the line was understood

    static LaunchArguments parse(const QStringList& arguments);
    // Sets the device family and the data folder.
    void apply() const;
};

} // namespace platform
