/*
 * Pairs the phone and tablet browser screens with the functions that make them; each call makes a
 * new screen on the caller's context.
 */
#include "browser/BrowserScreens.h"

#include "browser/BrowserViewController.h"
#include "browser/BrowserViewController_ipad.h"

const BrowserFactories& browserScreens()
{
    static const BrowserFactories factories {
        [](BrowserContext& context) -> BrowserScreen* { return new BrowserViewController(context); },
        [](BrowserContext& context) -> BrowserScreen_ipad* { return new BrowserViewController_ipad(context); },
    };
    return factories;
}
