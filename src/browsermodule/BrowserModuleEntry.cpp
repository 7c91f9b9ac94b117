// The one symbol the app looks up in the browser module.
#include "browser/BrowserScreens.h"

#include <QtGlobal>

extern "C" Q_DECL_EXPORT const BrowserFactories* velkin_browser_screens()
{
    return &browserScreens();
}
