#pragma once

namespace platform {

class Popover;

// Asked and told when the user taps beside a popover (not when code
// dismisses it).
class PopoverDelegate
{
public:
    virtual ~PopoverDelegate() = default;

    virtual bool popoverControllerShouldDismissPopover(Popover* popover);
    virtual void popoverControllerDidDismissPopover(Popover* popover);
};

} // namespace platform
