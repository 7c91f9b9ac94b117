#pragma once

#include "platform/app/DeviceFamily.h"

#include <QString>
#include <QStringList>
#include <QUrl>

namespace platform {

// The command line: `velkin [--device phone|tablet] [--data-dir DIR] [URL]`,
// or --help, or --version. It is read before the toolkit starts, so Qt and
// the web engine take their settings from their environment variables only.
struct LaunchArguments
{
    DeviceFamily device = DeviceFamily::Phone;
    QString dataDir; // absolute; empty for the default folders
    QUrl url;        // empty when none was given
    bool helpAsked = false;
    bool versionAsked = false;
    QString error; // empty when the line was understood

    static LaunchArguments parse(const QStringList& arguments);
    static QStringList fromArgv(int argc, char* argv[]);
    // Usage, options and arguments, one line each.
    static QString helpText();
    // Sets the device family and the data folder.
    void apply() const;
};

} // namespace platform
