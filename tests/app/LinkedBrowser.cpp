// The tests link the browser in, where the app loads it as a module.
#include "app/BrowserModule.h"
#include "browser/BrowserScreens.h"

namespace {
const bool linked = (BrowserModule::setLinkedScreens(&browserScreens()), true);
}
