#pragma once

#include <QUrl>

namespace platform {

// Outgoing URLs: whether an installed program takes a URL's scheme, and
// handing a URL to it through the desktop.
class SchemeHandlers
{
public:
    // True when a desktop entry in the XDG application folders registers
    // "x-scheme-handler/<scheme>" for the URL's scheme.
    static bool canOpenURL(const QUrl& url);
    static bool openURL(const QUrl& url);
};

} // namespace platform
