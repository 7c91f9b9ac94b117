/*
 * Registers the catcher's open slot for each listed scheme while it lives, appending every URL
 * received to a list; other schemes are not caught.
 */
#include "UrlCatcher.h"

#include "platform/ui/SchemeHandlers.h"

namespace {
const char* const kSchemes[] = {"http", "https", "ftp", "file", "javascript"};
}

UrlCatcher::UrlCatcher()
{
    for (const char* scheme : kSchemes)
        platform::SchemeHandlers::setUrlHandler(QString::fromLatin1(scheme), this, "open");
}

UrlCatcher::~UrlCatcher()
{
    for (const char* scheme : kSchemes)
        platform::SchemeHandlers::unsetUrlHandler(QString::fromLatin1(scheme));
}

void UrlCatcher::open(const QUrl& url)
{
    opened << url;
}
