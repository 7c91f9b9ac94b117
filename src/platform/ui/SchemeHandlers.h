#pragma once

#include <QString>
#include <QUrl>

#include <functional>

class QObject;

namespace platform {

// Outgoing URLs: whether an installed program takes a URL's scheme, and
// handing a URL to it through the desktop.
class SchemeHandlers
{
public:
    // True when a desktop entry in the XDG application folders registers
    // "x-scheme-handler/<scheme>" for the URL's scheme.
    static bool canOpenURL(const QUrl& url);
    // Hands the URL to an in-process handler set for its scheme, else to the
    // desktop's opener (xdg-open). When the desktop has no program for it,
    // the failure handler hears of it once the opener has said so. False
    // when nothing was handed over (an empty URL).
    static bool openURL(const QUrl& url);

    // URLs of the scheme go to receiver's method (a slot taking a QUrl)
    // instead of the desktop, until unset.
    static void setUrlHandler(const QString& scheme, QObject* receiver, const char* method);
    static void unsetUrlHandler(const QString& scheme);

    // Told of each URL the desktop could not open.
    static void setOpenFailedHandler(std::function<void(const QUrl&)> handler);
};

} // namespace platform
