#pragma once

#include "shared/BrowserFactories.h"

#include <QString>

// Where the app finds the browser's screens: makers linked into this
// program, or else the browser module, loaded the first time the browser is
// shown: beside the program in the build folder, in the library folder of
// an installed one. Without either the browser is not shown.
class BrowserModule
{
public:
    // Makers linked in; the module is then never loaded.
    static void setLinkedScreens(const BrowserFactories* factories);
    // The makers, loading the module when none are linked in; nothing when
    // it cannot be loaded (the reason is logged).
    static const BrowserFactories* screens();
    static QString modulePath();
    static QString modulePathFrom(const QString& programFolder);

    static BrowserScreen* makePhoneScreen(BrowserContext& context);
    static BrowserScreen_ipad* makeTabletScreen(BrowserContext& context);
};
