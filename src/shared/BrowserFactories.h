#pragma once

struct BrowserContext;
class BrowserScreen;
class BrowserScreen_ipad;

// Makers of the browser's screens, so the app can show the browser without
// linking it (and the web engine) in.
struct BrowserFactories
{
    BrowserScreen* (*phone)(BrowserContext& context);
    BrowserScreen_ipad* (*tablet)(BrowserContext& context);
};
