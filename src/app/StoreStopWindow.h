#pragma once

#include <QString>

// The message window that tells why the store stops the app: a person who
// started it from the desktop's menu sees no standard error. It waits for
// its OK, or for a quit signal.
class StoreStopWindow
{
public:
    static void show(const QString& reason);
};
