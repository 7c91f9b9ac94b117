#pragma once

#include <QString>

#include <functional>

// Who shows a person why the store stops the process, before it ends: the
// process has one such notice, set by the app that has windows. The reason
// goes to standard error all the same.
class StoreStopNotice
{
public:
    using Notice = std::function<void(const QString& reason)>;

    static void set(Notice notice);
    // Shows the reason with the notice set, if any; returns once it is read.
    static void tell(const QString& reason);
};
