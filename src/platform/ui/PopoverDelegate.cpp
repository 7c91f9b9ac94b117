/*
 * Default answers for a delegate: dismissal is allowed, and its completion is ignored.
 */
#include "platform/ui/PopoverDelegate.h"

namespace platform {

bool PopoverDelegate::popoverControllerShouldDismissPopover(Popover*)
{
    return true;
}

void PopoverDelegate::popoverControllerDidDismissPopover(Popover*)
{
}

} // namespace platform
