#pragma once

#include <QString>

// The machine and the operating system the app runs on, as the feedback
// mail names them.
class DeviceModel
{
public:
    // The machine identifier (the system's machine name, e.g. "x86_64").
    static QString platform();
    // The display name of the machine identifier; an identifier without one
    // is returned unchanged.
    static QString platformString();
    static QString platformString(const QString& identifier);

    static QString systemName();
    static QString systemVersion();
};
