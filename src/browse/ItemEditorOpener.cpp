/*
 * Keeps one pointer to the installed opener, null until setShared supplies one.
 */
#include "browse/ItemEditorOpener.h"

namespace {
ItemEditorOpener* g_opener = nullptr;
}

ItemEditorOpener* ItemEditorOpener::shared()
{
    return g_opener;
}

void ItemEditorOpener::setShared(ItemEditorOpener* opener)
{
    g_opener = opener;
}
