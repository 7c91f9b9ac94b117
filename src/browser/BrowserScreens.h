#pragma once

#include "shared/BrowserFactories.h"

// The makers of this folder's phone and tablet browser screens.
const BrowserFactories& browserScreens();
