#pragma once

#include "browse/root/NeighbourScreens.h"
#include "shared/ScreenContext.h"

class ItemEditorOpener;

// What the browsing screens of one app instance are given: the screen
// context, the item editor's side of the hand-over (none until the editor
// exists, and then every call does nothing) and the makers of the other
// subsystems' screens the root screens host. The app layer fills it.
struct BrowseContext
{
    ScreenContext screens;
    ItemEditorOpener* opener = nullptr;
    NeighbourScreens neighbours;
};
