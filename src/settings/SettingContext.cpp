/*
 * Opens only what AboutLinks accepts as a web address, preferring the app's own link hook to the
 * platform's handler.
 */
#include "settings/SettingContext.h"

#include "shared/AboutLinks.h"
#include "platform/ui/SchemeHandlers.h"

void SettingContext::openWebAddress(const QUrl& url) const
{
    if (!AboutLinks::isWebAddress(url))
        return;
    if (doAppSentLink)
        doAppSentLink(url.toString());
    else
        platform::SchemeHandlers::openURL(url);
}
