#pragma once

#include <QString>

// What the Wi-Fi backup server tells the screen that made it.
class HttpDelegate
{
public:
    virtual ~HttpDelegate() = default;

    // The server is stopping.
    virtual void stop() = 0;
    // The text to show as the server's address, or why it does not run.
    virtual void displayInfo(const QString& text) = 0;
};
